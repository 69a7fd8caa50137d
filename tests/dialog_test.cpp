/*
 * Checks the main window against its design, then drives it through runs and resets. The layout
 * tests compare tables of expected captions, places, fonts and states with the widgets of Form,
 * the window supplied by the fixture behind the DialogTest alias. The state tests also read
 * Problem and MainForm, globals that live outside the window, so both sides have to agree. The
 * reset tests enter a small problem, start it with Step or Paket, click ButRepeat, and check what
 * was cleared and what has to survive.
 */
#include "platform/number_text.h"
#include "support/form_fixture.h"
#include "support/locale_environment.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <vector>

namespace {

using DialogTest = FormTest;

// One row of the button table. Button is a pointer to a member, so a row names a button and the
// loop applies it to the fixture's form.
struct ButtonCase {
  const char* Name;
  QPushButton* TMainForm::*Button;
  const char* Caption;
  QRect Geometry;
  bool Enabled;
};

// Geometry is in the parent's coordinates, so a place means little without its parent: Add at y 56
// lies in Execute, while next, Back and Gomory at y 24 lie in Manage.
TEST_F(DialogTest, ButtonsHaveTheirCaptionsPlacesAndFirstState) {
  const ButtonCase Cases[] = {
      {"Step", &TMainForm::Step, "Пошаговый режим", {16, 24, 105, 33}, true},
      {"Paket", &TMainForm::Paket, "Пакетный режим", {128, 24, 105, 33}, true},
      {"ButRepeat", &TMainForm::ButRepeat, "С начала", {240, 24, 89, 33}, true},
      {"next", &TMainForm::next, "Далее", {336, 24, 89, 33}, false},
      {"dopogr", &TMainForm::dopogr, "Добавить ограничение", {432, 24, 137, 33}, false},
      {"Back", &TMainForm::Back, "Назад", {576, 24, 89, 33}, false},
      {"Gomory", &TMainForm::Gomory, "Сечение Гомори", {672, 24, 105, 33}, false},
      {"Add", &TMainForm::Add, "Добавить", {600, 56, 145, 17}, true},
  };
  for (const ButtonCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QPushButton* Button = Form->*Case.Button;
    EXPECT_EQ(Button->text(), QString::fromUtf8(Case.Caption));
    EXPECT_EQ(Button->geometry(), Case.Geometry);
    EXPECT_EQ(Button->isEnabled(), Case.Enabled);
  }
  EXPECT_EQ(Form->Add->parentWidget(), Form->Execute);
  EXPECT_EQ(Form->next->parentWidget(), Form->Manage);
  EXPECT_EQ(Form->Back->parentWidget(), Form->Manage);
  EXPECT_EQ(Form->Gomory->parentWidget(), Form->Manage);
}

// The icon reads a size from the resources when it is first asked for; the
// window system is offered the small sizes only, and a size between two drawn
// ones is made from the larger.
TEST_F(DialogTest, WindowIconReadsEachDrawnSizeOnDemand) {
  const QIcon Icon = Form->windowIcon();
  // The list leaves out 128 and 256, though the loop below gets both exactly as drawn: a size
  // missing here can still be asked for.
  EXPECT_EQ(Icon.availableSizes(),
            QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage Drawn(QStringLiteral(":/icons/%1x%1/apps/dualsimplex.png").arg(Size));
    ASSERT_FALSE(Drawn.isNull()) << Size;
    // QImage counts images of different pixel formats as unequal, so the pixmap's image is brought
    // to the format of the file before the two are compared.
    const QImage Shown = Icon.pixmap(Size).toImage().convertToFormat(Drawn.format());
    EXPECT_EQ(Shown, Drawn) << Size;
  }
  // 20, 40 and 100 lie between drawn sizes, so they come from 24, 48 and 128. 300 is above the
  // largest drawn size, 256, and still has to fill the full 300 by 300.
  for (int Size : {20, 40, 100, 300}) {
    const QImage Shown = Icon.pixmap(Size).toImage();
    ASSERT_EQ(Shown.size(), QSize(Size, Size)) << Size;
    EXPECT_EQ(Shown.pixelColor(Size / 2, Size / 2).alpha(), 255) << Size;
    // Smooth scaling blurs the rounded corner a little.
    EXPECT_LT(Shown.pixelColor(0, 0).alpha(), 16) << "rounded corner, " << Size;
  }
}

TEST_F(DialogTest, WindowAndGroupsAsDesigned) {
  EXPECT_TRUE(Form->windowTitle().startsWith(
      QStringLiteral("Лабораторная работа по Методам оптимизации. ")));
  EXPECT_FALSE(Form->windowIcon().isNull());
  // Every size of the icon comes from the resources drawn at build time: a
  // missing file would leave an empty pixmap.
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage Icon = Form->windowIcon().pixmap(Size).toImage();
    ASSERT_EQ(Icon.size(), QSize(Size, Size)) << Size;
    EXPECT_EQ(Icon.pixelColor(Size / 2, Size / 2).alpha(), 255) << Size;
    // A drawn size is shown unscaled, so its corner has to be fully transparent, while the scaled
    // sizes are allowed an alpha of up to 15.
    EXPECT_EQ(Icon.pixelColor(0, 0).alpha(), 0) << "rounded corner, " << Size;
  }
  // The panel keeps its design size; the menu bar lies above it and the status line below.
  const int MenuHeight = Form->Menu->height();
  // The height of the menu bar depends on the style and the font, so it is measured and the rest
  // is placed from it: a bar of 22 pixels puts the panel at y 22 and the status line at y 572.
  EXPECT_GT(MenuHeight, 0);
  EXPECT_EQ(Form->Menu->geometry(), QRect(0, 0, 800, MenuHeight));
  // mapTo() gives the panel's corner in the window's coordinates; geometry() would give it
  // relative to the direct parent.
  EXPECT_EQ(QRect(Form->Panel1->mapTo(Form, QPoint(0, 0)), Form->Panel1->size()),
            QRect(0, MenuHeight, 800, 550));
  EXPECT_EQ(Form->Hint->geometry().topLeft(), QPoint(0, MenuHeight + 550));
  EXPECT_EQ(Form->Hint->width(), 800);
  EXPECT_EQ(Form->size(), QSize(800, MenuHeight + 550 + Form->Hint->height()));
  EXPECT_EQ(Form->Panel1->palette().color(QPalette::Window),
            Form->palette().color(QPalette::ToolTipBase));

