#include "window/window_history.h"

#include "history/event_sentence.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "window/dialog.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <utility>

namespace {

QString PausedHint(const QString& Hint) {
  const QString Paused = QStringLiteral("Пауза: F9 или Pause — продолжить решение.");
  return Hint.isEmpty() ? Paused : Paused + QLatin1Char(' ') + Hint;
}

}  // namespace

TWindowHistory::TWindowHistory(TMainForm& Form) : F(Form) {}

std::vector<TStringGrid*> TWindowHistory::Grids() const {
  return {F.TableZ,  F.TableB,  F.TableCP,   F.TableGB, F.TableNB,
          F.TableNF, F.TableBR, F.stringDop, F.b};
}

// Назад is not among them: it follows the history itself.
std::vector<QPushButton*> TWindowHistory::Buttons() const {
  return {F.Step, F.Paket, F.ButRepeat, F.next, F.dopogr, F.Add, F.Gomory};
}

bool TWindowHistory::BatchRunning() const {
  return Problem.StepMode == 0 && (F.Timer->isActive() || FPaused);
}

TShownState TWindowHistory::Seen() const {
  TShownState State;
  for (const TStringGrid* Grid : Grids()) {
    State.Revisions.push_back(Grid->Revision());
  }
  State.Texts = QStringList{F.Z->text(), F.error->text()};
  for (const QPushButton* Button : Buttons()) {
    State.Switches.push_back(Button->isEnabled());
  }
  State.Switches.push_back(!F.dop->isHidden());
  State.Switches.push_back(F.Small->isChecked());
  State.Switches.push_back(F.Big->isChecked());
  State.Switches.push_back(BatchRunning());
  State.Numbers = {F.Timer->interval()};
  State.View = F.NumberView();
  State.Separator = DecimalSeparator();
  // Mostly the same as the state packed ahead in this action, or as what the
  // window showed last: what is, is shared.
  State.Problem = TPackedProblem(Problem, FProblemAhead ? &*FProblemAhead : LastProblem());
  State.Notes = Notes;
  State.RunLoaded = ExactRun.VarCount() > 0;
  State.Log = FStates.LiveLog();
  State.Position = RunLog.Position();
  return State;
}

TShownState TWindowHistory::Captured() const {
  return WithGrids(Seen());
}

TShownState TWindowHistory::WithGrids(TShownState State) const {
  // A grid's contents share its rows: what did not change since the state
  // kept last is held once.
  for (const TStringGrid* Grid : Grids()) {
    State.Grids.push_back(Grid->Contents());
  }
  return State;
}

void TWindowHistory::Show(const TShownState& State) {
  F.Timer->stop();
  const std::vector<TStringGrid*> Shown = Grids();
  for (std::size_t i = 0; i < Shown.size(); ++i) {
    Shown[i]->SetContents(State.Grids[i]);
  }
  F.Z->setText(State.Texts[0]);
  F.error->setText(State.Texts[1]);
  const std::vector<QPushButton*> Switched = Buttons();
  std::size_t Switch = 0;
  for (QPushButton* Button : Switched) {
    Button->setEnabled(State.Switches[Switch++]);
  }
  F.dop->setVisible(State.Switches[Switch++]);
  // The two signs are one exclusive pair: checking one clears the other.
  (State.Switches[Switch] ? F.Small : F.Big)->setChecked(true);
  Switch += 2;
  FPaused = State.Switches[Switch];
  F.Timer->setInterval(State.Numbers[0]);
  State.Problem.Unpack(Problem);
  Notes = State.Notes;
  FStates.BringLog(State.Log, RunLog);
  RunLog.MoveTo(State.Position);
  if (State.RunLoaded) {
    ExactRun = RunLog.RunAfter(State.Position);
  } else {
    ExactRun.Clear();
  }
  // The status line is a message, not part of the state: shown again, a
  // state is said as the sentence of the event the window stands after.
  const QString Said =
      State.RunLoaded && State.Position > 0
          ? ExplainEvent(RunLog.Events()[static_cast<std::size_t>(State.Position - 1)], ExactRun,
                         F.NumberView())
          : QString();
  if (FPaused) {
    ShowPaused(Said);
  } else {
    F.ExplainRunEvent(Said);
  }
  F.ShowProblemShape();
  if (State.View != F.NumberView() || State.Separator != DecimalSeparator()) {
    F.ShowNumbersAgain();
  }
  std::vector<quint64> Revisions;
  for (const TStringGrid* Grid : Shown) {
    Revisions.push_back(Grid->Revision());
  }
  FStates.Shown(std::move(Revisions));
  UpdateCommands();
  emit F.RunChanged();
}

