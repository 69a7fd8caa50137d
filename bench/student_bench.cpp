// «Решаю сам» on the largest problem with 15-digit data: a check of a
// student's choice (the pivot row, the entering variable) and of a whole
// typed tableau, as the window makes them once the tableau and its plan are
// shown. Several steps into the run, where the numerators are long.
#include "method/rational_text.h"
#include "method/student_check.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

// The run a few steps on, its next step planned.
TExactRun RunOnTheWay() {
  TExactRun Run;
  Run.Load(LargestProblem(1, TDataKind::FifteenDigit));
  for (int Step = 0; Step < 12 && Run.PlanStep().Outcome == TStepOutcome::Pivot; ++Step) {
    Run.CarryOut(TStepRecord(Run.PlanStep()));
  }
  Run.PlanStep();
  return Run;
}

void BM_CheckChoice50x50(benchmark::State& State) {
  const TExactRun Run = RunOnTheWay();
  const TStepRecord& Planned = Run.PlanStep();
  const int Row = Planned.PivotRow % Run.ConCount() + 1;
  const int Variable = Planned.Candidates.back().Variable;
  for (auto _ : State) {
    benchmark::DoNotOptimize(CheckDecision(Planned, Run, TDecisionClaim::Row, Row));
    benchmark::DoNotOptimize(CheckEntering(Planned, Run, Variable));
  }
}
BENCHMARK(BM_CheckChoice50x50)->Unit(benchmark::kMillisecond);

// Every cell the step writes typed as the grids write it (15 digits), and checked.
void BM_CheckTypedTableau50x50(benchmark::State& State) {
  const TExactRun Run = RunOnTheWay();
  const TStepRecord& Planned = Run.PlanStep();
  const int n = Run.VarCount();
  const int m = Run.ConCount();
  struct TTyped {
    int i, j;
    QString Text;
  };
  std::vector<TTyped> Typed;
  {
    const TStepValues Values(Planned, Run);
    for (int i = 0; i <= m; ++i) {
      for (int j = 0; j <= n + m; ++j) {
        if (Values.Kept(i, j)) {
          Typed.push_back({i, j, ShownText(Values.Entry(i, j).Reduced(), TNumberView::Decimals)});
        }
      }
    }
  }
  int Right = 0;
  for (auto _ : State) {
    const TStepValues Values(Planned, Run);
    Right = 0;
    for (const TTyped& Cell : Typed) {
      Right += CheckTypedNumber(Cell.Text, Values.Entry(Cell.i, Cell.j)) == TNumberVerdict::Right;
    }
    benchmark::DoNotOptimize(Right);
  }
  // A check that took a right value for wrong would measure another path.
  if (Right != static_cast<int>(Typed.size())) {
    State.SkipWithError("a value typed as the grids write it was not taken as right");
  }
}
BENCHMARK(BM_CheckTypedTableau50x50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
