#include "window/dialog.h"

#include "platform/dialogs.h"
#include "platform/fit_label.h"
#include "platform/number_text.h"
#include "window/app_icon.h"
#include "window/app_settings.h"
#include "window/problem_files.h"
#include "window/window_design.h"
#include "window/window_history.h"
#include "window/zoom.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

TMainForm* MainForm = nullptr;
TProblemState Problem;

namespace {

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QString FontFace = QStringLiteral("MS Sans Serif");

// Character height in pixels, as the design gives it; bold unless asked otherwise.
QFont CharFont(int Height, bool Bold = true) {
  QFont Font(FontFace);
  Font.setPixelSize(Height);
  Font.setBold(Bold);
  // The stand-in face is wider than the designed one; the captions must fit their buttons.
  Font.setStretch(QFont::SemiCondensed);
  return Font;
}

void SetTextColour(QWidget* Control, const QColor& Colour) {
  QPalette Palette = Control->palette();
  Palette.setColor(QPalette::WindowText, Colour);
  Control->setPalette(Palette);
}

QLabel* NewLabel(QWidget* Parent, const QString& Text, int X, int Y, const QFont& Font,
                 const QColor& Colour = QColor()) {
  auto* Label = new QLabel(Text, Parent);
  Label->setFont(Font);
  if (Colour.isValid()) {
    SetTextColour(Label, Colour);
  }
  Label->move(X, Y);
  Label->adjustSize();
  return Label;
}

// A label whose caption the program changes: a size of its own, and a text too
// long for it is drawn smaller rather than cut off.
QLabel* NewMessageLabel(QWidget* Parent, const QRect& Geometry) {
  auto* Label = new TFitLabel(Parent);
  Label->setFont(CharFont(16));
  SetTextColour(Label, Navy);
  Label->setGeometry(Geometry);
  return Label;
}

QPushButton* NewButton(QWidget* Parent, const QString& Caption, const QRect& Geometry,
                       const QString& ToolTip) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setGeometry(Geometry);
  Button->setAutoDefault(false);
  Button->setToolTip(ToolTip);
  return Button;
}

QGroupBox* NewGroup(QWidget* Parent, const QString& Caption, const QRect& Geometry) {
  auto* Group = new QGroupBox(Caption, Parent);
  Group->setGeometry(Geometry);
  return Group;
}

TStringGrid* NewGrid(QWidget* Parent, int ColCount, const QRect& Geometry, bool Editable,
                     TScrollStyle ScrollBars) {
  auto* Grid = new TStringGrid(Parent, ColCount, 1);
  Grid->setGeometry(Geometry);
  Grid->SetEditable(Editable);
  Grid->SetScrollBars(ScrollBars);
  return Grid;
}

}  // namespace

TMainForm::TMainForm() {
  QFont::insertSubstitution(FontFace, QStringLiteral("DejaVu Sans"));
  MainForm = this;
  CreateControls();
  CreateMenus();
  RecordDesign(Panel1);
  SetZoom(StoredZoom());
  SetUpGrids();
  ConnectHandlers();
  RestoreSettings();
  FHistory = std::make_unique<TWindowHistory>(*this);
  RunHandler([this] { FormCreate(this); });
  SayNextStep();
}

TMainForm::~TMainForm() {
  Timer->stop();
  // The grids outlive this body; their editors must not call back into a form being destroyed.
  for (TStringGrid* Grid : {TableGB, TableCP}) {
    Grid->OnGetEditText = nullptr;
    Grid->OnSetEditText = nullptr;
  }
  // Nor an editor closing with them keep the work of a form being destroyed:
  // those connections go with the work's timer.
  delete FWorkTimer;
  MainForm = nullptr;
}

