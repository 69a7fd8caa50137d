/*
 * Checks the window around the solver: its menus and keys, button tips, zoom, fit on a small
 * screen and message labels. The tests act on the form through actions, clicks, key events and
 * timer ticks fired by hand, then read the widgets back. The menu tests compare actions with the
 * buttons they stand for, in state and in effect. The zoom tests record the layout at 100 % and
 * derive the expected places from that record, sharing helpers that collect the controls and check
 * that nothing sticks out. The label tests measure text in the font actually shown.
 */
#include "platform/fit_label.h"
#include "support/form_fixture.h"
#include "window/window_design.h"
#include "window/zoom.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <set>

namespace {

using WindowShellTest = FormTest;

QStringList MenuTitles(const QMenuBar* Menu) {
  QStringList Titles;
  for (const QAction* Action : Menu->actions())
    Titles << Action->text();
  return Titles;
}

// The title is matched with its "&" included. The result is null when no title matches, so callers
// check it before use.
QMenu* MenuNamed(const QMenuBar* Menu, const QString& Title) {
  for (QAction* Action : Menu->actions()) {
    if (Action->text() == Title)
      return Action->menu();
  }
  return nullptr;
}

// The letter after "&", which Alt (or the open menu) takes as the item's key.
QChar Mnemonic(const QString& Text) {
  const qsizetype At = Text.indexOf(QLatin1Char('&'));
  // An "&" at the very end marks no letter and gives the null QChar, as does a text without one.
  // Lower case makes keys that differ only in case count as the same: "Сохранить о&тчёт…" gives
  // "т".
  return At >= 0 && At + 1 < Text.size() ? Text[At + 1].toLower() : QChar();
}

TEST_F(WindowShellTest, MenusHoldTheirItemsWithMnemonicsAndTheUsualShortcuts) {
  EXPECT_EQ(MenuTitles(Form->Menu),
            QStringList({"&Файл", "&Правка", "&Решение", "&Вид", "&Справка"}));
  // The order of the items counts, not just their presence. A submenu stands in its parent menu as
  // its menuAction, which is why the recent files and the languages are listed that way.
  const struct {
    const char* Menu;
    std::vector<std::pair<QAction*, const char*>> Items;
  } Menus[] = {
      {"&Файл",
       {{Form->ActOpen, "&Открыть…"},
        {Form->RecentMenu->menuAction(), "&Недавние файлы"},
        {Form->ActSave, "&Сохранить…"},
        {Form->ActReport, "Сохранить о&тчёт…"},
        {Form->ActPrint, "&Печать…"},
        {Form->ActPrintPreview, "Предварительный п&росмотр"},
        {Form->ActStudent, "&Данные студента…"},
        {Form->ActVariants, "Варианты для &группы…"},
        {Form->ActOpenVariant, "Открыть в&ариант…"},
        {Form->ActQuit, "&Выход"}}},
      {"&Правка",
       {{Form->ActCopy, "&Копировать"},
        {Form->ActCopyTableau, "Копировать &таблицу целиком"},
        {Form->ActCopyAnalysis, "Копировать &анализ"}}},
      {"&Решение",
       {{Form->ActStep, "&Пошаговый режим"},
        {Form->ActPaket, "Па&кетный режим"},
        {Form->ActRepeat, "С &начала"},
        {Form->ActNext, "&Далее"},
        {Form->ActDopogr, "Добавить &ограничение"},
        {Form->ActBack, "На&зад"},
        {Form->ActForward, "Вп&ерёд"},
        {Form->ActPause, "Па&уза"},
        {Form->ActGomory, "&Сечение Гомори"},
        {Form->ActSelfCheck, "&Решаю сам"},
        {Form->ActCheckNumbers, "Проверять и рас&чёт"},
        {Form->ActClaimOptimum, "Опти&мум"},
        {Form->ActClaimInfeasible, "Нет допустимого ре&шения"},
        {Form->ActCheck, "Провер&ить"},
        {Form->ActShowAnswer, "Показа&ть"},
        {Form->ActHintAnswer, "Подсказк&а"}}},
      {"&Вид",
       {{Form->ActFractions, "&Дроби"},
        {Form->ActJournal, "&Журнал решения"},
        {Form->ActPicture, "&График"},
        {Form->ActAnalysis, "&Анализ решения"},
        {Form->ActZoomIn, "&Крупнее"},
        {Form->ActZoomOut, "&Мельче"},
        {Form->LanguageMenu->menuAction(), "&Язык"}}},
      {"&Справка", {{Form->ActHelp, "&Как пользоваться"}, {Form->ActAbout, "&О программе"}}},
  };
  for (const auto& Case : Menus) {
    SCOPED_TRACE(Case.Menu);
    QMenu* Menu = MenuNamed(Form->Menu, QString::fromUtf8(Case.Menu));
    ASSERT_NE(Menu, nullptr);
    std::vector<QAction*> Shown;
    for (QAction* Action : Menu->actions()) {
      // Separators are left out, so positions and counts below refer to real items and a separator
      // may move without breaking the test.
      if (!Action->isSeparator())
        Shown.push_back(Action);
    }
    // The loop below indexes Case.Items by the menu's own count, so a difference in length has to
    // end the test here.
    ASSERT_EQ(Shown.size(), Case.Items.size());
    // The keys need to be unique within one menu only, so the set starts empty for each. Items
    // without a mnemonic all yield the null QChar, so a second one of them in a menu also fails
    // the insertion.
    std::set<QChar> Keys;
    for (std::size_t i = 0; i < Shown.size(); ++i) {
      EXPECT_EQ(Shown[i], Case.Items[i].first) << i;
      EXPECT_EQ(Shown[i]->text(), QString::fromUtf8(Case.Items[i].second));
      EXPECT_TRUE(Keys.insert(Mnemonic(Shown[i]->text())).second)
          << "a second item on the key of " << Shown[i]->text().toStdString();
    }
  }
  const struct {
    QAction* Action;
    QKeySequence Keys;
  } Shortcuts[] = {
      {Form->ActOpen, Qt::CTRL | Qt::Key_O},
      {Form->ActSave, Qt::CTRL | Qt::Key_S},
      {Form->ActPrint, Qt::CTRL | Qt::Key_P},
      {Form->ActQuit, Qt::CTRL | Qt::Key_Q},
      {Form->ActCopy, Qt::CTRL | Qt::Key_C},
      {Form->ActFractions, Qt::CTRL | Qt::Key_D},
      {Form->ActJournal, Qt::CTRL | Qt::Key_J},
      {Form->ActZoomIn, Qt::CTRL | Qt::Key_Plus},
      {Form->ActZoomOut, Qt::CTRL | Qt::Key_Minus},
      {Form->ActHelp, Qt::Key_F1},
      {Form->ActBack, Qt::ALT | Qt::Key_Left},
      {Form->ActForward, Qt::ALT | Qt::Key_Right},
      {Form->ActSelfCheck, Qt::CTRL | Qt::Key_T},
      {Form->ActClaimOptimum, Qt::CTRL | Qt::Key_1},
      {Form->ActClaimInfeasible, Qt::CTRL | Qt::Key_2},
      {Form->ActCheck, Qt::CTRL | Qt::Key_Return},
      {Form->ActHintAnswer, Qt::CTRL | Qt::Key_H},
      {Form->ActAnalysis, Qt::CTRL | Qt::Key_R},
  };
  for (const auto& Case : Shortcuts) {
    // shortcut() gives only the first of an action's key sequences. Further keys for the same
    // action are not seen here, such as Ctrl+= for zooming in, which a later test presses.
    EXPECT_EQ(Case.Action->shortcut(), Case.Keys) << Case.Action->text().toStdString();
  }
  // The whole list is compared, so both keys must be there, with Pause as the first.
  EXPECT_EQ(Form->ActPause->shortcuts(),
            QList<QKeySequence>({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F9)}));
  EXPECT_TRUE(Form->ActFractions->isCheckable());
  EXPECT_TRUE(Form->ActPause->isCheckable());
  EXPECT_TRUE(Form->ActSelfCheck->isCheckable());
  EXPECT_TRUE(Form->ActCheckNumbers->isCheckable());
}