  const struct {
    QGroupBox* Group;
    const char* Caption;
    QRect Geometry;
    bool Hidden;
  } Groups[] = {
      {Form->Execute, "Ход выполнения программы:", {8, 248, 783, 297}, false},
      {Form->Info, "Информация:", {8, 1, 446, 120}, false},
      {Form->Manage, "Управление работой программы:", {8, 128, 783, 113}, false},
      {Form->dop, "Дополнительное ограничение:", {456, 2, 334, 119}, true},
  };
  for (const auto& Case : Groups) {
    SCOPED_TRACE(Case.Caption);
    EXPECT_EQ(Case.Group->title(), QString::fromUtf8(Case.Caption));
    EXPECT_EQ(Case.Group->geometry(), Case.Geometry);
    EXPECT_EQ(Case.Group->isHidden(), Case.Hidden);
    EXPECT_EQ(Case.Group->parentWidget(), Form->Panel1);
  }
}

// One label as designed. An empty Text marks a label the program fills in, whose size has to equal
// Designed exactly; for the others Designed is a bound, as they shrink to their text.
struct LabelCase {
  const char* Text;
  QPoint Place;
  // The designed size: that of the text in the designed face.
  QSize Designed;
  int PixelHeight;
  QColor Colour;
};

// The design's colours of label text; the rest is in the window-text colour.
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

