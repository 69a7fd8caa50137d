// One whole tick on the largest problem: the exact step, ShowTableau into the
// grids and the repaint that follows, offscreen and in a real X server; and
// the same steps without the window, so that the table can show what the
// display adds.
#include "support/problem_entry.h"
#include "window/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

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

// Ticks of the largest problem's run, started again whenever it ends; After
// runs inside the timing after each tick's events.
void WholeTicks(benchmark::State& State, const std::function<void()>& After) {
  Problem = TProblemState{};
  TMainForm Form;
  Form.show();
  while (!Form.windowHandle() || !Form.windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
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
    After();
  }
}

void BM_WholeTick50x50(benchmark::State& State) {
  WholeTicks(State, [] {});
}
BENCHMARK(BM_WholeTick50x50)->Unit(benchmark::kMillisecond);

// The same painted by an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb):
// a round trip after the tick returns only when the server has carried out
// every request before it, the drawing of the window included.
void BM_WholeTickRealX50x50(benchmark::State& State) {
  const auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!X11) {
    State.SkipWithError("needs a real X server: QT_QPA_PLATFORM=xcb under xvfb-run");
    return;
  }
  xcb_connection_t* Connection = X11->connection();
  WholeTicks(State, [Connection] {
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
  });
}
BENCHMARK(BM_WholeTickRealX50x50)->Unit(benchmark::kMillisecond);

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

// The same beside the tick in the real X server, so that both meet the same load of the machine.
void BM_StepOfTheTickRealX50x50(benchmark::State& State) {
  BM_StepOfTheTick50x50(State);
}
BENCHMARK(BM_StepOfTheTickRealX50x50)->Unit(benchmark::kMillisecond);

}  // namespace