TEST_F(WindowShellTest, FeaturesNotBuiltYetAreDisabledWhileTheRestWork) {
  // The report waits for a run; the picture for a problem in two variables.
  for (QAction* Action : {Form->ActReport, Form->ActPicture, Form->ActBack, Form->ActGomory}) {
    EXPECT_FALSE(Action->isEnabled()) << Action->text().toStdString();
  }
  for (QAction* Action : {Form->ActOpen, Form->ActSave, Form->ActQuit, Form->ActZoomIn,
                          Form->ActHelp, Form->ActAbout, Form->ActRepeat, Form->ActFractions,
                          Form->ActCopy, Form->ActCopyTableau, Form->ActJournal}) {
    EXPECT_TRUE(Action->isEnabled()) << Action->text().toStdString();
  }
  EXPECT_FALSE(Form->ActZoomOut->isEnabled()) << "the window starts at its smallest";
}

// The test compares each action with its button and not with a fixed state, so it does not say
// which of them should be enabled. What it rules out is a menu item that stays behind when the run
// enables or disables its button.
TEST_F(WindowShellTest, RunItemsFollowTheirButtonsThroughARun) {
  const std::vector<std::pair<QAction*, QPushButton*>> Pairs = {
      {Form->ActStep, Form->Step},        {Form->ActPaket, Form->Paket},
      {Form->ActRepeat, Form->ButRepeat}, {Form->ActNext, Form->next},
      {Form->ActDopogr, Form->dopogr},    {Form->ActBack, Form->Back},
      {Form->ActGomory, Form->Gomory},
  };
  const auto ExpectMirrored = [&](const char* Phase) {
    SCOPED_TRACE(Phase);
    for (const auto& [Action, Button] : Pairs) {
      EXPECT_EQ(Action->isEnabled(), Button->isEnabled()) << Button->text().toStdString();
    }
  };
  ExpectMirrored("entry");
  EnterTypicalProblem();
  Click(Form->Step);
  // This and the check of dopogr below prove that the phase was really reached. Had the press been
  // refused, the window would still be in entry and the comparison would pass under the wrong
  // name.
  ASSERT_TRUE(Form->next->isEnabled());
  ExpectMirrored("running");
  RunToEnd();
  ASSERT_TRUE(Form->dopogr->isEnabled());
  ExpectMirrored("optimum");
  Click(Form->ButRepeat);
  ExpectMirrored("after a reset");
}

