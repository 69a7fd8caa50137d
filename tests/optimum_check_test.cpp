// The check of an optimum on exact values: the basic solution with its
// slacks, Z, each row as typed with its activity, x >= 0, the reduced costs
// and c.x, worked by hand for the typical problem and its added constraint,
// and failing where a run is not at its optimum.
#include "method/optimum_check.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct TRowExpected {
  const char* Activity;
  bool GreaterEqual;
  const char* Rhs;
  bool Holds;
};

struct TCheckCase {
  const char* Name;
  TExactRun Run;
  std::vector<const char*> X;  // x1 … x(n+m)
  const char* Z;
  std::vector<TRowExpected> Rows;
  bool NonNegative;
  bool ReducedCostsNonNegative;
  const char* Cost;
  bool CostIsZ;
  bool Holds;
};

TExactRun WithRow(TExactRun Run, const TExactRow& Added) {
  Run.AddConstraint(Added);
  return Run;
}

// The typical problem (x1 + 2 x2 >= 4, 3 x1 + x2 >= 6, min x1 + x2) has its
// optimum at x = (8/5, 6/5), where both rows hold with equality: x3 = x4 = 0
// and Z = 8/5 + 6/5 = 14/5. With x1 <= 1 added, x1 = 1 and 3 + x2 >= 6 give
// x = (1, 3), Z = 4, x3 = 1 + 6 - 4 = 3 and x4 = x5 = 0; before the step that
// the added row needs, x5 = 1 - 8/5 = -3/5.
TEST(OptimumCheck, EachPartWorkedByHand) {
  const TExactRun Typical = Loaded(TypicalProblem());
  const TExactRun Optimum = Solved(Typical);
  const TExactRow X1AtMost1 = Row({"1", "0"}, "<=", "1");
  const TCheckCase Cases[] = {
      {"the typical problem at its optimum",
       Optimum,
       {"8/5", "6/5", "0", "0"},
       "14/5",
       {{"4", true, "4", true}, {"6", true, "6", true}},
       true,
       true,
       "14/5",
       true,
       true},
      {"x1 <= 1 added at that optimum, solved again",
       Solved(WithRow(Optimum, X1AtMost1)),
       {"1", "3", "3", "0", "0"},
       "4",
       {{"7", true, "4", true}, {"6", true, "6", true}, {"1", false, "1", true}},
       true,
       true,
       "4",
       true,
       true},
      {"the same right after the row was added: it cuts the optimum off",
       WithRow(Optimum, X1AtMost1),
       {"8/5", "6/5", "0", "0", "-3/5"},
       "14/5",
       {{"4", true, "4", true}, {"6", true, "6", true}, {"8/5", false, "1", false}},
       false,
       true,
       "14/5",
       true,
       false},
      {"the typical problem as loaded: the slack basis is infeasible",
       Typical,
       {"0", "0", "-4", "-6"},
       "0",
       {{"0", true, "4", false}, {"0", true, "6", false}},
       false,
       true,
       "0",
       true,
       false},
      {"a negative cost: x = 0 is feasible but not optimal",
       Loaded(Lp({"-1", "0"}, {Row({"1", "1"}, "<=", "1")})),
       {"0", "0", "1"},
       "0",
       {{"0", false, "1", true}},
       true,
       false,
       "0",
       true,
       false},
      {"no problem at all", TExactRun(), {}, "0", {}, true, true, "0", true, true},
  };
  for (const TCheckCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TOptimumCheck Check = CheckOptimum(Case.Run);
    ASSERT_EQ(Check.X.size(), Case.X.size() + 1);
    for (std::size_t v = 1; v < Check.X.size(); ++v) {
      EXPECT_EQ(Check.X[v], Q(Case.X[v - 1])) << "x" << v;
    }
    EXPECT_EQ(Check.Z, Q(Case.Z));
    ASSERT_EQ(Check.Rows.size(), Case.Rows.size());
    for (std::size_t i = 0; i < Check.Rows.size(); ++i) {
      EXPECT_EQ(Check.Rows[i].Activity, Q(Case.Rows[i].Activity)) << "row " << i + 1;
      EXPECT_EQ(Check.Rows[i].GreaterEqual, Case.Rows[i].GreaterEqual) << "row " << i + 1;
      EXPECT_EQ(Check.Rows[i].Rhs, Q(Case.Rows[i].Rhs)) << "row " << i + 1;
      EXPECT_EQ(Check.Rows[i].Holds, Case.Rows[i].Holds) << "row " << i + 1;
    }
    EXPECT_EQ(Check.NonNegative, Case.NonNegative);
    EXPECT_EQ(Check.ReducedCostsNonNegative, Case.ReducedCostsNonNegative);
    EXPECT_EQ(Check.Cost, Q(Case.Cost));
    EXPECT_EQ(Check.CostIsZ, Case.CostIsZ);
    EXPECT_EQ(Check.Holds(), Case.Holds);
  }
}

// Steps the run to its end, checking every basic solution on the way: before
// the end a right-hand side is negative, so x >= 0 and the whole check fail;
// at an optimum the whole check holds, as the independent proof does.
TStepOutcome CheckedToTheEnd(TExactRun& Run) {
  for (;;) {
    const TStepRecord Record = Run.PlanStep();
    const TOptimumCheck Check = CheckOptimum(Run);
    if (Record.Outcome == TStepOutcome::Optimal) {
      EXPECT_TRUE(ProvesOptimum(Run));
      EXPECT_TRUE(Check.Holds());
      return Record.Outcome;
    }
    EXPECT_FALSE(Check.NonNegative) << "step " << Record.Number;
    EXPECT_FALSE(Check.Holds()) << "step " << Record.Number;
    if (Record.Outcome != TStepOutcome::Pivot) {
      return Record.Outcome;
    }
    Run.CarryOut(Record);
  }
}

// Random runs, each to its optimum and on after a row that cuts it off.
TEST(OptimumCheck, RandomRunsFailBeforeTheirOptimumAndPassAtIt) {
  std::mt19937_64 Random(11);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE("problem " + std::to_string(k));
    TExactRun Run = Loaded(RandomFeasibleProblem(Random, 6, 8));
    ASSERT_EQ(CheckedToTheEnd(Run), TStepOutcome::Optimal);
    const std::vector<TRational> X = BasicSolution(Run);
    Run.AddConstraint(RandomLessEqualRow(
        Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + Run.VarCount()), true));
    CheckedToTheEnd(Run);
  }
}

}  // namespace
