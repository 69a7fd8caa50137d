// One whole tick on the largest problem: the exact step, ShowTableau into the
// grids and the repaint that follows, painted by a real X server at 100 % and
// at 200 % zoom, and offscreen; and the exact steps of the same run without
// the window, to show what the display adds.
#include "support/problem_entry.h"
#include "window/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Every right-hand side nonnegative, without planning a step.
bool Optimal(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (sgn(T.Numerator(i, 0)) < 0) {
      return false;
    }
  }
  return true;
}

// The batched view update, the repaint it asks for and the paint belong to
// the tick; each takes a pass of the event loop.
void Settle() {
  for (int Pass = 0; Pass < 3; ++Pass) {
    QApplication::processEvents();
  }
}

double Median(std::vector<double> Values) {
  if (Values.empty()) {
    return 0.0;
  }
  const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
  std::nth_element(Values.begin(), Middle, Values.end());
  return *Middle;
}

// Ticks of the largest problem's run in the window at the zoom in percent,
// started again whenever the run ends; After runs inside the timing after
// each tick's events. Each tick is timed on its own, so that the median tick
// is reported beside the mean.
void WholeTicks(benchmark::State& State, int Zoom, const std::function<void()>& After) {
  Problem = TProblemState{};
  TMainForm Form;
  Form.SetZoom(Zoom);
  Form.show();
  while (!Form.windowHandle() || !Form.windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  EnterProblem(Form, LargestProblem(1));
  Form.StepClick(nullptr);
  Form.Timer->stop();
  Settle();
  After();
  const TProblemState StartState = Problem;
  TExactRun& Run = Form.Session().Run;
  const TExactRun StartRun = Run;
  std::vector<double> Ticks;
  for (auto _ : State) {
    if (Optimal(Run)) {
      Problem = StartState;
      Run = StartRun;
    }
    const auto Begin = std::chrono::steady_clock::now();
    Form.TimerTimer(nullptr);
    Settle();
    After();
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    State.SetIterationTime(Seconds);
    Ticks.push_back(Seconds * 1e3);
  }
  State.counters["median_ms"] = Median(Ticks);
}

void BM_WholeTick50x50(benchmark::State& State) {
  WholeTicks(State, 100, [] {});
}
BENCHMARK(BM_WholeTick50x50)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same painted by an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb),
// at the zoom in percent: a round trip after the tick returns only when the
// server has carried out every request before it, the drawing of the window
// included.
void BM_WholeTickRealX50x50(benchmark::State& State) {
  const auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!X11) {
    State.SkipWithError("needs a real X server: QT_QPA_PLATFORM=xcb under xvfb-run");
    return;
  }
  xcb_connection_t* Connection = X11->connection();
  WholeTicks(State, static_cast<int>(State.range(0)), [Connection] {
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
  });
}
BENCHMARK(BM_WholeTickRealX50x50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The exact steps of the same run alone: plan, carry-out, the state's doubles.
// Timed step by step as the ticks are, and with the same counter, which every
// benchmark of a CSV file must have.
void BM_StepOfTheTick50x50(benchmark::State& State) {
  TExactRun Start;
  {
    Problem = TProblemState{};
    TMainForm Form;
    EnterProblem(Form, LargestProblem(1));
    Form.StepClick(nullptr);
    Form.Timer->stop();
    Start = Form.Session().Run;
  }
  TExactRun Run = Start;
  TProblemState Doubles;
  std::vector<double> Steps;
  for (auto _ : State) {
    auto Begin = std::chrono::steady_clock::now();
    TStepRecord Record = Run.TakePlan();
    if (Record.Outcome == TStepOutcome::Optimal) {
      Run = Start;
      Begin = std::chrono::steady_clock::now();
      Record = Run.TakePlan();
    }
    Run.CarryOut(Record);
    Run.WriteState(Doubles);
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    State.SetIterationTime(Seconds);
    Steps.push_back(Seconds * 1e3);
  }
  State.counters["median_ms"] = Median(Steps);
}
BENCHMARK(BM_StepOfTheTick50x50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