// The same problem solved once by the buttons and once by the menu alone.
TEST_F(WindowShellTest, RunItemsDoWhatTheirButtonsDo) {
  struct TResult {
    QString Z, Error;
    QStringList Solution;
    bool DopShown;
  };
  // Plays one whole run, from the reset to opening the entry of an added constraint. Press is the
  // only place where the two ways differ; typing the problem and firing the ticks are the same for
  // both.
  const auto Solve = [this](bool ByMenu) {
    const auto Press = [ByMenu](QAction* Action, QPushButton* Button) {
      if (ByMenu) {
        Action->trigger();
      } else {
        Click(Button);
      }
    };
    Press(Form->ActRepeat, Form->ButRepeat);
    EnterTypicalProblem();
    Press(Form->ActStep, Form->Step);
    // While the timer is active a tick moves the run on, and once it has stopped an enabled next
    // waits for a press. The run is over when neither holds, so the loop ends only if the form
    // finally stops the timer and disables next.
    while (Form->Timer->isActive() || Form->next->isEnabled()) {
      if (Form->Timer->isActive()) {
        FireTick();
      } else {
        Press(Form->ActNext, Form->next);
      }
    }
    Press(Form->ActDopogr, Form->dopogr);
    return TResult{Form->Z->text(), Form->error->text(), RowTexts(Form->TableBR, 0, 0, 3),
                   Form->dop->isVisible()};
  };
  const TResult ByButtons = Solve(false);
  const TResult ByMenu = Solve(true);
  // A fixed value is checked as well, since two runs that were wrong in the same way would still
  // agree. The optimum x1 = 8/5, x2 = 6/5 with costs of 1 gives 14/5 = 2.8.
  EXPECT_EQ(ByMenu.Z, QStringLiteral("2.8"));
  EXPECT_EQ(ByMenu.Z, ByButtons.Z);
  EXPECT_EQ(ByMenu.Error, ByButtons.Error);
  EXPECT_EQ(ByMenu.Solution, ByButtons.Solution);
  EXPECT_TRUE(ByMenu.DopShown);
  EXPECT_TRUE(ByButtons.DopShown);

  // A refused press through the menu says why, as the button does.
  Form->ActRepeat->trigger();
  Form->ActStep->trigger();
  EXPECT_FALSE(Form->Hint->text().isEmpty());
  EXPECT_FALSE(Form->Timer->isActive());
}