// The labels of a group in the order they lie in it, as the design lists them:
// the letters of the tableau's scheme around the grids, the titles, and the
// labels the program writes into (Z and error, with fixed places wide enough
// for every text they show, so empty at first).
TEST_F(DialogTest, LabelsHaveTheirTextsPlacesSizesAndFonts) {
  const QColor Text = QGuiApplication::palette().color(QPalette::WindowText);
  // Should the palette's text colour equal navy or red, the colour checks below could not tell the
  // labels apart, so the test stops here.
  ASSERT_NE(Text, Navy);
  ASSERT_NE(Text, Red);
  const struct {
    const char* Name;
    QWidget* Group;
    std::vector<LabelCase> Labels;
  } Groups[] = {
      {"Execute",
       Form->Execute,
       {{"-Z", {8, 64}, {21, 24}, 19, Text},
        {"B", {13, 160}, {14, 24}, 19, Text},
        {"C", {280, 32}, {15, 24}, 19, Text},
        {"T", {296, 24}, {11, 16}, 13, Text},
        {"I", {320, 24}, {10, 37}, 32, Text},
        {"П", {352, 32}, {15, 24}, 19, Text},
        {"T", {368, 24}, {11, 16}, 13, Text},
        {"G", {280, 264}, {16, 24}, 19, Text},
        {"I", {320, 256}, {10, 37}, 32, Text},
        {"B", {352, 264}, {14, 24}, 19, Text},
        {"-1", {368, 256}, {14, 16}, 13, Text},
        {"NB", {576, 88}, {29, 24}, 19, Text},
        {"NF", {656, 88}, {29, 24}, 19, Text}}},
      {"Info",
       Form->Info,
       {{"Модифицированный двойственный симплекс-метод.", {31, 16}, {391, 16}, 13, Red},
        {"Базисное решение:", {17, 40}, {145, 16}, 13, Navy},
        {"Z = ", {257, 39}, {32, 20}, 16, Navy},
        {"", {298, 39}, {140, 20}, 16, Navy}}},
      {"Manage", Form->Manage, {{"", {17, 76}, {750, 20}, 16, Navy}}},
      {"dop",
       Form->dop,
       {{"Ограничение вида <=", {79, 16}, {160, 16}, 13, Red},
        {"B", {5, 63}, {14, 24}, 19, Text},
        {"G", {312, 63}, {16, 24}, 19, Text}}},
  };
  for (const auto& Group : Groups) {
    SCOPED_TRACE(Group.Name);
    // The direct children come in the order of the parent's child list, and this order pairs label
    // k with row k of the table. Creating the labels in another order, or raising one, shifts the
    // pairs.
    const QList<QLabel*> Labels = Group.Group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(Labels.size(), qsizetype(Group.Labels.size()));
    for (std::size_t k = 0; k < Group.Labels.size(); ++k) {
      const LabelCase& Case = Group.Labels[k];
      const QLabel* Label = Labels[qsizetype(k)];
      SCOPED_TRACE(testing::Message() << "label " << k << " '" << Case.Text << "'");
      EXPECT_EQ(Label->text(), QString::fromUtf8(Case.Text));
      EXPECT_EQ(Label->pos(), Case.Place);
      // QFontInfo reports the font the system really found, font() the one asked for. Both are
      // checked, because a font given in points has a pixelSize() of -1 even when it shows at the
      // right height.
      EXPECT_EQ(QFontInfo(Label->font()).pixelSize(), Case.PixelHeight);
      EXPECT_EQ(Label->font().pixelSize(), Case.PixelHeight);
      EXPECT_EQ(Label->font().weight(), QFont::Bold);
      EXPECT_EQ(Label->palette().color(QPalette::WindowText), Case.Colour);
      if (Label->text().isEmpty()) {
        EXPECT_EQ(Label->size(), Case.Designed) << "a place of its own";
        continue;
      }
      // A label takes the size of its text. The stand-in face is narrower
      // than the designed one: no wider than designed, so that the scheme's
      // letters keep their places, and as high within a pixel.
      EXPECT_EQ(Label->size(), Label->sizeHint());
      EXPECT_GE(Label->width(), QFontMetrics(Label->font()).horizontalAdvance(Label->text()));
      EXPECT_LE(Label->width(), Case.Designed.width() + 1);
      // With the limit above, a label designed 14 wide may take 9 to 15 pixels: 14 * 2 / 3 is 9 in
      // whole numbers, and one pixel is allowed on top.
      EXPECT_GE(Label->width(), Case.Designed.width() * 2 / 3);
      EXPECT_LE(std::abs(Label->height() - Case.Designed.height()), 1);
    }
  }
}

// Centred on the screen when first shown; later shows leave the window where
// the user put it.
TEST_F(DialogTest, TheWindowIsCentredWhenFirstShown) {
  const QRect Screen = Form->screen()->availableGeometry();
  const QPoint Offset = Form->frameGeometry().center() - Screen.center();
  // The frame, unknown before the first show, may shift the centre a little.
  EXPECT_LE(std::abs(Offset.x()), 4) << Offset.x();
  EXPECT_LE(std::abs(Offset.y()), 4) << Offset.y();
  const QPoint Moved(40, 60);
  Form->move(Moved);
  Form->hide();
  Form->show();
  QApplication::processEvents();
  EXPECT_EQ(Form->pos(), Moved);
}

