// One whole tick on the largest problem: the step, ShowTableau into the grids
// and the repaint that follows, offscreen.
#include "solver/pivot_row.h"
#include "support/problem_entry.h"
#include "window/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_WholeTick50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  Form.show();
  EnterProblem(Form, LargestProblem(1));
  Form.StepClick(nullptr);
  Form.Timer->stop();
  const TProblemState Start = Problem;
  for (auto _ : State) {
    if (IsOptimal(Problem)) {
      State.PauseTiming();
      Problem = Start;
      State.ResumeTiming();
    }
    Form.TimerTimer(nullptr);
    // The batched view update and the repaint belong to the tick.
    QApplication::processEvents();
  }
}
BENCHMARK(BM_WholeTick50x50)->Unit(benchmark::kMillisecond);

}  // namespace