TEST_F(WindowShellTest, KeysReachTheirMenuItems) {
  // The key events go to the form itself, so the shortcuts are tested and not just the actions.
  // Plus and the equals key both go up one step of 25, from 100 to 125 to 150, and minus goes back
  // to 125.
  QTest::keyClick(Form, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Form->Zoom(), 125);
  QTest::keyClick(Form, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Form->Zoom(), 150);
  QTest::keyClick(Form, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Form->Zoom(), 125);

  QTest::keyClick(Form, Qt::Key_F1);
  QWidget* Help = nullptr;
  // The guide is a window of its own, so it is looked for among the top-level widgets, by its
  // title. It must also be visible, as a hidden window would stay in that list.
  for (QWidget* Window : QApplication::topLevelWidgets()) {
    if (Window->isVisible() && Window->windowTitle() == QStringLiteral("Как пользоваться"))
      Help = Window;
  }
  ASSERT_NE(Help, nullptr) << "F1 shows the guide";
  EXPECT_TRUE(Help->isWindow());
  // In Qt a widget can have a parent and still be a separate window; the parent then owns it and
  // deletes it along with itself.
  EXPECT_EQ(Help->parentWidget(), Form) << "it closes with the program";
  const QTextBrowser* Text = Help->findChild<QTextBrowser*>();
  ASSERT_NE(Text, nullptr);
  for (const char* Part :
       {"Ввод задачи", "Решение", "Отметки шага", "Назад", "Пауза", "Строка состояния", "Крупнее",
        "Файлы задач", "dop1", "Сохранить задачу?", "Журнал решения", "График", "Вперёд"}) {
    EXPECT_TRUE(Text->toPlainText().contains(QString::fromUtf8(Part))) << Part;
  }
  // A variable leaves the basis, not a row.
  EXPECT_FALSE(Text->toPlainText().simplified().contains(QStringLiteral("строка выводится")));
  // The guide is already open, so a second request must reuse it. The browsers are counted under
  // the form, where a second guide with the same parent would be found.
  Form->ActHelp->trigger();
  EXPECT_EQ(Form->findChildren<QTextBrowser*>().size(), 1) << "one guide window, shown again";

  // The guide may have become the active window, and a window's shortcuts answer only while it is
  // active. The form is activated again and the event queue run before the key is sent.
  Form->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(Form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form->isVisible()) << "Ctrl+Q closes the window";
}

TEST_F(WindowShellTest, AboutShowsTheProgramsBox) {
  Form->ActAbout->trigger();
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  // An ASSERT, because the first box is read right after it.
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Message);
  EXPECT_EQ(Boxes[0].Caption, QStringLiteral("О программе"));
  EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("Модифицированный двойственный")));
}

TEST_F(WindowShellTest, EveryButtonSaysInRussianWhatItDoes) {
  std::vector<const QAbstractButton*> Buttons;
  // findChildren searches at every depth, so it also returns buttons that belong to the grids. The
  // ones laid out on the panel have a group box as their direct parent, which is what the filter
  // asks for.
  for (const QAbstractButton* Button : Form->Panel1->findChildren<QAbstractButton*>()) {
    // Not the corner buttons inside the grids.
    if (qobject_cast<const QGroupBox*>(Button->parentWidget()))
      Buttons.push_back(Button);
  }
  EXPECT_EQ(Buttons.size(), 10u) << "eight push buttons and the two signs";
  for (const QAbstractButton* Button : Buttons) {
    SCOPED_TRACE(Button->text().toStdString());
    const QString Tip = Button->toolTip();
    // Both checks are lower bounds: at least ten characters and at least one Cyrillic letter. They
    // catch an empty or untranslated tip, not one with the wrong meaning.
    EXPECT_GE(Tip.size(), 10);
    EXPECT_TRUE(std::any_of(Tip.begin(), Tip.end(),
                            [](QChar Ch) { return Ch.script() == QChar::Script_Cyrillic; }));
  }
}