// Counts the paint events of the widgets it watches.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  // The comparison adds 1 for a paint event and 0 for any other. Returning false passes the event
  // on, so the watched widget still paints as usual.
  bool eventFilter(QObject*, QEvent* Event) override {
    Paints += Event->type() == QEvent::Paint;
    return false;
  }
};

// Z takes a new value on every tick; the basic solution's grid lies over its
// bottom and is not repainted for it.
TEST_F(DialogTest, ANewZRepaintsNothingOfTheGridOverIt) {
  // Paints still pending from the first show are carried out before the filters are in place, or
  // they would be counted.
  QApplication::processEvents();
  // Without an overlap, a count of zero for the grid would prove nothing.
  ASSERT_TRUE(Form->Z->geometry().intersects(Form->TableBR->geometry()));
  TPaintCounter Grid;
  TPaintCounter Label;
  Form->TableBR->installEventFilter(&Grid);
  // The cells are painted on the viewport, a widget with paint events of its own, so watching the
  // grid alone would miss them.
  Form->TableBR->viewport()->installEventFilter(&Grid);
  Form->Z->installEventFilter(&Label);
  for (const char* Value : {"2.8", "-747.690592632321", "14/5"}) {
    Form->Z->setText(QString::fromLatin1(Value));
    // repaint() paints at once, where the updates requested by setText() could be merged into one
    // paint; that is why three values give exactly three paints.
    Form->Z->repaint();
  }
  EXPECT_EQ(Label.Paints, 3);
  EXPECT_EQ(Grid.Paints, 0);
}

// Each grid starts with a single row and either 1 or 100 columns. The cells are empty except the
// one of TableZ, which begins with "0".
TEST_F(DialogTest, GridsHaveTheirShapesAndEditability) {
  const struct {
    const char* Name;
    TStringGrid* Grid;
    QWidget* Parent;
    QRect Geometry;
    int Cols;
    bool Editable;
  } Grids[] = {
      {"TableZ", Form->TableZ, Form->Execute, {40, 57, 56, 35}, 1, false},
      {"TableB", Form->TableB, Form->Execute, {40, 113, 72, 128}, 1, true},
      {"TableCP", Form->TableCP, Form->Execute, {120, 57, 412, 52}, 100, true},
      {"TableGB", Form->TableGB, Form->Execute, {120, 113, 429, 145}, 100, true},
      {"TableNB", Form->TableNB, Form->Execute, {560, 113, 72, 128}, 1, false},
      {"TableNF", Form->TableNF, Form->Execute, {640, 113, 72, 128}, 1, false},
      {"TableBR", Form->TableBR, Form->Info, {17, 57, 412, 52}, 100, false},
      {"stringDop", Form->stringDop, Form->dop, {97, 57, 208, 52}, 100, true},
      {"b", Form->b, Form->dop, {25, 57, 55, 35}, 1, true},
  };
  for (const auto& Case : Grids) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Case.Grid->parentWidget(), Case.Parent);
    EXPECT_EQ(Case.Grid->geometry(), Case.Geometry);
    EXPECT_EQ(Case.Grid->ColCount(), Case.Cols);
    EXPECT_EQ(Case.Grid->RowCount(), 1);
    EXPECT_EQ(Case.Grid->Editable(), Case.Editable);
    for (int Col = 0; Col < Case.Cols; ++Col) {
      if (Case.Grid != Form->TableZ) {
        ASSERT_EQ(Case.Grid->Cell(Col, 0), QString()) << "column " << Col;
      }
    }
  }
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("0"));
}

TEST_F(DialogTest, EntryStateWhenFirstShown) {
  EXPECT_TRUE(Form->Z->text().isEmpty());
  EXPECT_TRUE(Form->error->text().isEmpty());
  EXPECT_TRUE(Form->Small->isChecked());
  EXPECT_FALSE(Form->Big->isChecked());
  EXPECT_EQ(Form->Small->parentWidget(), Form->Execute);
  EXPECT_EQ(Form->Big->parentWidget(), Form->Execute);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_EQ(MainForm, Form);
  EXPECT_EQ(Problem.VarCount, 0);
  EXPECT_EQ(Problem.ConCount, 0);
  EXPECT_FALSE(Problem.DopAdded);
}

