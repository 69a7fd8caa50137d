// A constraint added after an optimum: rewritten exactly in the current basis.
#include "method/exact_run.h"
#include "method/same_constraint.h"
#include "platform/errors.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Minimise x1 + 2 x2 with x1 + x2 >= 4 and x1 + x2 >= 3: optimal after one
// revised step at x1 = 4 with x2 nonbasic.
TExactProblem NonbasicProblem() {
  return Lp({"1", "2"}, {Row({"1", "1"}, ">=", "4"), Row({"1", "1"}, ">=", "3")});
}

// Row i of the tableau over columns 0..n+m, exactly and as its doubles.
void ExpectRow(const TExactRun& Run, int i, std::vector<const char*> Expected) {
  for (std::size_t j = 0; j < Expected.size(); ++j) {
    const TRational Value = Q(Expected[j]);
    EXPECT_EQ(Run.Tableau().Value(i, static_cast<int>(j)), Value)
        << "Tab[" << i << "][" << j << "]";
    EXPECT_EQ(Run.Tableau().Nearest(i, static_cast<int>(j)), NearestDouble(Value))
        << "the double of Tab[" << i << "][" << j << "]";
  }
}

std::vector<int> NfList(const TExactRun& Run) {
  std::vector<int> List;
  for (int k = 1; k <= Run.VarCount(); ++k) {
    List.push_back(Run.Tableau().NF(k));
  }
  return List;
}

std::vector<int> NbList(const TExactRun& Run) {
  std::vector<int> List;
  for (int i = 1; i <= Run.ConCount(); ++i) {
    List.push_back(Run.Tableau().NB(i));
  }
  return List;
}

void ExpectSolution(const TExactRun& Run, std::vector<const char*> X, const char* Z) {
  const std::vector<TRational> Basic = BasicSolution(Run);
  for (std::size_t j = 0; j < X.size(); ++j) {
    EXPECT_EQ(Basic[j + 1], Q(X[j])) << "x" << j + 1;
  }
  EXPECT_EQ(Objective(Run), Q(Z));
}

// GLPK finds the same optimum for the whole problem, added rows included.
void ExpectGlpkOptimum(const TExactRun& Run) {
  const TLpResult Oracle = SolveWithGlpk(Run.Problem());
  ASSERT_EQ(Oracle.Status, TLpStatus::Optimal);
  EXPECT_NEAR(NearestDouble(Objective(Run)), Oracle.Z, 1e-9);
}

TEST(AddedRow, WorkedExampleRewritesTheRowAndLeavesTheRestAlone) {
  TExactRun Run = Solved(TypicalProblem());
  ASSERT_EQ(NbList(Run), (std::vector<int>{2, 1}));
  ASSERT_EQ(NfList(Run), (std::vector<int>{4, 3}));
  const TExactRun Before = Run;

  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));

  // x1 is basic in row 2: [1, 0, 0, 0 | 1] minus row 2, exactly.
  ExpectRow(Run, 3, {"-3/5", "0", "0", "-1/5", "2/5", "1"});
  EXPECT_EQ(Run.ConCount(), 3);
  EXPECT_TRUE(Run.Tableau().Full());
  EXPECT_EQ(NbList(Run), (std::vector<int>{2, 1, 5}));
  EXPECT_EQ(NfList(Run), (std::vector<int>{4, 3}));
  // Unit columns for the basic x2 (row 1) and x1 (row 2); the new slack column.
  ExpectRow(Run, 1, {"6/5", "0", "1", "-3/5", "1/5", "0"});
  ExpectRow(Run, 2, {"8/5", "1", "0", "1/5", "-2/5", "0"});
  // The cost row, the right-hand sides and the old slack columns are kept.
  ExpectRow(Run, 0, {"-14/5", "0", "0", "2/5", "1/5", "0"});
  for (int i = 0; i <= 2; ++i) {
    for (int j : {0, 3, 4}) {
      EXPECT_EQ(Run.Tableau().Value(i, j), Before.Tableau().Value(i, j));
    }
  }
  ASSERT_EQ(Run.Problem().Added.size(), 1u);
  EXPECT_EQ(Run.Problem().Added[0].Coefficients, Values({"1", "0"}));
}