// ------------------------------------------------------------------- zoom

// The controls of the panel as the design lays them out: every widget in a
// group box or on the panel, not the insides of the grids.
std::vector<QWidget*> LayoutControls(QWidget* Parent) {
  // A group box is entered after it has been listed itself, so it precedes its contents. Any other
  // widget is listed without its children, since a grid places its own insides.
  std::vector<QWidget*> Controls;
  for (QObject* Child : Parent->children()) {
    auto* Control = qobject_cast<QWidget*>(Child);
    if (!Control)
      continue;
    Controls.push_back(Control);
    if (qobject_cast<QGroupBox*>(Control)) {
      const std::vector<QWidget*> Inner = LayoutControls(Control);
      Controls.insert(Controls.end(), Inner.begin(), Inner.end());
    }
  }
  return Controls;
}

// A plain label takes its size from its text, so only its position follows the design. TFitLabel
// is a QLabel too and has to be excluded: it keeps its given place and fits the font to it.
bool SizesItself(const QWidget* Control) {
  return qobject_cast<const QLabel*>(Control) && !qobject_cast<const TFitLabel*>(Control);
}

// Every shown widget of the window, the grids' insides included, lies inside
// its parent and inside the window.
void ExpectEverythingInside(TMainForm* Form) {
  const QRect Window = Form->rect();
  for (QWidget* W : Form->findChildren<QWidget*>()) {
    // Hidden widgets are skipped because their geometry may not be up to date, and separate
    // windows because theirs is in screen coordinates.
    if (!W->isVisible() || W->isWindow())
      continue;
    SCOPED_TRACE(W->metaObject()->className() + std::string(" ") + W->objectName().toStdString());
    const QRect InWindow(W->mapTo(Form, QPoint(0, 0)), W->size());
    EXPECT_TRUE(Window.contains(InWindow)) << InWindow.x() << "," << InWindow.y() << " "
                                           << InWindow.width() << "x" << InWindow.height();
    // Being inside the window is not enough, since a parent cuts off whatever sticks out of it.
    // This checks the direct parent, in whose coordinates geometry() is given.
    EXPECT_TRUE(W->parentWidget()->rect().contains(W->geometry()));
  }
}

