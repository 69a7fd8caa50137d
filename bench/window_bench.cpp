// One whole tick on the largest problem: the exact step, ShowTableau into the
// grids and the repaint that follows, offscreen; and the same steps without
// the window, so that the table can show what the display adds.
#include "support/problem_entry.h"
#include "window/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Every right-hand side nonnegative, without planning a step.
bool Optimal() {
  const TExactTableau& T = ExactRun.Tableau();
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (sgn(T.Numerator(i, 0)) < 0) {
      return false;
    }
  }
  return true;
}

void BM_WholeTick50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  Form.show();
  EnterProblem(Form, LargestProblem(1));
  Form.StepClick(nullptr);
  Form.Timer->stop();
  const TProblemState StartState = Problem;
  const TExactRun StartRun = ExactRun;
  for (auto _ : State) {
    if (Optimal()) {
      State.PauseTiming();
      Problem = StartState;
      ExactRun = StartRun;
      State.ResumeTiming();
    }
    Form.TimerTimer(nullptr);
    // The batched view update and the repaint belong to the tick.
    QApplication::processEvents();
  }
}
BENCHMARK(BM_WholeTick50x50)->Unit(benchmark::kMillisecond);

// The exact steps of the same run alone: plan, carry-out, the state's doubles.
void BM_StepOfTheTick50x50(benchmark::State& State) {
  TExactRun Start;
  {
    Problem = TProblemState{};
    TMainForm Form;
    EnterProblem(Form, LargestProblem(1));
    Form.StepClick(nullptr);
    Form.Timer->stop();
    Start = ExactRun;
  }
  TExactRun Run = Start;
  TProblemState Doubles;
  for (auto _ : State) {
    TStepRecord Record = Run.PlanStep();
    if (Record.Outcome == TStepOutcome::Optimal) {
      State.PauseTiming();
      Run = Start;
      State.ResumeTiming();
      Record = Run.PlanStep();
    }
    Run.CarryOut(Record);
    Run.WriteState(Doubles);
  }
}
BENCHMARK(BM_StepOfTheTick50x50)->Unit(benchmark::kMillisecond);

}  // namespace
