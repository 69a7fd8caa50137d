// The analysis of an optimum at 50 x 50, on two-decimal and on 15-digit
// data: the dual solution, the ranges and every text and table of them (what
// the analysis window, the report and the clipboard show), and the analysis
// window showing it, painted offscreen. Each is timed one by one over the
// optima of a few problems, for the worst beside the mean.
#include "analysis/analysis_window.h"
#include "report/analysis_tables.h"
#include "support/problem_entry.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// The optima of the largest problems, the same in every run.
std::vector<TExactRun> LargestOptima(const benchmark::State& State) {
  const TDataKind Kind = State.range(0) == 0 ? TDataKind::TwoDecimal : TDataKind::FifteenDigit;
  std::vector<TExactRun> Optima;
  for (unsigned Seed = 1; Seed <= 3; ++Seed) {
    TExactRun Run;
    Run.Load(LargestProblem(Seed, Kind));
    if (SolveToEnd(Run) == TStepOutcome::Optimal) {
      Optima.push_back(Run);
    }
  }
  return Optima;
}

// Times Work on each optimum in turn, one an iteration.
void TimeEach(benchmark::State& State, const std::function<void(const TExactRun&)>& Work) {
  const std::vector<TExactRun> Optima = LargestOptima(State);
  if (Optima.empty()) {
    State.SkipWithError("no optimum");
    return;
  }
  std::size_t Next = 0;
  double Worst = 0.0;
  for (auto _ : State) {
    const TClock::time_point Start = TClock::now();
    Work(Optima[Next++ % Optima.size()]);
    Worst = std::max(Worst, std::chrono::duration<double>(TClock::now() - Start).count());
  }
  State.counters["worst_ms"] = 1e3 * Worst;
}

void BM_Analysis50x50(benchmark::State& State) {
  TimeEach(State, [](const TExactRun& Run) {
    benchmark::DoNotOptimize(AnalysisTexts(Run, TNumberView::Decimals));
  });
}
BENCHMARK(BM_Analysis50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AnalysisWindow50x50(benchmark::State& State) {
  TAnalysisWindow Window;
  Window.show();
  QApplication::processEvents();
  TimeEach(State, [&Window](const TExactRun& Run) {
    Window.Follow(&Run, TNumberView::Decimals);
    Window.repaint();
    QApplication::processEvents();
  });
}
BENCHMARK(BM_AnalysisWindow50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