TEST_F(WindowShellTest, ZoomScalesEveryPlaceSizeAndFontOfTheLayout) {
  ASSERT_EQ(Form->Zoom(), 100) << "a new window starts at the design size";
  Click(Form->dopogr);
  Form->dop->show();  // hidden groups scale too; shown, they are checked as well
  const std::vector<QWidget*> Controls = LayoutControls(Form->Panel1);
  // The geometry and font height at 100 %, taken before any zooming. Every later expectation is
  // computed from this record, so it must not be refreshed on the way.
  std::map<QWidget*, std::pair<QRect, int>> Design;
  for (QWidget* Control : Controls)
    Design[Control] = {Control->geometry(), Control->font().pixelSize()};
  // Guards against a collection that came back nearly empty, which would let the loops below pass
  // without checking much.
  ASSERT_GT(Controls.size(), 40u);
  const int MenuAtDesign = Form->Menu->height();

  Form->ActZoomIn->trigger();
  Form->ActZoomIn->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Form->Zoom(), 150);
  for (QWidget* Control : Controls) {
    SCOPED_TRACE(Control->metaObject()->className() + std::string(" at ") +
                 std::to_string(Design[Control].first.x()) + "," +
                 std::to_string(Design[Control].first.y()));
    // The expected place is scaled from the design rectangle in one go, not from the one at 125 %,
    // so rounding from the step in between would show up as a difference.
    const QRect Expected = ScaledRect(Design[Control].first, 150);
    if (SizesItself(Control)) {
      EXPECT_EQ(Control->pos(), Expected.topLeft());
      EXPECT_EQ(Control->size(), Control->sizeHint());
    } else {
      EXPECT_EQ(Control->geometry(), Expected);
    }
    EXPECT_EQ(Control->font().pixelSize(), Scaled(Design[Control].second, 150));
  }
  EXPECT_EQ(Form->TableGB->columnWidth(0), 75);
  EXPECT_EQ(Form->TableGB->rowHeight(0), 45);
  // 800 x 550 at the design size, times 1.5. The menu's height depends on its font and style, so
  // the window's height below is built from the measured menu instead of a fixed number.
  EXPECT_EQ(Form->Panel1->size(), QSize(1200, 825));
  EXPECT_EQ(Form->Hint->width(), 1200);
  EXPECT_GT(Form->Menu->height(), MenuAtDesign);
  EXPECT_EQ(Form->size(), QSize(1200, Form->Menu->height() + 825 + Form->Hint->height()));
  ExpectEverythingInside(Form);

  Form->ActZoomIn->trigger();
  Form->ActZoomIn->trigger();
  EXPECT_EQ(Form->Zoom(), 200);
  EXPECT_FALSE(Form->ActZoomIn->isEnabled());
  // Triggering a disabled action does nothing, so the zoom must stay at its upper end.
  Form->ActZoomIn->trigger();
  EXPECT_EQ(Form->Zoom(), 200);
  // Four steps of 25 lead from 200 back to 100.
  for (int Step = 0; Step < 4; ++Step)
    Form->ActZoomOut->trigger();
  EXPECT_EQ(Form->Zoom(), 100);
  EXPECT_FALSE(Form->ActZoomOut->isEnabled());
  // After going up and down, each rectangle must equal the recorded one exactly; a zoom that
  // scaled the current geometry step by step could drift by a pixel.
  for (QWidget* Control : Controls) {
    EXPECT_EQ(Control->geometry(), Design[Control].first) << "back at the design";
  }
}

TEST_F(WindowShellTest, AtEveryZoomEveryCaptionFitsAndNothingLeavesTheWindow) {
  // The group for the added constraint is hidden at first, and ExpectEverythingInside passes over
  // hidden widgets, so it is shown to be checked too.
  Form->dop->show();
  for (int Percent = MinZoom; Percent <= MaxZoom; Percent += ZoomStep) {
    SCOPED_TRACE(Percent);
    Form->SetZoom(Percent);
    // Layout changes may still wait in the event queue after SetZoom; they have to be carried out
    // before anything is measured.
    QApplication::processEvents();
    for (const QPushButton* Button : Form->Panel1->findChildren<QPushButton*>()) {
      // Two pixels of frame on either side.
      EXPECT_LE(Button->fontMetrics().horizontalAdvance(Button->text()), Button->width() - 4)
          << Button->text().toStdString();
    }
    for (const QRadioButton* Radio : {Form->Small, Form->Big}) {
      // The size hint of a radio button covers its round mark as well as the text, so comparing
      // the text's width alone would not be enough.
      EXPECT_GE(Radio->width(), Radio->sizeHint().width()) << Radio->text().toStdString();
    }
    ExpectEverythingInside(Form);
  }
}