TEST(AddedRow, WorkedExampleGoesOnByOneFullTableauStep) {
  TExactRun Run = Solved(TypicalProblem());
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  int Pivots = 0;
  ASSERT_EQ(SolveToEnd(Run, [&](const TExactRun&, const TStepRecord&) { ++Pivots; }),
            TStepOutcome::Optimal);
  EXPECT_EQ(Pivots, 1);
  ExpectRow(Run, 0, {"-4", "0", "0", "0", "1", "2"});
  ExpectRow(Run, 1, {"3", "0", "1", "0", "-1", "-3"});
  ExpectRow(Run, 2, {"1", "1", "0", "0", "0", "1"});
  ExpectRow(Run, 3, {"3", "0", "0", "1", "-2", "-5"});
  EXPECT_EQ(NbList(Run), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(NfList(Run), (std::vector<int>{4, 5}));
  ExpectSolution(Run, {"1", "3"}, "4");
}

TEST(AddedRow, EveryStructuralVariableBasicLeavesNoStructuralCoefficient) {
  // x1 + 1.0000000000000004 x2 <= 3 less row 2 (x1) and 1.0000000000000004
  // times row 1 (x2), exactly: no digit is lost to the 15 a cell shows.
  TExactRun Run = Solved(TypicalProblem());
  Run.AddConstraint(Row({"1", "1.0000000000000004"}, "<=", "3"));
  ExpectRow(Run, 3,
            {"0.19999999999999952", "0", "0", "0.40000000000000024", "0.19999999999999992", "1"});
  // x1 + x2 = 2.8 and a little more meets it: still optimal.
  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  ExpectSolution(Run, {"1.6", "1.2"}, "2.8");
}

TEST(AddedRow, EveryStructuralVariableNonbasicKeepsTheRowAsTyped) {
  // Optimal at the start: the inverse basis is the identity, and the block
  // of structural columns is the entered rows.
  TExactRun Run = Loaded(Lp({"2", "3"}, {Row({"1", "1"}, "<=", "4"), Row({"2", "-1"}, "<=", "3")}));
  ASSERT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
  Run.AddConstraint(Row({"0.1234567890123456789", "-2.5"}, "<=", "1.75"));
  ExpectRow(Run, 3, {"1.75", "0.1234567890123456789", "-2.5", "0", "0", "1"});
  ExpectRow(Run, 1, {"4", "1", "1", "1", "0", "0"});
  ExpectRow(Run, 2, {"3", "2", "-1", "0", "1", "0"});
  EXPECT_EQ(NbList(Run), (std::vector<int>{3, 4, 5}));
}

TEST(AddedRow, ANonbasicStructuralColumnIsItsColumnInTheCurrentBasis) {
  TExactRun Run = Solved(NonbasicProblem());
  ASSERT_EQ(NfList(Run), (std::vector<int>{3, 2}));
  ExpectSolution(Run, {"4", "0"}, "4");

  // B^-1 A_2 = (1, 0); less row 1 the new row x1 <= 1 is -3 | 0, -1, 1, 0.
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  ExpectRow(Run, 1, {"4", "1", "1", "-1", "0", "0"});
  ExpectRow(Run, 2, {"1", "0", "0", "-1", "1", "0"});
  ExpectRow(Run, 3, {"-3", "0", "-1", "1", "0", "1"});

  // x2 enters with ratio 1: x = (1, 3), Z = 7, as GLPK finds.
  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  ExpectSolution(Run, {"1", "3"}, "7");
  ExpectGlpkOptimum(Run);
}

TEST(AddedRow, AfterAnAddedConstraintTheTableauColumnsAreKept) {
  // x1 + x2 <= 10 holds at the optimum x1 = 4 (its slack x5 is 6); the next
  // constraint is rewritten with the full tableau's columns, row 3 included.
  TExactRun Run = Solved(NonbasicProblem());
  Run.AddConstraint(Row({"1", "1"}, "<=", "10"));
  ExpectRow(Run, 3, {"6", "0", "0", "1", "0", "1"});
  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);

  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Run.Tableau().Value(i, 2), i == 1 ? 1 : 0) << "x2, row " << i;
  }
  ExpectRow(Run, 4, {"-3", "0", "-1", "1", "0", "0", "1"});
  EXPECT_EQ(Run.Tableau().NB(4), 6);

  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  ExpectSolution(Run, {"1", "3", "0", "1", "6", "0"}, "7");
  EXPECT_TRUE(ProvesOptimum(Run));
  ExpectGlpkOptimum(Run);
}