void TMainForm::CreateControls() {
  setWindowTitle(
      tr("Лабораторная работа по Методам оптимизации. Кафедра прикладной математики, 2026"));
  setWindowIcon(AppIcon());
  setFont(CharFont(FormTextHeight, false));
  QPalette FormPalette = palette();
  FormPalette.setColor(QPalette::Window, FormPalette.color(QPalette::Button));
  setPalette(FormPalette);
  setAutoFillBackground(true);
  setAcceptDrops(true);

  // The menu bar above the panel and the status line below it. The window
  // takes their size where the screen has room for it; where it has not, or
  // the user makes the window smaller, the panel scrolls inside it.
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Menu = new QMenuBar(this);
  Layout->setMenuBar(Menu);
  FPanelArea = new QScrollArea(this);
  FPanelArea->setFrameShape(QFrame::NoFrame);
  Panel1 = new QWidget;
  Panel1->setFixedSize(PanelWidth, PanelHeight);
  QPalette PanelPalette = Panel1->palette();
  PanelPalette.setColor(QPalette::Window, PanelPalette.color(QPalette::ToolTipBase));
  Panel1->setPalette(PanelPalette);
  Panel1->setAutoFillBackground(true);
  FPanelArea->setWidget(Panel1);
  Layout->addWidget(FPanelArea, 1);
  // A sentence too long for its lines is drawn smaller rather than cut off.
  Hint = new TFitLabel(this);
  Hint->setFont(CharFont(HintTextHeight, false));
  Hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Hint->setMargin(2);
  Hint->setWordWrap(true);
  Hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // As wide as the window, whatever its width; the height of three lines.
  Hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Hint->setFixedHeight(HintHeight);
  // Opaque: a new sentence on every tick then repaints the status line
  // alone, not the window under it.
  Hint->setAutoFillBackground(true);
  Layout->addWidget(Hint);

  // Created in tab order; a later sibling lies above an earlier one.
  Execute = NewGroup(Panel1, tr("Ход выполнения программы:"), {8, 248, 783, 297});
  Info = NewGroup(Panel1, tr("Информация:"), {8, 1, 446, 120});
  Manage = NewGroup(Panel1, tr("Управление работой программы:"), {8, 128, 783, 113});
  dop = NewGroup(Panel1, tr("Дополнительное ограничение:"), {456, 2, 334, 119});

  NewLabel(Execute, QStringLiteral("-Z"), 8, 64, CharFont(19));
  TableZ = NewGrid(Execute, 1, {40, 57, 56, 35}, false, TScrollStyle::None);
  NewLabel(Execute, QStringLiteral("B"), 13, 160, CharFont(19));
  TableB = NewGrid(Execute, 1, {40, 113, 72, 128}, true, TScrollStyle::Vertical);
  TableCP = NewGrid(Execute, MaxColumns, {120, 57, 412, 52}, true, TScrollStyle::Horizontal);
  TableGB = NewGrid(Execute, MaxColumns, {120, 113, 429, 145}, true, TScrollStyle::Both);
  TableNB = NewGrid(Execute, 1, {560, 113, 72, 128}, false, TScrollStyle::Vertical);
  TableNF = NewGrid(Execute, 1, {640, 113, 72, 128}, false, TScrollStyle::Vertical);
  Add = NewButton(Execute, tr("Добавить"), {600, 56, 145, 17},
                  tr("Добавить набранную нижнюю строку как ограничение со знаком, "
                     "выбранным выше"));
  RadioGroup1 = NewGroup(Execute, tr("Выберите знак:"), {560, 8, 217, 49});
  Small = new QRadioButton(QStringLiteral("<="), Execute);
  Small->setGeometry(600, 32, 65, 17);
  Small->setFont(CharFont(16, false));
  Small->setChecked(true);
  Small->setToolTip(tr("Знак нового ограничения: «меньше или равно»"));
  Big = new QRadioButton(QStringLiteral(">="), Execute);
  Big->setGeometry(688, 32, 65, 17);
  Big->setFont(CharFont(16, false));
  Big->setToolTip(
      tr("Знак нового ограничения: «больше или равно»; программа хранит такую строку умноженной "
         "на −1"));
  // The scheme of the revised tableau: C^T | П^T above the cost row, G | B^-1 under the matrix.
  NewLabel(Execute, QStringLiteral("C"), 280, 32, CharFont(19));
  NewLabel(Execute, QStringLiteral("T"), 296, 24, CharFont(13));
  NewLabel(Execute, QStringLiteral("I"), 320, 24, CharFont(32));
  NewLabel(Execute, QStringLiteral("П"), 352, 32, CharFont(19));
  NewLabel(Execute, QStringLiteral("T"), 368, 24, CharFont(13));
  NewLabel(Execute, QStringLiteral("G"), 280, 264, CharFont(19));
  NewLabel(Execute, QStringLiteral("I"), 320, 256, CharFont(32));
  NewLabel(Execute, QStringLiteral("B"), 352, 264, CharFont(19));
  NewLabel(Execute, QStringLiteral("-1"), 368, 256, CharFont(13));
  NewLabel(Execute, QStringLiteral("NB"), 576, 88, CharFont(19));
  NewLabel(Execute, QStringLiteral("NF"), 656, 88, CharFont(19));

  NewLabel(Info, tr("Модифицированный двойственный симплекс-метод."), 31, 16, CharFont(13), Red);
  NewLabel(Info, tr("Базисное решение:"), 17, 40, CharFont(13), Navy);
  NewLabel(Info, QStringLiteral("Z = "), 257, 39, CharFont(16), Navy);
  Z = NewMessageLabel(Info, {298, 39, 140, 20});
  TableBR = NewGrid(Info, MaxColumns, {17, 57, 412, 52}, false, TScrollStyle::Horizontal);
  // It lies over the bottom of Z; opaque, it is not repainted under every new Z.
  TableBR->setAutoFillBackground(true);

  Step = NewButton(Manage, tr("Пошаговый режим"), {16, 24, 105, 33},
                   tr("Начать решение: первая итерация сразу, каждая следующая — "
                      "по кнопке «Далее»"));
  Paket = NewButton(Manage, tr("Пакетный режим"), {128, 24, 105, 33},
                    tr("Начать решение: итерация каждые 5 секунд"));
  ButRepeat = NewButton(Manage, tr("С начала"), {240, 24, 89, 33},
                        tr("Стереть задачу и начать ввод новой"));
  next = NewButton(Manage, tr("Далее"), {336, 24, 89, 33}, tr("Выполнить следующую итерацию"));
  dopogr = NewButton(Manage, tr("Добавить ограничение"), {432, 24, 137, 33},
                     tr("После оптимума: добавить ограничение вида <= и продолжить "
                        "решение"));
  Back = NewButton(Manage, tr("Назад"), {576, 24, 89, 33},
                   tr("Вернуться к предыдущему состоянию решения (Alt+←); "
                      "отменяет и «С начала»"));
  Gomory = NewButton(Manage, tr("Сечение Гомори"), {672, 24, 105, 33},
                     tr("Добавить отсечение Гомори, чтобы искать целочисленное "
                        "решение"));
  error = NewMessageLabel(Manage, {17, 76, 750, 20});

  NewLabel(dop, tr("Ограничение вида <="), 79, 16, CharFont(13), Red);
  NewLabel(dop, QStringLiteral("B"), 5, 63, CharFont(19));
  stringDop = NewGrid(dop, MaxColumns, {97, 57, 208, 52}, true, TScrollStyle::Horizontal);
  b = NewGrid(dop, 1, {25, 57, 55, 35}, true, TScrollStyle::None);
  NewLabel(dop, QStringLiteral("G"), 312, 63, CharFont(19));
  setTabOrder(stringDop, b);

  Timer = new QTimer(this);
  FWorkTimer = new QTimer(this);
  FWorkTimer->setSingleShot(true);
  FWorkTimer->setInterval(WorkDelayMs);
}

