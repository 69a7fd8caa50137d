#include "platform/dialogs.h"
#include "window/dialog.h"
#include "window/zoom.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// Every button, menu item, editor event and the timer to its handler. The
// handlers are the window's own members, defined beside the work they do
// (the entry here, the run in solver/, the added constraint in additional/);
// each runs inside the boundary that turns an error into the error box.

void TMainForm::ConnectHandlers() {
  using Handler = void (TMainForm::*)(QObject*);
  // Each press starts with an empty status line: it speaks of the last press only.
  const auto Bind = [this](QPushButton* Button, Handler Method) {
    connect(Button, &QPushButton::clicked, this, [this, Button, Method] {
      Hint->clear();
      RunHandler([&] { (this->*Method)(Button); });
      SayNextStep();
    });
  };
  const auto BindAction = [this](QAction* Action, Handler Method) {
    connect(Action, &QAction::triggered, this,
            [this, Action, Method] { RunHandler([&] { (this->*Method)(Action); }); });
  };
  // The menu's twin of a button clicks it, and is enabled when the button is.
  const auto Twin = [this](QAction* Action, QPushButton* Button) {
    connect(Action, &QAction::triggered, Button, &QPushButton::click);
  };
  Bind(Step, &TMainForm::StepClick);
  Bind(Paket, &TMainForm::PaketClick);
  Bind(ButRepeat, &TMainForm::ButRepeatClick);
  Bind(next, &TMainForm::nextClick);
  Bind(dopogr, &TMainForm::dopogrClick);
  Bind(Gomory, &TMainForm::GomoryClick);
  Bind(Add, &TMainForm::AddClick);
  Bind(Back, &TMainForm::BackClick);
  Twin(ActStep, Step);
  Twin(ActPaket, Paket);
  Twin(ActRepeat, ButRepeat);
  Twin(ActNext, next);
  Twin(ActDopogr, dopogr);
  Twin(ActGomory, Gomory);
  Twin(ActBack, Back);
  BindAction(ActForward, &TMainForm::ForwardClick);
  BindAction(ActPause, &TMainForm::PauseClick);
  BindAction(ActOpen, &TMainForm::OpenClick);
  BindAction(ActSave, &TMainForm::SaveClick);
  for (QAction* Item : RecentItems) {
    connect(Item, &QAction::triggered, this,
            [this, Item] { RunHandler([&] { OpenFile(Item->data().toString()); }); });
  }
  BindAction(ActClearRecent, &TMainForm::ClearRecentClick);
  connect(RecentMenu, &QMenu::aboutToShow, this, &TMainForm::ShowRecentFiles);
  BindAction(ActReport, &TMainForm::ReportClick);
  BindAction(ActVariants, &TMainForm::VariantsClick);
  BindAction(ActOpenVariant, &TMainForm::OpenVariantClick);
  BindAction(ActPrint, &TMainForm::PrintClick);
  BindAction(ActPrintPreview, &TMainForm::PrintPreviewClick);
  BindAction(ActCopy, &TMainForm::CopyClick);
  BindAction(ActCopyTableau, &TMainForm::CopyTableauClick);
  BindAction(ActStudent, &TMainForm::StudentClick);
  BindAction(ActSelfCheck, &TMainForm::SelfCheckClick);
  BindAction(ActCheckNumbers, &TMainForm::CheckNumbersClick);
  BindAction(ActClaimOptimum, &TMainForm::ClaimOptimumClick);
  BindAction(ActClaimInfeasible, &TMainForm::ClaimInfeasibleClick);
  BindAction(ActCheck, &TMainForm::CheckClick);
  BindAction(ActShowAnswer, &TMainForm::ShowAnswerClick);
  BindAction(ActHintAnswer, &TMainForm::HintAnswerClick);
  for (TStringGrid* Grid : {TableB, TableNB, TableGB, TableCP}) {
    connect(Grid, &QAbstractItemView::clicked, this, [this, Grid](const QModelIndex& Index) {
      RunHandler([&] { CellClick(Grid, Index.column(), Index.row()); });
    });
  }
  BindAction(ActCopyAnalysis, &TMainForm::CopyAnalysisClick);
  connect(ActQuit, &QAction::triggered, this, &QWidget::close);
  connect(ActFractions, &QAction::toggled, this,
          [this](bool Fractions) { RunHandler([&] { ChooseFractions(Fractions); }); });
  connect(ActJournal, &QAction::triggered, this, &TMainForm::ShowJournal);
  connect(ActPicture, &QAction::triggered, this, &TMainForm::ShowPicture);
  connect(ActAnalysis, &QAction::triggered, this,
          [this] { RunHandler([this] { ShowAnalysis(); }); });
  connect(ActZoomIn, &QAction::triggered, this, [this] { ChooseZoom(FZoom + ZoomStep); });
  connect(ActZoomOut, &QAction::triggered, this, [this] { ChooseZoom(FZoom - ZoomStep); });
  connect(ActRussian, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("ru")); });
  connect(ActEnglish, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("en")); });
  connect(ActHelp, &QAction::triggered, this, &TMainForm::ShowHelp);
  connect(ActAbout, &QAction::triggered, this, &TMainForm::ShowAbout);

  connect(Timer, &QTimer::timeout, this, [this] { RunHandler([this] { TimerTimer(Timer); }); });
  connect(this, &TMainForm::SeparatorChanged, this,
          [this] { RunHandler([this] { ShowNumbersAgain(); }); });
  // The switches follow what the window shows of the run, also where it
  // changed without a change of phase (a cut wanted at an optimum gone back to).
  connect(this, &TMainForm::RunChanged, this, &TMainForm::ShowPhase);
  connect(this, &TMainForm::RunChanged, this, &TMainForm::FollowInPicture);
  connect(this, &TMainForm::RunChanged, this, &TMainForm::FollowInJournal);
  connect(this, &TMainForm::RunChanged, this, &TMainForm::FollowInAnalysis);
  // The work is kept after every change: of the run, and of a typed cell.
  const auto KeepWorkSoon = [this] {
    if (!FRestoring) {
      FWorkTimer->start();
    }
  };
  connect(this, &TMainForm::RunChanged, FWorkTimer, KeepWorkSoon);
  for (TStringGrid* Grid :
       {TableB, TableCP, TableGB, TableNB, TableNF, TableZ, TableBR, stringDop, b}) {
    connect(Grid->model(), &QAbstractItemModel::dataChanged, FWorkTimer, KeepWorkSoon);
    connect(Grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, FWorkTimer, KeepWorkSoon);
  }
  connect(FWorkTimer, &QTimer::timeout, this, &TMainForm::WriteWork);

  TableGB->OnGetEditText = [this](int ACol, int ARow, QString& Value) {
    RunHandler([&] { TableGBGetEditText(TableGB, ACol, ARow, Value); });
  };
  TableGB->OnSetEditText = [this](int ACol, int ARow, const QString& Value) {
    RunHandler([&] { TableGBSetEditText(TableGB, ACol, ARow, Value); });
  };
  TableCP->OnGetEditText = [this](int ACol, int ARow, QString& Value) {
    RunHandler([&] { TableCPGetEditText(TableCP, ACol, ARow, Value); });
  };
  TableCP->OnSetEditText = [this](int ACol, int ARow, const QString& Value) {
    RunHandler([&] { TableCPSetEditText(TableCP, ACol, ARow, Value); });
  };
}