TEST_F(DialogTest, RadioButtonsFormOneExclusivePair) {
  Click(Form->Big);
  EXPECT_TRUE(Form->Big->isChecked());
  EXPECT_FALSE(Form->Small->isChecked());
  Click(Form->Small);
  EXPECT_TRUE(Form->Small->isChecked());
  EXPECT_FALSE(Form->Big->isChecked());
}

// The controls that take focus, in the order Tab visits them from the first.
std::vector<QWidget*> FocusOrder(QWidget* First, int Count) {
  std::vector<QWidget*> Order{First};
  // The focus chain is a ring, so the walk ends when it is back at First or when Count controls
  // are found. First itself is taken without a test of its policy.
  for (QWidget* W = First->nextInFocusChain(); W != First && int(Order.size()) < Count;
       W = W->nextInFocusChain()) {
    // Just the policy is tested, not whether the control is enabled or visible, so the disabled
    // next and the grids in the hidden dop keep their places in the order. Strong focus contains
    // the TabFocus bit and passes too.
    if (W->focusPolicy() & Qt::TabFocus) {
      Order.push_back(W);
    }
  }
  return Order;
}

TEST_F(DialogTest, TabVisitsTheGroupsAndTheirControlsInDesignOrder) {
  const std::vector<QWidget*> Expected = {
      Form->TableZ,  Form->TableB, Form->TableCP,   Form->TableGB, Form->TableNB,
      Form->TableNF, Form->Add,    Form->Small,     Form->Big,     Form->TableBR,
      Form->Step,    Form->Paket,  Form->ButRepeat, Form->next,    Form->dopogr,
      Form->Back,    Form->Gomory, Form->stringDop, Form->b};
  EXPECT_EQ(FocusOrder(Form->TableZ, int(Expected.size())), Expected);
}

// The separator expected is the one of the locale the tests run under (the
// comma in the pass under a Russian locale), and the numbers shown take it.
TEST_F(DialogTest, ALocaleChangeRereadsTheDecimalSeparator) {
  const QString Expected = SeparatorOfTheEnvironment();
  ASSERT_FALSE(Expected.isEmpty());
  SolveTypicalProblem();
  // The texts on screen were written before this line. "#" is unlike the expected separator, so
  // reading Expected back proves that the event fetched it anew.
  SetDecimalSeparator("#");
  QEvent Change(QEvent::LocaleChange);
  // sendEvent() delivers the event before it returns, so the texts can be checked at once; with a
  // comma, Z reads 2,8.
  QApplication::sendEvent(Form, &Change);
  EXPECT_EQ(DecimalSeparator(), Expected);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2") + Expected + QStringLiteral("8"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 1),
            QStringList({QStringLiteral("1") + Expected + QStringLiteral("6"),
                         QStringLiteral("1") + Expected + QStringLiteral("2")}));
}

// The window is made by hand, because its destruction is the point. Problem outlives windows, so
// it is put back to its default state before the constructor runs.
TEST(DialogLifetime, DestroyingTheWindowClearsMainForm) {
  Problem = TProblemState{};
  auto* Form = new TMainForm();
  EXPECT_EQ(MainForm, Form);
  delete Form;
  EXPECT_EQ(MainForm, nullptr);
}

// The grids' texts, counts and the controls' states that a reset decides.
struct WindowSnapshot {
  std::vector<QStringList> Texts;
  std::vector<int> RowCounts;
  std::vector<bool> Enabled;
  bool DopHidden;
  bool TimerActive;
  QString Error, ZText;
  int VarCount, ConCount;
  bool DopAdded;

  // A field added to the struct has to be added here as well, or two states that differ in it
  // would compare equal.
  bool operator==(const WindowSnapshot& Other) const {
    return Texts == Other.Texts && RowCounts == Other.RowCounts && Enabled == Other.Enabled &&
           DopHidden == Other.DopHidden && TimerActive == Other.TimerActive &&
           Error == Other.Error && ZText == Other.ZText && VarCount == Other.VarCount &&
           ConCount == Other.ConCount && DopAdded == Other.DopAdded;
  }
};