// On a laptop's 1366 x 768 the window never leaves the screen's room, at any
// zoom: the status line stays in sight under the panel, and the panel, larger
// than the room at 200 %, scrolls inside the window, so that every control
// can be brought into view. The window may be made smaller, never larger than
// all it holds.
TEST_F(WindowShellTest, TheWindowFitsASmallScreenAtEveryZoom) {
  QScreen* Laptop = nullptr;
  for (QScreen* Screen : QGuiApplication::screens()) {
    if (Screen->size() == QSize(1366, 768)) {
      Laptop = Screen;
    }
  }
  ASSERT_NE(Laptop, nullptr) << "the tests' offscreen platform has a laptop's screen";
  Form->windowHandle()->setScreen(Laptop);
  // The offset makes the place matter as well as the size. At 150 % the panel is 1200 wide, and
  // from x = 300 it would reach 1500 on a screen of 1366, so the window has to move or shrink to
  // pass.
  Form->move(Laptop->availableGeometry().topLeft() + QPoint(300, 200));
  QApplication::processEvents();
  ASSERT_EQ(Form->screen(), Laptop);
  auto* Area = Form->findChild<QScrollArea*>();
  ASSERT_NE(Area, nullptr);
  for (int Percent = MinZoom; Percent <= MaxZoom; Percent += ZoomStep) {
    SCOPED_TRACE(Percent);
    Form->SetZoom(Percent);
    QApplication::processEvents();
    EXPECT_TRUE(Laptop->availableGeometry().contains(Form->frameGeometry()));
    EXPECT_EQ(Form->Hint->height(), Scaled(HintHeight, Percent));
    EXPECT_EQ(Form->Hint->geometry().bottom(), Form->rect().bottom()) << "the status line in sight";
    EXPECT_EQ(Form->Hint->width(), Form->width());
    // The panel scrolls when it exceeds the viewport in either direction. At 100 % its 800 x 550
    // fits; at 125 % the width of 1000 still does, but a height of nearly 690 leaves too little of
    // the 768 for the menu and the status line.
    const bool Scrolls = Form->Panel1->width() > Area->viewport()->width() ||
                         Form->Panel1->height() > Area->viewport()->height();
    EXPECT_EQ(Scrolls, Percent > 100) << "only what does not fit scrolls";
    for (QWidget* Control : std::initializer_list<QWidget*>{Form->Gomory, Form->Big, Form->TableNF,
                                                            Form->Step, Form->Z}) {
      // The whole control: a grid's own focus would bring only its current cell.
      const QPoint Centre = Control->mapTo(Form->Panel1, Control->rect().center());
      // ensureVisible takes a point and the margins to keep around it, so half the size around the
      // centre covers the whole control. The halves are rounded down and the 1 makes up for it: a
      // width of 75 gives 37 + 1 = 38 on either side.
      Area->ensureVisible(Centre.x(), Centre.y(), Control->width() / 2 + 1,
                          Control->height() / 2 + 1);
      const QRect InView(Control->mapTo(Area->viewport(), QPoint(0, 0)), Control->size());
      EXPECT_TRUE(Area->viewport()->rect().contains(InView)) << Control->metaObject()->className();
    }
  }
  ASSERT_EQ(Form->Zoom(), 200);
  // The panel at 200 % is 1600 x 1100. The menu bar can break into more rows when it is narrow, so
  // its height is asked for at the full width and not taken from the window as it is now.
  EXPECT_EQ(Form->maximumSize(),
            QSize(1600, Form->Menu->heightForWidth(1600) + 1100 + Scaled(HintHeight, 200)));
  Form->resize(640, 480);
  QApplication::processEvents();
  EXPECT_EQ(Form->size(), QSize(640, 480)) << "the user may make it smaller";
  // QRect counts the last pixel inside, so a height of 480 ends at 479.
  EXPECT_EQ(Form->Hint->geometry().bottom(), 479);
  Form->resize(4000, 4000);
  EXPECT_EQ(Form->size(), Form->maximumSize()) << "no larger than all it holds";
}

// ------------------------------------------------------- the message labels

TEST_F(WindowShellTest, ZIsNeverClipped) {
  auto* Z = qobject_cast<TFitLabel*>(Form->Z);
  ASSERT_NE(Z, nullptr);
  EXPECT_TRUE(Form->Info->rect().contains(Z->geometry()));
  // The zooms are combined with a short value, a long one with an exponent and a negative one of
  // 15 digits. The long ones may be drawn smaller, but no smaller than half the design height,
  // which is 12 pixels of 24 at 150 %.
  for (int Percent : {100, 150, 200}) {
    Form->SetZoom(Percent);
    for (const QString& Value : {QStringLiteral("2.8"), QStringLiteral("-1.23456789012345E-300"),
                                 QStringLiteral("-123456789012345")}) {
      SCOPED_TRACE(Value.toStdString() + " at " + std::to_string(Percent));
      Z->setText(Value);
      const QFont Shown = Z->ShownFont();
      EXPECT_LE(QFontMetrics(Shown).horizontalAdvance(Value), Z->contentsRect().width());
      EXPECT_GE(Shown.pixelSize(), Scaled(16, Percent) / 2) << "still readable";
      if (Value.size() <= 4) {
        EXPECT_EQ(Shown.pixelSize(), Scaled(16, Percent)) << "a short value at the design height";
      }
      // The label may shrink its font but must keep the full text, so nothing has been cut or
      // replaced to make it fit.
      EXPECT_EQ(Z->text(), Value);
    }
  }
}

