#include "method/exact_run.h"
#include "method/packed_run.h"
#include "support/cycling_problems.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Both runs step to the end, one planning every next step ahead while the
// other plans it when asked: the same plans, and the same run after each.
void ExpectSameStepsAhead(const TExactProblem& Problem, const std::string& Name) {
  TExactRun Ahead = Loaded(Problem);
  TExactRun InPlace = Loaded(Problem);
  for (int Step = 1;; ++Step) {
    SCOPED_TRACE(Name + ", step " + std::to_string(Step));
    const TStepRecord Want = InPlace.PlanStep();
    ASSERT_TRUE(SamePlan(Ahead.PlanStep(), Want));
    if (Want.Outcome != TStepOutcome::Pivot) {
      return;
    }
    InPlace.CarryOut(Want);
    Ahead.CarryOut(Ahead.TakePlan());
    Ahead.PlanAhead();
    ASSERT_TRUE(SameRun(Ahead, InPlace));
  }
}

}  // namespace

TEST(PlanAhead, EveryStepPlannedAheadIsTheStepPlannedWhenAsked) {
  std::mt19937_64 Random(2026);
  for (int k = 0; k < 4; ++k) {
    ExpectSameStepsAhead(RandomFeasibleProblem(Random, 8, 10), "feasible " + std::to_string(k));
    ExpectSameStepsAhead(RandomInfeasibleProblem(Random, 6, 7), "infeasible " + std::to_string(k));
    ExpectSameStepsAhead(RandomDegenerateProblem(Random, 5, 8), "degenerate " + std::to_string(k));
  }
  ExpectSameStepsAhead(RandomFeasibleProblem(Random, 30, 30, TDataKind::FifteenDigit), "15 digits");
  // Problems that cycle under the ordinary rule: the plans of the anti-cycling rule.
  ExpectSameStepsAhead(Beale(), "Beale");
  ExpectSameStepsAhead(Chvatal(), "Chvatal");
  ExpectSameStepsAhead(Kuhn(), "Kuhn");
}

TEST(PlanAhead, APlanAskedForAtOnceIsTheSamePlan) {
  std::mt19937_64 Random(3);
  const TExactRun Start = Loaded(RandomFeasibleProblem(Random, 20, 20));
  const TStepRecord Want = TExactRun(Start).PlanStep();
  // Mostly before the planning thread begins, which then leaves the plan to the caller.
  for (int k = 0; k < 30; ++k) {
    TExactRun Run = Start;
    Run.PlanAhead();
    EXPECT_TRUE(SamePlan(Run.PlanStep(), Want)) << k;
  }
}

TEST(PlanAhead, AChangedRunPlansItsNewStateNotTheOneItWasPlanningFor) {
  std::mt19937_64 Random(7);
  const TExactProblem First = RandomFeasibleProblem(Random, 10, 12);
  const TExactProblem Second = RandomFeasibleProblem(Random, 9, 11);
  const TExactRun Other = Loaded(Second);
  struct TChange {
    const char* Name;
    std::function<void(TExactRun&)> Make;
  };
  const std::vector<TChange> Changes = {
      {"loaded anew", [&](TExactRun& Run) { Run.Load(Second); }},
      {"cleared", [](TExactRun& Run) { Run.Clear(); }},
      {"a run copied over it", [&](TExactRun& Run) { Run = Other; }},
      {"a run moved over it", [&](TExactRun& Run) { Run = TExactRun(Other); }},
      {"its own plan carried out", [](TExactRun& Run) { Run.CarryOut(Run.PlanStep()); }},
      {"a copy's plan carried out",
       [](TExactRun& Run) { Run.CarryOut(TExactRun(Run).PlanStep()); }},
  };
  for (const TChange& Change : Changes) {
    SCOPED_TRACE(Change.Name);
    TExactRun Ahead = Loaded(First);
    Ahead.PlanAhead();
    // Time for the plan of the old state to be made, so that only dropping it keeps it out.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Change.Make(Ahead);
    TExactRun InPlace = Loaded(First);
    Change.Make(InPlace);
    EXPECT_TRUE(SamePlan(Ahead.PlanStep(), InPlace.PlanStep()));
    EXPECT_TRUE(SameRun(Ahead, InPlace));
  }
}

TEST(PlanAhead, AConstraintAddedAtTheOptimumIsPlannedFor) {
  std::mt19937_64 Random(11);
  TExactRun Solved = Loaded(RandomFeasibleProblem(Random, 6, 6));
  ASSERT_EQ(SolveToEnd(Solved), TStepOutcome::Optimal);
  // Unpacked, the optimum has no plan yet: planning ahead finds the optimum
  // again. The constraint cuts the optimum off, so the next plan is a pivot
  // of the full tableau.
  TExactRun Run = TPackedRun(Solved).Unpack(Solved.Problem());
  Run.PlanAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::vector<TRational> X = BasicSolution(Run);
  Run.AddConstraint(RandomLessEqualRow(Random, {X.begin() + 1, X.begin() + 7}, true));
  const TStepRecord Next = Run.PlanStep();
  EXPECT_EQ(Next.Kind, TStepKind::FullTableau);
  EXPECT_NE(Next.Outcome, TStepOutcome::Optimal);
}

TEST(PlanAhead, ACopyOrAMoveMadeWhilePlanningTakesTheSameStep) {
  std::mt19937_64 Random(5);
  const TExactRun Start = Loaded(RandomFeasibleProblem(Random, 12, 12));
  const TStepRecord Want = TExactRun(Start).PlanStep();
  TExactRun Source = Start;
  Source.PlanAhead();
  const TExactRun Copy = Source;
  EXPECT_TRUE(SamePlan(Copy.PlanStep(), Want));
  Source.PlanAhead();
  const TExactRun Moved = std::move(Source);
  EXPECT_TRUE(SamePlan(Moved.PlanStep(), Want));
  // A run that goes while it plans waits for the plan, and nothing is left behind.
  for (int k = 0; k < 20; ++k) {
    TExactRun Gone = Start;
    Gone.PlanAhead();
  }
}