bool TMainForm::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::LocaleChange:
      ReadLocaleDecimalSeparator();
      emit SeparatorChanged();
      break;
    case QEvent::Show:
      if (!FPlaced) {
        FPlaced = true;
        if (const QScreen* Screen = screen()) {
          move(Screen->availableGeometry().center() - frameGeometry().center() + pos());
        }
      }
      break;
    default:
      break;
  }
  const bool Handled = QWidget::event(Event);
  // The place is kept when the window does close, after whatever may have kept it open.
  if (Event->type() == QEvent::Close && Event->isAccepted()) {
    StoreGeometry(saveGeometry());
  }
  return Handled;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* Event) {
  if (!DroppedProblemFile(Event->mimeData()).isEmpty()) {
    Event->acceptProposedAction();
  }
}

void TMainForm::dropEvent(QDropEvent* Event) {
  const QString Path = DroppedProblemFile(Event->mimeData());
  if (Path.isEmpty()) {
    return;
  }
  Event->acceptProposedAction();
  // After the drop has ended, so that an error box does not hold the program the file came from.
  QTimer::singleShot(0, this, [this, Path] { RunHandler([&] { OpenFile(Path); }); });
}

void TMainForm::FormCreate(QObject*) {
  ResetProblem();
}

void TMainForm::ButRepeatClick(QObject*) {
  ResetProblem();
}

void ResetProblem() {
  const TRecordedAction Recorded;
  TMainForm& F = *MainForm;
  TSession& S = F.Session();
  // The problem state keeps its other fields: nothing reads them with n and m
  // at 0, until a run loads its own.
  Problem.VarCount = 0;
  Problem.ConCount = 0;
  Problem.DopAdded = false;
  S.Notes = TProblemNotes{};
  S.Run.Clear();
  S.Entered.reset();
  // A run must not go on ticking over the emptied problem.
  F.Timer->stop();
  F.ShowMessage(TWindowMessage::None);
  F.Z->clear();
  F.TableZ->SetCell(0, 0, QStringLiteral("0"));
  F.TableB->ClearColumn(0);
  F.TableBR->ClearRow(0);
  F.TableNB->ClearColumn(0);
  F.TableNF->ClearColumn(0);
  F.TableCP->ClearRow(0);
  for (int Col = 0; Col < F.TableGB->ColCount(); ++Col) {
    F.TableGB->ClearColumn(Col);
  }
  for (TStringGrid* Grid : {F.TableB, F.TableNB, F.TableNF, F.TableGB}) {
    Grid->SetRowCount(1);
  }
  // A new problem is typed from the first cell on, whatever was in view before.
  for (TStringGrid* Grid : {F.TableZ, F.TableB, F.TableCP, F.TableGB, F.TableNB, F.TableNF,
                            F.TableBR, F.stringDop, F.b}) {
    Grid->ClearMarks();
    Grid->ScrollHome();
  }
  F.EnterPhase(TPhase::Entry);
  F.ShowProblemShape();
  emit F.RunChanged();
}
