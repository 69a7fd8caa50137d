// The whole tableau, every entry as a hand calculation has it, also in the
// revised phase, where the run keeps only the inverse basis: the worked
// example of the typical problem and every pivot of random runs against the
// exact reference, which keeps the whole tableau in plain rationals.
#include "method/whole_tableau.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"
#include "support/reference_simplex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using TExpectedRows = std::vector<std::vector<const char*>>;

void ExpectWholeTableau(const TExactRun& Run, const TExpectedRows& Expected) {
  const TExactTableau& T = Run.Tableau();
  ASSERT_EQ(T.ConCount() + 1, static_cast<int>(Expected.size()));
  for (int i = 0; i <= T.ConCount(); ++i) {
    const std::vector<TQuotient> Row = WholeTableauRow(T, i);
    ASSERT_EQ(Row.size(), Expected[static_cast<std::size_t>(i)].size()) << "row " << i;
    for (std::size_t j = 0; j < Row.size(); ++j) {
      EXPECT_EQ(Row[j].Reduced(), Q(Expected[static_cast<std::size_t>(i)][j]))
          << "row " << i << ", column " << j;
    }
  }
}

void Step(TExactRun& Run) {
  const TStepRecord Record = Run.PlanStep();
  ASSERT_EQ(Record.Outcome, TStepOutcome::Pivot);
  Run.CarryOut(Record);
}

TEST(WholeTableau, TheTypicalProblemAndItsAddedConstraintAsWorkedByHand) {
  TExactRun Run = Loaded(TypicalProblem());
  ExpectWholeTableau(
      Run, {{"0", "1", "1", "0", "0"}, {"-4", "-1", "-2", "1", "0"}, {"-6", "-3", "-1", "0", "1"}});
  Step(Run);
  ExpectWholeTableau(Run, {{"-2", "0", "2/3", "0", "1/3"},
                           {"-2", "0", "-5/3", "1", "-1/3"},
                           {"2", "1", "1/3", "0", "-1/3"}});
  Step(Run);
  // The optimum: the window's grid keeps what the revised steps left under
  // x1 and x2 (-3 and -5/3 among them); the whole tableau has unit columns.
  EXPECT_EQ(Run.Tableau().Value(2, 1), -3);
  ExpectWholeTableau(Run, {{"-14/5", "0", "0", "2/5", "1/5"},
                           {"6/5", "0", "1", "-3/5", "1/5"},
                           {"8/5", "1", "0", "1/5", "-2/5"}});
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  ExpectWholeTableau(Run, {{"-14/5", "0", "0", "2/5", "1/5", "0"},
                           {"6/5", "0", "1", "-3/5", "1/5", "0"},
                           {"8/5", "1", "0", "1/5", "-2/5", "0"},
                           {"-3/5", "0", "0", "-1/5", "2/5", "1"}});
  Step(Run);
  ExpectWholeTableau(Run, {{"-4", "0", "0", "0", "1", "2"},
                           {"3", "0", "1", "0", "-1", "-3"},
                           {"1", "1", "0", "0", "0", "1"},
                           {"3", "0", "0", "1", "-2", "-5"}});
}

testing::AssertionResult SameWholeTableau(const TExactRun& Run,
                                          const TReferenceSimplex& Reference) {
  const TExactTableau& T = Run.Tableau();
  for (int i = 0; i <= T.ConCount(); ++i) {
    const std::vector<TQuotient> Row = WholeTableauRow(T, i);
    for (std::size_t j = 0; j < Row.size(); ++j) {
      if (Row[j].Reduced() != Reference.At(i, static_cast<int>(j))) {
        return testing::AssertionFailure()
               << "entry (" << i << ", " << j << ") is " << Row[j].Reduced().get_str()
               << ", the reference has " << Reference.At(i, static_cast<int>(j)).get_str();
      }
    }
  }
  return testing::AssertionSuccess();
}

// Revised steps, then full-tableau steps after a constraint that cuts the
// optimum off: every entry after every pivot.
TEST(WholeTableau, EveryEntryOfRandomRunsMatchesTheReference) {
  for (int Seed = 1; Seed <= 60; ++Seed) {
    std::mt19937_64 Random(Seed);
    const int n = std::uniform_int_distribution<int>(2, 7)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 4)(Random);
    SCOPED_TRACE("seed " + std::to_string(Seed));
    TExactRun Run;
    Run.Load(Seed % 3 == 0 ? RandomDegenerateProblem(Random, n, m)
                           : RandomFeasibleProblem(Random, n, m));
    TReferenceSimplex Reference(Run.Problem());
    ASSERT_TRUE(SameWholeTableau(Run, Reference)) << "as loaded";
    const auto Follow = [&](const TExactRun& State, const TStepRecord& Record) {
      Reference.Pivot(Record.PivotRow, Record.EnteringVariable);
      EXPECT_TRUE(SameWholeTableau(State, Reference)) << "after step " << Record.Number;
    };
    if (SolveToEnd(Run, Follow) != TStepOutcome::Optimal) {
      continue;
    }
    const std::vector<TRational> X = BasicSolution(Run);
    Run.AddConstraint(
        RandomLessEqualRow(Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n), true));
    Reference.Append(Run.Problem().Added.back());
    EXPECT_TRUE(SameWholeTableau(Run, Reference)) << "after the added constraint";
    SolveToEnd(Run, Follow);
  }
}

}  // namespace
