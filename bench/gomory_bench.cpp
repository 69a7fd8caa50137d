// The Gomory cut proposal at 50 x 50: the row with the largest fractional
// part, the cut with its slacks substituted, and the status line's and the
// log's texts, on the optimal tableaux of problems with integer and with
// two-decimal data (whose rows are scaled to integers first).
#include "method/gomory_cut.h"
#include "method/rational_text.h"
#include "sentences/gomory_explanation.h"
#include "support/random_problems.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Optima with a fractional value, the same in every run.
std::vector<TExactRun> FractionalOptima(TDataKind Kind) {
  std::vector<TExactRun> Optima;
  for (unsigned Seed = 1; Optima.size() < 4 && Seed < 100; ++Seed) {
    std::mt19937_64 Random(5000 + Seed);
    TExactRun Run;
    Run.Load(RandomFeasibleProblem(Random, MaxVariables, MaxConstraints, Kind));
    if (SolveToEnd(Run) == TStepOutcome::Optimal && HasFractionalValue(Run, {})) {
      Optima.push_back(Run);
    }
  }
  return Optima;
}

void BM_GomoryProposal50x50(benchmark::State& State) {
  const std::vector<TExactRun> Optima =
      FractionalOptima(State.range(0) == 0 ? TDataKind::Integer : TDataKind::TwoDecimal);
  if (Optima.empty()) {
    State.SkipWithError("no optimum with a fractional value");
    return;
  }
  // One proposal an iteration, the optima in turn.
  std::size_t Next = 0;
  for (auto _ : State) {
    const TExactRun& Run = Optima[Next++ % Optima.size()];
    const TGomoryCut Cut = GomoryCut(Run, GomoryRow(Run));
    benchmark::DoNotOptimize(CutHint(Cut, TNumberView::Decimals));
    benchmark::DoNotOptimize(CutDerivation(Cut, TNumberView::Fractions));
  }
}
BENCHMARK(BM_GomoryProposal50x50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
