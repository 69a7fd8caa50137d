// The exact method on problems of 10, 25 and 50 variables: one step (plan,
// pivot and the doubles of the state refreshed) of either kind, on two-decimal
// and on 15-digit data, and a whole solve against GLPK's exact simplex method
// on the same problems in the same run.
#include "method/exact_run.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Problems of size n x n (two-decimal or 15-digit data), the same in every run.
std::vector<TExactProblem> Problems(int n, TDataKind Kind, int Count) {
  std::vector<TExactProblem> Set;
  for (int Seed = 1; Seed <= Count; ++Seed) {
    std::mt19937_64 Random(static_cast<unsigned>(1000 * n + Seed));
    Set.push_back(RandomFeasibleProblem(Random, n, n, Kind));
  }
  return Set;
}

// The step times of a whole run: plan, carry-out and the state's doubles,
// as the tick makes them, each timed on its own.
class TStepTimes {
 public:
  // One step from the run's current state; false at its end.
  bool Step(TExactRun& Run, TProblemState& State) {
    const TClock::time_point Start = TClock::now();
    const TStepRecord Record = Run.PlanStep();
    if (Record.Outcome != TStepOutcome::Pivot) {
      return false;
    }
    Run.CarryOut(Record);
    Run.WriteState(State);
    const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
    FProblemTotal += Seconds;
    ++FProblemSteps;
    FWorstStep = std::max(FWorstStep, Seconds);
    return true;
  }
  void EndProblem() {
    if (FProblemSteps > 0) {
      FProblemMeans.push_back(FProblemTotal / FProblemSteps);
      FTotal += FProblemTotal;
      FSteps += FProblemSteps;
    }
    FProblemTotal = 0.0;
    FProblemSteps = 0;
  }
  // Milliseconds: the mean step, the median and the worst problem's mean
  // step, and the slowest single step.
  void Report(benchmark::State& State) {
    std::sort(FProblemMeans.begin(), FProblemMeans.end());
    if (FProblemMeans.empty()) {
      State.SkipWithError("no step was made");
      return;
    }
    State.counters["mean_ms"] = 1e3 * FTotal / FSteps;
    State.counters["median_problem_ms"] = 1e3 * FProblemMeans[FProblemMeans.size() / 2];
    State.counters["worst_problem_ms"] = 1e3 * FProblemMeans.back();
    State.counters["worst_step_ms"] = 1e3 * FWorstStep;
    State.counters["steps"] = FSteps;
  }

 private:
  std::vector<double> FProblemMeans;
  double FProblemTotal = 0.0;
  int FProblemSteps = 0;
  double FTotal = 0.0;
  int FSteps = 0;
  double FWorstStep = 0.0;
};

TDataKind KindOf(const benchmark::State& State) {
  return State.range(1) == 0 ? TDataKind::TwoDecimal : TDataKind::FifteenDigit;
}

int CountOf(int n, TDataKind Kind) {
  const int Count = n <= 10 ? 24 : n <= 25 ? 12 : 6;
  return Kind == TDataKind::FifteenDigit ? std::max(3, Count / 2) : Count;
}

// Times every step of the runs from their starts to their ends; restoring a
// start is outside the timing.
void TimeRuns(benchmark::State& State, const std::vector<TExactRun>& Starts) {
  TStepTimes Times;
  TExactRun Run;
  TProblemState Doubles;
  for (auto _ : State) {
    for (const TExactRun& Start : Starts) {
      State.PauseTiming();
      Run = Start;
      State.ResumeTiming();
      while (Times.Step(Run, Doubles)) {
      }
      Times.EndProblem();
    }
  }
  Times.Report(State);
}

// Every revised step of whole runs.
void BM_RevisedStep(benchmark::State& State) {
  const int n = static_cast<int>(State.range(0));
  const TDataKind Kind = KindOf(State);
  std::vector<TExactRun> Starts;
  for (const TExactProblem& Problem : Problems(n, Kind, CountOf(n, Kind))) {
    Starts.emplace_back().Load(Problem);
  }
  TimeRuns(State, Starts);
}
BENCHMARK(BM_RevisedStep)
    ->ArgsProduct({{10, 25, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every full-tableau step after a constraint that cuts the optimum of an
// (n - 1) x (n - 1) problem off: n rows, as many as the state holds at n = 50.
void BM_FullTableauStep(benchmark::State& State) {
  const int n = static_cast<int>(State.range(0));
  const TDataKind Kind = KindOf(State);
  std::vector<TExactRun> Starts;
  for (int Seed = 1; static_cast<int>(Starts.size()) < CountOf(n, Kind); ++Seed) {
    std::mt19937_64 Random(static_cast<unsigned>(2000 * n + Seed));
    TExactRun Run;
    Run.Load(RandomFeasibleProblem(Random, n - 1, n - 1, Kind));
    if (SolveToEnd(Run) != TStepOutcome::Optimal) {
      continue;
    }
    const std::vector<TRational> X = BasicSolution(Run);
    Run.AddConstraint(
        RandomLessEqualRow(Random, std::vector<TRational>(X.begin() + 1, X.begin() + n), true));
    Starts.push_back(Run);
  }
  TimeRuns(State, Starts);
}
BENCHMARK(BM_FullTableauStep)
    ->ArgsProduct({{10, 25, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same feasible 50 x 50 problems for both solvers; one iteration solves
// them all. Loading the run, as run start does, is inside the timing, like
// building GLPK's problem below.
std::vector<TExactProblem> SolveProblems() {
  return Problems(50, TDataKind::TwoDecimal, 4);
}

void BM_SolveExact50x50(benchmark::State& State) {
  const std::vector<TExactProblem> Set = SolveProblems();
  TExactRun Run;
  TProblemState Doubles;
  for (auto _ : State) {
    for (const TExactProblem& Problem : Set) {
      Run.Load(Problem);
      Run.WriteState(Doubles);
      if (SolveToEnd(Run, [&](const TExactRun& Stepped, const TStepRecord&) {
            Stepped.WriteState(Doubles);
          }) != TStepOutcome::Optimal) {
        State.SkipWithError("a feasible problem was not solved");
        return;
      }
      benchmark::DoNotOptimize(Doubles.Tab[0][0]);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Set.size()));
}
BENCHMARK(BM_SolveExact50x50)->Unit(benchmark::kMillisecond);

void BM_SolveGlpkExact50x50(benchmark::State& State) {
  const std::vector<TExactProblem> Set = SolveProblems();
  for (auto _ : State) {
    for (const TExactProblem& Problem : Set) {
      benchmark::DoNotOptimize(SolveExactlyWithGlpk(Problem).Z);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Set.size()));
}
BENCHMARK(BM_SolveGlpkExact50x50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
