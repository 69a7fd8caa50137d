#include "solver/iteration.h"

#include "history/event_sentence.h"
#include "method/exact_run.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "sentences/step_explanation.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/pending_constraints.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

// A tick: show the basic solution the last step left, plan the next step,
// then end the run on its outcome or carry the step out, show the tableau,
// mark it and say why. Every sub-step is a function of the session.

namespace {

// The step into the log, with what the student did in it when «Решаю сам»
// was on; a step made once more after going back in the history says so.
void RecordStep(TSession& S, const TStepRecord& Record) {
  TRunEvent Event{TRunEvent::TKind::Step, Record, {}, {}};
  if (StudentStepping(S)) {
    Event.Student = S.Student.Record;
    Event.Student.Made = true;
    Event.Student.Again = static_cast<int>(S.Log.Events().size()) > S.Log.Position();
  }
  S.Student = TStudentStep{};
  S.Log.Append(std::move(Event), S.Run);
}

// Every right-hand side is nonnegative: the run ends, and the constraint an
// opened file adds after it is offered.
void EndAtOptimum(TMainForm& F, TStepRecord Planned) {
  TSession& S = F.Session();
  RecordStep(S, Planned);
  F.Timer->stop();
  F.ShowMessage(TWindowMessage::Solved);
  F.EnterPhase(TPhase::Optimum);
  OfferPendingConstraint(F, S.Notes);
  F.ExplainRunEvent(ExplainOptimum(S.Run, S.View));
  emit F.RunChanged();
}

// No variable can enter the pivot row: the run ends with the box, and the
// problem is reset. The status line keeps the sentence after the reset.
void EndWithoutFeasibleSolution(TMainForm& F, TStepRecord Planned) {
  TSession& S = F.Session();
  QString Said = ExplainStep(Planned, S.Run, S.View);
  RecordStep(S, Planned);
  Said += CutRemark(S.Log, S.Log.Position() - 1);
  // A note that came before the step (a cell read as 0) is said after the reset too.
  const QString Note = S.NoteBeforeNextEvent;
  F.ExplainRunEvent(Said);
  // No tick may run while the box is open.
  F.Timer->stop();
  F.EnterPhase(TPhase::NoFeasibleSolution);
  const QString NoFeasibleSolution =
      QCoreApplication::translate("SolverIteration", "БДР не существует!!!");
  ShowMessageBox(NoFeasibleSolution, NoFeasibleSolution);
  ResetProblem();
  // Said again after the reset, with what the reset did.
  S.NoteBeforeNextEvent = Note;
  F.ExplainRunEvent(Said);
}

// The planned pivot: the run one step on, the state's doubles, the log and
// the sentence of the step as the run found it.
void CarryOut(TMainForm& F, TStepRecord Planned) {
  TSession& S = F.Session();
  const QString Said = ExplainStep(Planned, S.Run, S.View);
  S.Run.CarryOut(Planned);
  S.Run.WriteState(Problem);
  RecordStep(S, Planned);
  F.ExplainRunEvent(Said);
}

// The step the run plans next, as both kinds of step take it: true when it pivoted.
bool TakeStep(TMainForm& F) {
  TSession& S = F.Session();
  TStepRecord Planned = S.Run.TakePlan();
  if (Planned.Outcome == TStepOutcome::Optimal) {
    return false;
  }
  if (S.Mode.StepMode == 1) {
    F.Timer->stop();
  }
  if (Planned.Outcome == TStepOutcome::NoFeasibleSolution) {
    EndWithoutFeasibleSolution(F, std::move(Planned));
    return false;
  }
  CarryOut(F, std::move(Planned));
  return true;
}

}  // namespace

void TMainForm::TimerTimer(QObject*) {
  const TRecordedAction Recorded;
  try {
    ShowBasicSolution();
    if (FSession.Run.PlanStep().Outcome == TStepOutcome::Optimal) {
      EndAtOptimum(*this, FSession.Run.TakePlan());
      return;
    }
    if (TakeStep(*this)) {
      ShowTableau();
      MarkRun(*this);
      ShowMarksInView(*this);
      emit RunChanged();
    }
  } catch (const EProgramError&) {
    // The run cannot go on from a step that failed: end it before the error
    // box shows, so the box comes once and no later tick works on it.
    Timer->stop();
    EnterPhase(TPhase::Halted);
    throw;
  }
}

bool RevisedStep() {
  return TakeStep(*MainForm);
}

bool FullTableauStep() {
  return TakeStep(*MainForm);
}
