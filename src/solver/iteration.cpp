#include "solver/iteration.h"

#include "method/exact_run.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "sentences/step_explanation.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/pending_constraints.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString NoFeasibleSolution = QStringLiteral("БДР не существует!!!");

// The frame both kinds of step share: the timer off in step mode, then the
// planned pivot and the state's doubles, or the report that no feasible
// solution exists and the reset. The record, the plan taken out of the run,
// goes into the log: the pivot's record as the log keeps it, or null when no
// pivot was made.
const TStepRecord* TakeStep(TStepRecord Record) {
  if (Record.Outcome == TStepOutcome::Optimal) {
    return nullptr;
  }
  if (Problem.StepMode == 1) {
    MainForm->Timer->stop();
  }
  // Said of the run as the step finds it; the status line keeps it after the reset.
  const QString Said = ExplainStep(Record, ExactRun, MainForm->NumberView());
  if (Record.Outcome == TStepOutcome::NoFeasibleSolution) {
    RunLog.Append({TRunEvent::TKind::Step, std::move(Record), {}, {}}, ExactRun);
    MainForm->ExplainRunEvent(Said);
    // No tick may run while the box is open.
    MainForm->Timer->stop();
    ShowMessageBox(NoFeasibleSolution, NoFeasibleSolution);
    ResetProblem();
    return nullptr;
  }
  ExactRun.CarryOut(Record);
  ExactRun.WriteState(Problem);
  RunLog.Append({TRunEvent::TKind::Step, std::move(Record), {}, {}}, ExactRun);
  MainForm->ExplainRunEvent(Said);
  return &RunLog.Events().back().Record;
}

}  // namespace

void TMainForm::TimerTimer(QObject*) {
  const TRecordedAction Recorded;
  try {
    ShowBasicSolution();
    const TStepRecord& Planned = ExactRun.PlanStep();
    if (Planned.Outcome == TStepOutcome::Optimal) {
      next->setEnabled(false);
      error->setText(QStringLiteral("Решение найдено! Спасибо за внимание!"));
      Timer->stop();
      dopogr->setEnabled(true);
      OfferPendingConstraint(*this, Notes);
      RunLog.Append({TRunEvent::TKind::Step, Planned, {}, {}}, ExactRun);
      ExplainRunEvent(ExplainOptimum(ExactRun, NumberView()));
      emit RunChanged();
      return;
    }
    if (const TStepRecord* Made = TakeStep(ExactRun.TakePlan())) {
      ShowTableau();
      History().PackProblemAhead();
      MarkPivot(*this, *Made);
      emit RunChanged();
    }
  } catch (const EProgramError&) {
    // The run cannot go on from a step that failed: end it before the error
    // box shows, so the box comes once and no later tick works on it.
    Timer->stop();
    next->setEnabled(false);
    throw;
  }
}

bool RevisedStep() {
  return TakeStep(ExactRun.TakePlan()) != nullptr;
}

bool FullTableauStep() {
  return TakeStep(ExactRun.TakePlan()) != nullptr;
}