WindowSnapshot Snapshot(TMainForm* F) {
  WindowSnapshot S;
  for (TStringGrid* Grid : {F->TableZ, F->TableB, F->TableCP, F->TableGB, F->TableNB, F->TableNF,
                            F->TableBR, F->stringDop, F->b}) {
    // Four rows are read whatever the grid's RowCount is, so text left behind in rows that a reset
    // cut off is found too.
    for (int Row = 0; Row < 4; ++Row) {
      S.Texts.push_back(RowTexts(Grid, Row, 0, 99));
    }
    S.RowCounts.push_back(Grid->RowCount());
  }
  for (QPushButton* Button : {F->Step, F->Paket, F->ButRepeat, F->next, F->dopogr, F->Add}) {
    S.Enabled.push_back(Button->isEnabled());
  }
  S.DopHidden = F->dop->isHidden();
  S.TimerActive = F->Timer->isActive();
  S.Error = F->error->text();
  S.ZText = F->Z->text();
  S.VarCount = Problem.VarCount;
  S.ConCount = Problem.ConCount;
  S.DopAdded = Problem.DopAdded;
  return S;
}

// The first click on ButRepeat resets a problem already started in step mode, the second resets
// the state the first one left and must change nothing.
TEST_F(DialogTest, ResetTwiceEqualsResetOnce) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  Click(Form->ButRepeat);
  const WindowSnapshot Once = Snapshot(Form);
  Click(Form->ButRepeat);
  EXPECT_TRUE(Snapshot(Form) == Once);
  // Equality alone would also hold if neither click did anything, so the cleared state is checked
  // by itself as well.
  EXPECT_EQ(Once.VarCount, 0);
  EXPECT_EQ(Once.ConCount, 0);
  EXPECT_EQ(Form->TableGB->RowCount(), 1);
  EXPECT_EQ(Form->TableCP->Cell(0, 0), QString());
  EXPECT_EQ(Form->TableGB->Cell(2, 0), QString());
  EXPECT_EQ(Form->TableGB->Cell(3, 1), QString()) << "row 1 was cleared before the cut";
  EXPECT_FALSE(Form->next->isEnabled());
  EXPECT_TRUE(Form->Add->isEnabled());
}

// A reset hides dop but keeps the texts typed into it, and it empties the shown results while the
// arrays of Problem keep their old values.
TEST_F(DialogTest, ResetLeavesSignDopTextsStepModeAndArraysAlone) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  RunToEnd();
  Click(Form->dopogr);
  TypeIntoCell(Form->stringDop, 0, 0, "7");
  TypeIntoCell(Form->b, 0, 0, "8");
  Click(Form->Big);
  const TProblemState Before = Problem;

  Click(Form->ButRepeat);
  EXPECT_TRUE(Form->Big->isChecked());
  EXPECT_TRUE(Form->dop->isHidden());
  EXPECT_EQ(Form->stringDop->Cell(0, 0), QStringLiteral("7"));
  EXPECT_EQ(Form->b->Cell(0, 0), QStringLiteral("8"));
  // The grid began with 100 columns and has 2 by now, as many as the entered rows have
  // coefficients; the reset does not widen it again.
  EXPECT_EQ(Form->stringDop->ColCount(), 2);
  EXPECT_EQ(Problem.StepMode, 1);
  EXPECT_EQ(Problem.Tab[1][0], Before.Tab[1][0]);
  EXPECT_EQ(Problem.NB[1], Before.NB[1]);
  // The 3 entered first in the second row, held here with its sign changed; rows and columns count
  // from 1.
  EXPECT_EQ(Problem.Orig[2][1], -3.0);
  EXPECT_TRUE(Form->Z->text().isEmpty());
  EXPECT_TRUE(Form->error->text().isEmpty());
  EXPECT_EQ(Form->TableBR->Cell(0, 0), QString());

  Click(Form->dopogr);
  EXPECT_TRUE(Form->dop->isHidden()) << "the button is disabled after a reset";
}

TEST_F(DialogTest, ResetDuringABatchRunStopsTheTimer) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Paket);
  ASSERT_TRUE(Form->Timer->isActive());
  EXPECT_EQ(Form->Timer->interval(), 5000);
  // A timer left running would fire within five seconds, on a problem whose data was just cleared.
  Click(Form->ButRepeat);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_TRUE(Form->error->text().isEmpty());
}

TEST_F(DialogTest, ResetInStepModeBetweenTicksEndsTheRun) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  // One tick is fired by hand instead of waiting for the timer. After it the run stands with next
  // enabled, and the reset has to end it from there.
  FireTick();
  ASSERT_TRUE(Form->next->isEnabled());
  Click(Form->ButRepeat);
  EXPECT_FALSE(Form->next->isEnabled());
  EXPECT_FALSE(Form->Timer->isActive());
}

}  // namespace