void TWindowHistory::ShowPaused(const QString& Hint) {
  FHintUnderPause = Hint;
  F.Hint->setText(PausedHint(Hint));
}

void TWindowHistory::KeepSeen(bool Always) {
  if (FStates.Empty()) {
    return;
  }
  TShownState State = Seen();
  if ((Always && FStates.Past()) || FStates.Changed(State)) {
    FStates.Keep(WithGrids(std::move(State)));
  }
}

void TWindowHistory::RecordIfChanged() {
  TShownState State = Seen();
  if (FStates.Empty() || FStates.Changed(State)) {
    FStates.Record(WithGrids(std::move(State)));
  }
}

void TWindowHistory::BeginAction() {
  if (FActions++ > 0) {
    RecordIfChanged();
  } else {
    KeepSeen(false);
  }
}

const TPackedProblem* TWindowHistory::LastProblem() const {
  const TShownState* Last = FStates.ShownLast();
  return Last ? &Last->Problem : nullptr;
}

void TWindowHistory::PackProblemAhead() {
  FProblemAhead = TPackedProblem(Problem, LastProblem());
}

void TWindowHistory::EndAction(bool Record) {
  --FActions;
  if (Record) {
    // Whatever the action did, a batch run is no longer held, and the status
    // line stops saying so.
    if (FPaused && F.Hint->text() == PausedHint(FHintUnderPause)) {
      F.Hint->clear();
    }
    FPaused = false;
    RecordIfChanged();
  }
  FProblemAhead.reset();
  UpdateCommands();
}

void TWindowHistory::EndActionPast() {
  --FActions;
  FStates.Leave(Seen());
  FProblemAhead.reset();
  UpdateCommands();
}

int TWindowHistory::SetAsideLog() {
  return FStates.SetAsideLog(RunLog);
}

void TWindowHistory::TakeBackLog(int Log) {
  FStates.TakeBackLog(Log, RunLog);
}

void TWindowHistory::Halt() {
  if (BatchRunning() && !FPaused) {
    FPaused = true;
    FHintUnderPause = F.Hint->text();
  }
  F.Timer->stop();
}

void TWindowHistory::Back() {
  Go(false);
}

void TWindowHistory::Forward() {
  Go(true);
}

void TWindowHistory::Go(bool Forward) {
  if (Forward ? !FStates.CanGoForward() : !FStates.CanGoBack()) {
    return;
  }
  Halt();
  KeepSeen(true);
  Show(Forward ? FStates.Forward() : FStates.Back());
}

void TWindowHistory::PauseOrResume() {
  if (FPaused) {
    FPaused = false;
    F.Hint->setText(FHintUnderPause);
    F.Timer->start();
  } else if (BatchRunning()) {
    F.Timer->stop();
    FPaused = true;
    ShowPaused(F.Hint->text());
  }
  UpdateCommands();
}

void TWindowHistory::UpdateCommands() {
  F.Back->setEnabled(FStates.CanGoBack());
  F.ActForward->setEnabled(FStates.CanGoForward());
  F.ActPause->setEnabled(BatchRunning());
  F.ActPause->setChecked(FPaused);
}

TRecordedAction::TRecordedAction() : FExceptions(std::uncaught_exceptions()) {
  MainForm->History().BeginAction();
}

TRecordedAction::~TRecordedAction() {
  MainForm->History().EndAction(std::uncaught_exceptions() == FExceptions);
}

TRecordedStart::TRecordedStart()
    : FExceptions(std::uncaught_exceptions()), FNewRun(!Problem.DopAdded) {
  TWindowHistory& History = MainForm->History();
  History.BeginAction();
  if (FNewRun) {
    FAsideLog = History.SetAsideLog();
  }
}

TRecordedStart::~TRecordedStart() {
  TWindowHistory& History = MainForm->History();
  const bool Failed = std::uncaught_exceptions() > FExceptions;
  if (Failed || (FNewRun && RunLog.Empty())) {
    if (FNewRun) {
      History.TakeBackLog(FAsideLog);
    }
    History.EndAction(false);
    return;
  }
  History.EndActionPast();
}

void TMainForm::BackClick(QObject*) {
  FHistory->Back();
}

void TMainForm::ForwardClick(QObject*) {
  FHistory->Forward();
}

void TMainForm::PauseClick(QObject*) {
  FHistory->PauseOrResume();
}