TEST(AddedRow, ASecondConstraintCanLeaveNoFeasibleSolution) {
  // With x1 <= 1, 3 x1 + x2 >= 6 asks x2 >= 3, which x2 <= 2 forbids. Less
  // row 1 (x2), the row is -1 | 0, 0, 0, 1, 3, 1: no entry can enter.
  TExactRun Run = Solved(TypicalProblem());
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  Run.AddConstraint(Row({"0", "1"}, "<=", "2"));
  ExpectRow(Run, 4, {"-1", "0", "0", "0", "1", "3", "1"});
  EXPECT_EQ(SolveToEnd(Run), TStepOutcome::NoFeasibleSolution);
  EXPECT_TRUE(ProvesNoFeasibleSolution(Run, Run.PlanStep()));
  EXPECT_EQ(SolveWithGlpk(Run.Problem()).Status, TLpStatus::Infeasible);
}

TEST(AddedRow, AGreaterEqualConstraintIsStoredNegated) {
  TExactRun Run = Solved(TypicalProblem());
  Run.AddConstraint(Row({"-1", "0"}, ">=", "-1"));
  ExpectRow(Run, 3, {"-3/5", "0", "0", "-1/5", "2/5", "1"});
}

TEST(AddedRow, AnOverflowRaisesTheMathError) {
  {
    SCOPED_TRACE("in the new row: 1.7E308 times x1's right-hand side 1.6");
    TExactRun Run = Solved(TypicalProblem());
    try {
      Run.AddConstraint(Row({"1.7E308", "0"}, "<=", "1"));
      ADD_FAILURE() << "no error";
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), "Floating point overflow");
    }
  }
  {
    SCOPED_TRACE("in a column of the current basis: 1E10 / 1E-300");
    // x1 enters row 1 on the entry 1E-300 (its ratio is 0); x2's true column
    // then has 1E10 / 1E-300 in row 1, which the revised steps never showed.
    TExactRun Run = Loaded(
        Lp({"0", "1"}, {Row({"1E-300", "1E10"}, ">=", "1"), Row({"1", "1"}, "<=", "2E300")}));
    ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
    try {
      Run.AddConstraint(Row({"1", "1"}, "<=", "1"));
      ADD_FAILURE() << "no error";
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), "Floating point overflow");
    }
  }
}

// The same constraint is a positive multiple of the other in "<=" form, a
// ">=" row as typed being the "<=" row negated; RepeatedRow names its row.
TEST(AddedRow, TheSameConstraintIsAPositiveMultipleInLessEqualForm) {
  const struct {
    TExactRow A, B;
    bool Same;
  } Cases[] = {
      {Row({"1", "0"}, "<=", "1"), Row({"1", "0"}, "<=", "1"), true},
      {Row({"1", "0"}, "<=", "1"), Row({"2", "0"}, "<=", "2"), true},
      {Row({"1", "2"}, ">=", "4"), Row({"-1", "-2"}, "<=", "-4"), true},
      {Row({"1/3", "1"}, "<=", "2"), Row({"1", "3"}, "<=", "6"), true},
      {Row({"1", "0"}, "<=", "1"), Row({"-1", "0"}, "<=", "-1"), false},
      {Row({"1", "0"}, "<=", "1"), Row({"1", "0"}, ">=", "1"), false},
      {Row({"1", "0"}, "<=", "1"), Row({"1", "0"}, "<=", "2"), false},
      {Row({"1", "0"}, "<=", "1"), Row({"1", "1"}, "<=", "1"), false},
      {Row({"1", "1"}, "<=", "0"), Row({"2", "2"}, "<=", "0"), true},
      {Row({"0", "0"}, "<=", "0"), Row({"0", "0"}, "<=", "0"), false},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(SameConstraint(Case.A, Case.B), Case.Same);
    EXPECT_EQ(SameConstraint(Case.B, Case.A), Case.Same);
  }
  TExactProblem Problem = NonbasicProblem();
  Problem.Added.push_back(Row({"1", "0"}, "<=", "3"));
  EXPECT_EQ(RepeatedRow(Problem, Row({"-2", "-2"}, "<=", "-6")), 2);
  EXPECT_EQ(RepeatedRow(Problem, Row({"3", "0"}, "<=", "9")), 3);
  EXPECT_EQ(RepeatedRow(Problem, Row({"1", "0"}, "<=", "4")), 0);
}

}  // namespace
