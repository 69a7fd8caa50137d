#include "history/event_sentence.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/entry_texts.h"
#include "window/next_step.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

// Назад, Вперёд and Пауза. A state of the history is shown again by the code
// that shows a live run: the entry grids as typed, then the run replayed to
// the state's position and shown as a tick shows it, in the current view.

namespace {

// Through entry the problem state keeps the doubles of what was loaded last:
// the problem a failed start refused, or the run before, as it stood; none
// before the first run.
void WriteEntryState(const TSession& S, const TShownState& State) {
  TExactRun Left;
  if (State.Refused) {
    Left.Load(*State.Refused);
  } else if (!S.Log.Empty()) {
    Left = S.Log.RunAfter(State.Position);
  }
  Left.WriteState(Problem);
  Problem.DopAdded = false;
}

// The run as the ticks up to the state's position left the window: the
// rows its added constraints took, the tableau once a step or an added row
// wrote it, the basic solution of the last tick, the marks, and what was
// typed over them since.
void ShowRun(TMainForm& F, const TShownState& State) {
  const TSession& S = F.Session();
  const int Added = S.Run.ConCount() - State.Entry->ConCount;
  for (TStringGrid* Grid : {F.TableB, F.TableGB, F.TableNB}) {
    Grid->SetRowCount(Grid->RowCount() + Added);
  }
  if (S.Run.Steps() > 0 || S.Run.Tableau().Full()) {
    ShowTableau();
  }
  ShowBasicSolutionAgain();
  MarkRun(F);
  ShowMarksInView(F);
  F.TableZ->Retype(State.Typed.Z);
  F.TableB->Retype(State.Typed.B);
  F.TableCP->Retype(State.Typed.CP);
  F.TableGB->Retype(State.Typed.GB);
  F.TableBR->Retype(State.Typed.BR);
  S.Run.WriteState(Problem);
}

// The sentence of the event the log stands after (Position of them), said
// from the run after it; none before the first.
QString EventSentence(const TSession& S, int Position) {
  if (Position == 0) {
    return QString();
  }
  const TRunEvent& Event = S.Log.Events()[static_cast<std::size_t>(Position - 1)];
  const QString Remark = CutRemark(S.Log, Position - 1);
  return S.Run.VarCount() > 0 ? ExplainEvent(Event, S.Run, S.View) + Remark
                              : ExplainEvent(Event, S.Log.RunAfter(Position), S.View) + Remark;
}

void ShowState(TMainForm& F, const TShownState& State) {
  TSession& S = F.Session();
  F.Timer->stop();
  // A batch run shown again is held: Пауза lets it go on from there.
  S.Phase = State.Phase == TPhase::Batch ? TPhase::Paused : State.Phase;
  S.Mode = State.Mode;
  F.Timer->setInterval(State.Mode.Interval);
  F.ShowMessage(State.Message);
  S.Notes = State.Notes;
  S.Refused = State.Refused;
  S.Student = State.Student;
  S.History.BringLog(State.Log, S.Log);
  S.Log.MoveTo(State.Position);
  const bool InRun = State.Phase != TPhase::Entry;
  S.Run = InRun ? S.Log.RunAfter(State.Position) : TExactRun();
  S.Entered = InRun ? State.Entry : nullptr;

  if (!InRun) {
    WriteEntryState(S, State);
  }
  ShowEntryTexts(F, *State.Entry);
  F.stringDop->SetContents(State.AddedRow);
  F.b->SetContents(State.AddedRhs);
  (State.GreaterEqualChosen ? F.Big : F.Small)->setChecked(true);
  Problem.SavedCellText = State.SavedCellText;
  Problem.StepMode = State.Mode.StepMode;
  F.TableZ->SetCell(0, 0, QStringLiteral("0"));
  F.TableBR->ClearRow(0);
  F.Z->clear();
  if (InRun) {
    ShowRun(F, State);
  }

  // The status line is a message, not part of the state: shown again, a
  // state is said as the sentence of the event the window stands after (the
  // entry after the reset that no feasible solution brought, as that step).
  const QString Said = InRun || !StateNote(S, Problem.ConCount).isEmpty()
                           ? EventSentence(S, State.Position)
                           : QString();
  if (S.Phase == TPhase::Paused) {
    F.History().SayHeld(Said);
  } else {
    F.ExplainRunEvent(Said);
  }
  F.ShowProblemShape();
  F.ShowPhase();
  F.SayNextStep();
  emit F.RunChanged();
}

}  // namespace

void TMainForm::BackClick(QObject*) {
  if (const TShownState* State = FHistory->Back()) {
    ShowState(*this, *State);
  }
}

void TMainForm::ForwardClick(QObject*) {
  if (const TShownState* State = FHistory->Forward()) {
    ShowState(*this, *State);
  }
}

void TMainForm::PauseClick(QObject*) {
  FHistory->PauseOrResume();
}
