#include "additional/constraint_row.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

// The arithmetic of the two dual simplex steps on the largest problems, and a
// whole solve against GLPK's simplex on the same problems.

namespace {

// A 50 x 50 problem half way through its revised run, so that the inverse
// basis is dense and the next step pivots.
TProblemState RevisedMidRun() {
  std::mt19937_64 Random(7);
  TProblemState S;
  LoadProblem(RandomFeasibleProblem(Random, 50, 50), S);
  TProblemState Run = S;
  int Pivots = 0;
  SolveToEnd(Run, [&](const TProblemState&) { ++Pivots; });
  for (int k = 0; k < Pivots / 2; ++k) {
    DualSimplexStep(S);
  }
  return S;
}

// A 49 x 49 problem solved, with a 50th row that cuts its optimum off and
// leaves a pivot to make.
TProblemState FullTableauAfterCut() {
  for (unsigned Seed = 1;; ++Seed) {
    std::mt19937_64 Random(Seed);
    TProblemState S;
    LoadProblem(RandomFeasibleProblem(Random, 49, 49), S);
    if (SolveToEnd(S) != TRunOutcome::Optimal) {
      continue;
    }
    const std::vector<double> X = BasicSolution(S);
    const TLinearProgram::TRow Cut =
        RandomLessEqualRow(Random, std::vector<double>(X.begin() + 1, X.begin() + 50), true);
    AppendConstraintRow(S, Cut.Coefficients, Cut.Rhs);
    TProblemState Trial = S;
    if (DualSimplexStep(Trial) == TRunOutcome::Pivoted) {
      return S;
    }
  }
}

// The copy that every pivot benchmark makes per iteration, on its own.
void BM_StateCopy(benchmark::State& State) {
  const TProblemState Prepared = RevisedMidRun();
  TProblemState S;
  for (auto _ : State) {
    S = Prepared;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StateCopy);

// One step from the same state each time: copy, pivot row, ratio test, pivot.
void PivotFrom(benchmark::State& State, const TProblemState& Prepared) {
  TProblemState S;
  for (auto _ : State) {
    S = Prepared;
    if (DualSimplexStep(S) != TRunOutcome::Pivoted) {
      State.SkipWithError("the prepared state does not pivot");
      break;
    }
    benchmark::ClobberMemory();
  }
}

void BM_RevisedPivot50x50(benchmark::State& State) {
  PivotFrom(State, RevisedMidRun());
}
BENCHMARK(BM_RevisedPivot50x50);

void BM_FullTableauPivot49x50(benchmark::State& State) {
  PivotFrom(State, FullTableauAfterCut());
}
BENCHMARK(BM_FullTableauPivot49x50);

// The same feasible 50 x 50 problems for both solvers; one iteration solves them all.
std::vector<TLinearProgram> SolveProblems() {
  std::vector<TLinearProgram> Problems;
  for (unsigned Seed = 1; Seed <= 8; ++Seed) {
    std::mt19937_64 Random(1000 + Seed);
    Problems.push_back(RandomFeasibleProblem(Random, 50, 50));
  }
  return Problems;
}

// Loading the state, as run start does, is inside the timing.
void BM_SolveDualSimplex50x50(benchmark::State& State) {
  const std::vector<TLinearProgram> Problems = SolveProblems();
  TProblemState S;
  for (auto _ : State) {
    for (const TLinearProgram& Problem : Problems) {
      LoadProblem(Problem, S);
      if (SolveToEnd(S) != TRunOutcome::Optimal) {
        State.SkipWithError("a feasible problem was not solved");
        return;
      }
      benchmark::DoNotOptimize(S.Tab[0][0]);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Problems.size()));
}
BENCHMARK(BM_SolveDualSimplex50x50);

// Building GLPK's problem from the rows is inside the timing, like the load above.
void BM_SolveGlpk50x50(benchmark::State& State) {
  const std::vector<TLinearProgram> Problems = SolveProblems();
  for (auto _ : State) {
    for (const TLinearProgram& Problem : Problems) {
      benchmark::DoNotOptimize(SolveWithGlpk(Problem).Z);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Problems.size()));
}
BENCHMARK(BM_SolveGlpk50x50);

}  // namespace

BENCHMARK_MAIN();
