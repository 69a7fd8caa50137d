// Going back one step in the history of a whole run of the largest problem,
// as the window does it (the state shown again, its exact run replayed, the
// view updated and painted, offscreen), what keeping a state after each
// tick costs, and keeping a run for the log and getting it back. Two-decimal
// and 15-digit data.
#include "method/packed_run.h"
#include "platform/string_grid.h"
#include "support/exact_problems.h"
#include "support/problem_entry.h"
#include "window/dialog.h"
#include "window/window_history.h"
#include "window/work_file.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

TDataKind KindOf(const benchmark::State& State) {
  return State.range(0) == 0 ? TDataKind::TwoDecimal : TDataKind::FifteenDigit;
}

// The largest problem typed in and solved tick by tick to its end.
void SolveLargest(TMainForm& Form, TDataKind Kind) {
  EnterProblem(Form, LargestProblem(1, Kind));
  Form.StepClick(nullptr);
  while (Form.Timer->isActive() || Form.next->isEnabled()) {
    Form.Timer->stop();
    Form.TimerTimer(nullptr);
  }
  QApplication::processEvents();
}

void BM_BackOneStep50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  Form.show();
  SolveLargest(Form, KindOf(State));
  const TWindowHistory& History = Form.History();
  double Worst = 0.0;
  for (auto _ : State) {
    if (!History.States().CanGoBack()) {
      State.PauseTiming();
      while (History.States().CanGoForward()) {
        Form.ForwardClick(nullptr);
      }
      QApplication::processEvents();
      State.ResumeTiming();
    }
    const TClock::time_point Start = TClock::now();
    Form.BackClick(nullptr);
    // The batched view update and the repaint belong to going back.
    QApplication::processEvents();
    Worst = std::max(Worst, std::chrono::duration<double>(TClock::now() - Start).count());
  }
  State.counters["worst_ms"] = 1e3 * Worst;
  State.counters["states"] = History.States().Count();
}
BENCHMARK(BM_BackOneStep50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Keeping the state a tick showed: what the window stands at, with a cell
// typed over in each grid that takes typing.
void BM_KeepState50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  SolveLargest(Form, KindOf(State));
  for (TStringGrid* Grid : {Form.TableB, Form.TableCP, Form.TableGB}) {
    Grid->Retype({{0, 0, QStringLiteral("1/7")}});
  }
  for (auto _ : State) {
    benchmark::DoNotOptimize(Form.History().Seen());
  }
}
BENCHMARK(BM_KeepState50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The work of the whole run written to its file, as the window keeps it
// after a change; and the window restored from it at the next start, every
// step made again.
void BM_KeepWork50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  SolveLargest(Form, KindOf(State));
  for (auto _ : State) {
    Form.WriteWork();
  }
}
BENCHMARK(BM_KeepWork50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RestoreWork50x50(benchmark::State& State) {
  Problem = TProblemState{};
  QByteArray Work;
  {
    TMainForm Form;
    SolveLargest(Form, KindOf(State));
    Work = WorkOf(Form);
  }
  for (auto _ : State) {
    State.PauseTiming();
    Problem = TProblemState{};
    TMainForm Form;
    State.ResumeTiming();
    RestoreWork(Form, Work);
  }
}
BENCHMARK(BM_RestoreWork50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The largest run at its optimum, where its numerators are longest.
TExactRun SolvedLargest(TDataKind Kind) {
  TExactRun Run = Loaded(LargestProblem(1, Kind));
  SolveToEnd(Run);
  return Run;
}

// Keeping a run, as the log does every few events; and its size.
void BM_KeepRun50x50(benchmark::State& State) {
  const TExactRun Run = SolvedLargest(KindOf(State));
  std::size_t Bytes = 0;
  for (auto _ : State) {
    const TPackedRun Packed(Run);
    Bytes = Packed.HeldBytes();
    benchmark::DoNotOptimize(&Packed);
  }
  // A label, not a counter: the CSV that ./lab bench reads wants the same
  // counters in every run of a binary.
  State.SetLabel(std::to_string(Bytes / 1024) + " kB kept");
}
BENCHMARK(BM_KeepRun50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Getting a kept run back, where a replay starts.
void BM_UnpackRun50x50(benchmark::State& State) {
  const TExactRun Run = SolvedLargest(KindOf(State));
  const TPackedRun Packed(Run);
  for (auto _ : State) {
    benchmark::DoNotOptimize(Packed.Unpack(Run.Problem()));
  }
}
BENCHMARK(BM_UnpackRun50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