// The status line wraps; a sentence longer than its three lines is drawn
// smaller, all of it inside the line, and a short one at the design height.
TEST_F(WindowShellTest, TheStatusLineIsNeverClipped) {
  auto* Hint = qobject_cast<TFitLabel*>(Form->Hint);
  ASSERT_NE(Hint, nullptr);
  ASSERT_TRUE(Hint->wordWrap());
  const QString Short = QStringLiteral("Шаг 1: из базиса выводится x4 (строка 2: -6 < 0).");
  QStringList Values;
  // Forty assignments joined together make a sentence of a little over 1000 characters, far more
  // than three lines hold at the design height.
  for (int k = 1; k <= 40; ++k)
    Values << QStringLiteral("x%1 = -0.333333333333333").arg(k);
  const QString Long = QStringLiteral("Оптимум: ") + Values.join(QStringLiteral("; ")) + ".";
  for (int Percent : {100, 150, 200}) {
    Form->SetZoom(Percent);
    for (const QString& Text : {Short, Long}) {
      SCOPED_TRACE(std::to_string(Text.size()) + " characters at " + std::to_string(Percent));
      Hint->setText(Text);
      const QFont Shown = Hint->ShownFont();
      // QLabel draws its text inside its margin, so the margin is taken off every side to get the
      // room that is really left for the words.
      const QRect Room = Hint->contentsRect().adjusted(Hint->margin(), Hint->margin(),
                                                       -Hint->margin(), -Hint->margin());
      // Wraps the text in the shown font at the width of the room and compares the height it
      // needs, which is how a line too many would be noticed.
      EXPECT_LE(QFontMetrics(Shown).boundingRect(Room, Qt::TextWordWrap, Text).height(),
                Room.height());
      if (Text == Short) {
        EXPECT_EQ(Shown.pixelSize(), Scaled(HintTextHeight, Percent));
      } else {
        EXPECT_LT(Shown.pixelSize(), Scaled(HintTextHeight, Percent));
        EXPECT_GE(Shown.pixelSize(), Scaled(HintTextHeight, Percent) / 2) << "still readable";
      }
      EXPECT_EQ(Hint->text(), Text);
    }
  }
}

TEST_F(WindowShellTest, TheSolutionMessageGoesBeforeTheNextRunShowsItsBox) {
  SolveTypicalProblem();
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  // x1 + x2 <= 1 cuts off every point with x1 + 2 x2 >= 4.
  Click(Form->dopogr);
  // With x1 and x2 not negative, x1 + x2 <= 1 allows x1 + 2 x2 to reach 2 at most, short of the 4
  // required, so the next run must end without a feasible solution.
  TypeIntoCell(Form->stringDop, 0, 0, "1");
  TypeIntoCell(Form->stringDop, 1, 0, "1");
  TypeIntoCell(Form->b, 0, 0, "1");
  Click(Form->dopogr);
  // The old message has to go as soon as the constraint is taken, before the new run begins.
  EXPECT_EQ(Form->error->text(), QString());
  // The starting text tells the two cases apart: if the hook is never called it stays "no box" and
  // the last check fails, where an empty string would have passed.
  QString ErrorAtTheBox = QStringLiteral("no box");
  // The hook is called when the box comes up, so it records what the label says at that very
  // moment and not after the run. It refers to a local variable, so it must not be called once the
  // test has returned.
  SetBoxHook([this, &ErrorAtTheBox](BoxKind, const QString& Text, const QString&) {
    EXPECT_EQ(Text, QStringLiteral("БДР не существует!!!"));
    ErrorAtTheBox = Form->error->text();
  });
  Click(Form->Step);
  RunToEnd();
  EXPECT_EQ(ErrorAtTheBox, QString());
}

}  // namespace
