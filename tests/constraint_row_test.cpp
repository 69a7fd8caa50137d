#include "additional/constraint_row.h"

#include "platform/errors.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double Near = 1e-12;

using TRowValues = std::vector<double>;  // columns 0..n+m of one tableau row

// Minimise x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6: optimal after two
// revised steps at x = (1.6, 1.2), both structural variables basic.
TLinearProgram BothBasicProblem() {
  return {{1.0, 1.0}, {{{1.0, 2.0}, true, 4.0}, {{3.0, 1.0}, true, 6.0}}};
}

// Minimise x1 + 2 x2 with x1 + x2 >= 4 and x1 + x2 >= 3: optimal after one
// revised step at x1 = 4 with x2 nonbasic.
TLinearProgram NonbasicProblem() {
  return {{1.0, 2.0}, {{{1.0, 1.0}, true, 4.0}, {{1.0, 1.0}, true, 3.0}}};
}

TProblemState SolvedState(const TLinearProgram& Problem) {
  TProblemState S;
  LoadProblem(Problem, S);
  EXPECT_EQ(SolveToEnd(S), TRunOutcome::Optimal);
  return S;
}

// Appends the row to the state and to the problem, as the window does.
void Append(TProblemState& S, TLinearProgram& Problem, const TLinearProgram::TRow& Row) {
  AppendConstraintRow(S, Row.Coefficients, Row.Rhs);
  Problem.Rows.push_back(Row);
}

void ExpectRow(const TProblemState& S, int i, const TRowValues& Expected) {
  for (size_t j = 0; j < Expected.size(); ++j) {
    EXPECT_NEAR(S.Tab[i][j], Expected[j], Near) << "Tab[" << i << "][" << j << "]";
  }
}

void ExpectSolution(const TProblemState& S, const std::vector<double>& X, double Z) {
  const std::vector<double> Basic = BasicSolution(S);
  for (size_t j = 0; j < X.size(); ++j) {
    EXPECT_NEAR(Basic[j + 1], X[j], Near) << "x" << j + 1;
  }
  EXPECT_NEAR(-S.Tab[0][0], Z, Near);
}

// GLPK finds the same optimum for the whole problem, appended rows included.
void ExpectGlpkOptimum(const TProblemState& S, const TLinearProgram& Problem) {
  const TLpResult Oracle = SolveWithGlpk(Problem);
  ASSERT_EQ(Oracle.Status, TLpStatus::Optimal);
  EXPECT_NEAR(-S.Tab[0][0], Oracle.Z, 1e-9);
}

// Every variable 1..n+m listed once in NF[1..n] and NB[1..m] together.
void ExpectPartition(const TProblemState& S) {
  std::vector<int> Seen(S.VarCount + S.ConCount + 1, 0);
  for (int k = 1; k <= S.VarCount; ++k) {
    ++Seen.at(S.NF[k]);
  }
  for (int i = 1; i <= S.ConCount; ++i) {
    ++Seen.at(S.NB[i]);
  }
  for (size_t v = 1; v < Seen.size(); ++v) {
    EXPECT_EQ(Seen[v], 1) << "variable " << v;
  }
}

TEST(AppendConstraintRow, WorkedExampleRewritesTheRowAndLeavesTheRestAlone) {
  TLinearProgram Problem = BothBasicProblem();
  TProblemState S = SolvedState(Problem);
  ASSERT_EQ(std::vector<int>(S.NB + 1, S.NB + 3), (std::vector<int>{2, 1}));
  ASSERT_EQ(std::vector<int>(S.NF + 1, S.NF + 3), (std::vector<int>{4, 3}));
  // A former run's numbers where the new row and column go.
  for (int i = 0; i <= 3; ++i) {
    S.Tab[i][5] = 7.0;
    S.Tab[3][i] = 7.0;
  }
  const TProblemState Before = S;

  Append(S, Problem, {{1.0, 0.0}, false, 1.0});

  // x1 is basic in row 2: [1, 0, 0, 0 | 1] minus row 2. The cells show 15
  // digits, so -0.6, -0.2 and 0.4 come out as the doubles of those texts.
  const TRowValues NewRow{-0.6, 0.0, 0.0, -0.2, 0.4, 1.0};
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(S.Tab[3][j], NewRow[j]) << "Tab[3][" << j << "]";
  }
  EXPECT_EQ(S.ConCount, 3);
  EXPECT_TRUE(S.DopAdded);
  EXPECT_EQ(std::vector<int>(S.NB + 1, S.NB + 4), (std::vector<int>{2, 1, 5}));
  ExpectPartition(S);
  // Unit columns for the basic x2 (row 1) and x1 (row 2); the new slack column.
  ExpectRow(S, 1, {Before.Tab[1][0], 0.0, 1.0});
  ExpectRow(S, 2, {Before.Tab[2][0], 1.0, 0.0});
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(S.Tab[i][5], 0.0) << "x5, row " << i;
  }
  // The cost row, the right-hand sides and the old slack columns are kept.
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 4; ++j) {
      if (i == 0 || j == 0 || j > 2) {
        EXPECT_EQ(S.Tab[i][j], Before.Tab[i][j]) << "Tab[" << i << "][" << j << "]";
      }
    }
  }
  EXPECT_EQ(std::vector<int>(S.NF + 1, S.NF + 3), (std::vector<int>{4, 3}));
  for (int i = 0; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      EXPECT_EQ(S.Orig[i][j], Before.Orig[i][j]);
    }
  }
}

TEST(AppendConstraintRow, WorkedExampleGoesOnByOneFullTableauStep) {
  TLinearProgram Problem = BothBasicProblem();
  TProblemState S = SolvedState(Problem);
  Append(S, Problem, {{1.0, 0.0}, false, 1.0});
  int Pivots = 0;
  ASSERT_EQ(SolveToEnd(S, [&](const TProblemState&) { ++Pivots; }), TRunOutcome::Optimal);
  EXPECT_EQ(Pivots, 1);
  ExpectRow(S, 0, {-4, 0, 0, 0, 1, 2});
  ExpectRow(S, 1, {3, 0, 1, 0, -1, -3});
  ExpectRow(S, 2, {1, 1, 0, 0, 0, 1});
  ExpectRow(S, 3, {3, 0, 0, 1, -2, -5});
  EXPECT_EQ(std::vector<int>(S.NB + 1, S.NB + 4), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(std::vector<int>(S.NF + 1, S.NF + 3), (std::vector<int>{4, 5}));
  ExpectSolution(S, {1.0, 3.0}, 4.0);
}

TEST(AppendConstraintRow, EveryStructuralVariableBasicLeavesNoStructuralCoefficient) {
  // x1 + x2 <= 3 less row 2 (x1) and row 1 (x2); each entry through its text:
  // 3 - 1.6 = 1.4, then 1.4 - 1.2 = 0.2 exactly as the cells show it. x2's
  // coefficient has more digits than a cell shows: after x1's elimination it
  // reads 1, and x2's elimination takes that value, so x2's entry is exactly 0.
  TLinearProgram Problem = BothBasicProblem();
  TProblemState S = SolvedState(Problem);
  Append(S, Problem, {{1.0, 1.0000000000000004}, false, 3.0});
  const TRowValues NewRow{0.2, 0.0, 0.0, 0.4, 0.2, 1.0};
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(S.Tab[3][j], NewRow[j]) << "Tab[3][" << j << "]";
  }
  // x1 + x2 = 2.8 meets it: still optimal.
  ASSERT_EQ(SolveToEnd(S), TRunOutcome::Optimal);
  ExpectSolution(S, {1.6, 1.2}, 2.8);
}

TEST(AppendConstraintRow, EveryStructuralVariableNonbasicKeepsTheRowAsGiven) {
  // Optimal at the start: the inverse basis is the identity, and the block
  // Tab[1..m][1..n] holds stale values the columns must not be taken from.
  TLinearProgram Problem{{2.0, 3.0}, {{{1.0, 1.0}, false, 4.0}, {{2.0, -1.0}, false, 3.0}}};
  TProblemState S;
  LoadProblem(Problem, S);
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      S.Tab[i][j] = 99.0;
    }
  }
  const double Coefficient = 0.1234567890123456789;  // more digits than a cell shows
  Append(S, Problem, {{Coefficient, -2.5}, false, 1.75});
  const TRowValues NewRow{1.75, Coefficient, -2.5, 0.0, 0.0, 1.0};
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(S.Tab[3][j], NewRow[j]) << "Tab[3][" << j << "]";
  }
  ExpectRow(S, 1, {4.0, 1.0, 1.0, 1.0, 0.0, 0.0});
  ExpectRow(S, 2, {3.0, 2.0, -1.0, 0.0, 1.0, 0.0});
  EXPECT_EQ(std::vector<int>(S.NB + 1, S.NB + 4), (std::vector<int>{3, 4, 5}));
  ExpectPartition(S);
}

TEST(AppendConstraintRow, ANonbasicStructuralColumnIsItsColumnInTheCurrentBasis) {
  TLinearProgram Problem = NonbasicProblem();
  TProblemState S = SolvedState(Problem);
  ASSERT_EQ(std::vector<int>(S.NF + 1, S.NF + 3), (std::vector<int>{3, 2}));
  ExpectSolution(S, {4.0, 0.0}, 4.0);

  // B^-1 A_2 = (1, 0); less row 1 the new row x1 <= 1 is -3 | 0, -1, 1, 0.
  Append(S, Problem, {{1.0, 0.0}, false, 1.0});
  ExpectRow(S, 1, {4.0, 1.0, 1.0, -1.0, 0.0, 0.0});
  ExpectRow(S, 2, {1.0, 0.0, 0.0, -1.0, 1.0, 0.0});
  ExpectRow(S, 3, {-3.0, 0.0, -1.0, 1.0, 0.0, 1.0});

  // x2 enters with ratio 1: x = (1, 3), Z = 7, as GLPK finds.
  ASSERT_EQ(SolveToEnd(S), TRunOutcome::Optimal);
  ExpectSolution(S, {1.0, 3.0}, 7.0);
  ExpectGlpkOptimum(S, Problem);
}

TEST(AppendConstraintRow, AfterAnAddedConstraintTheTableauColumnsAreKept) {
  // x1 + x2 <= 10 holds at the optimum x1 = 4 (its slack x5 is 6). In the
  // full tableau x2's column is (1, 0, 0); B^-1 A_2 from Orig, which has no
  // row 3, would give -1 in row 3 and a wrong x5 after the next pivot.
  TLinearProgram Problem = NonbasicProblem();
  TProblemState S = SolvedState(Problem);
  Append(S, Problem, {{1.0, 1.0}, false, 10.0});
  ExpectRow(S, 3, {6.0, 0.0, 0.0, 1.0, 0.0, 1.0});
  ASSERT_EQ(SolveToEnd(S), TRunOutcome::Optimal);

  Append(S, Problem, {{1.0, 0.0}, false, 1.0});
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(S.Tab[i][2], i == 1 ? 1.0 : 0.0) << "x2, row " << i;
  }
  ExpectRow(S, 4, {-3.0, 0.0, -1.0, 1.0, 0.0, 0.0, 1.0});
  EXPECT_EQ(S.NB[4], 6);
  ExpectPartition(S);

  ASSERT_EQ(SolveToEnd(S), TRunOutcome::Optimal);
  ExpectSolution(S, {1.0, 3.0, 0.0, 1.0, 6.0, 0.0}, 7.0);
  ExpectGlpkOptimum(S, Problem);
}

TEST(AppendConstraintRow, ASecondConstraintCanLeaveNoFeasibleSolution) {
  // With x1 <= 1, 3 x1 + x2 >= 6 asks x2 >= 3, which x2 <= 2 forbids. Less
  // row 1 (x2), the row is -1 | 0, 0, 0, 1, 3, 1: no entry can enter.
  TLinearProgram Problem = BothBasicProblem();
  TProblemState S = SolvedState(Problem);
  Append(S, Problem, {{1.0, 0.0}, false, 1.0});
  ASSERT_EQ(SolveToEnd(S), TRunOutcome::Optimal);
  Append(S, Problem, {{0.0, 1.0}, false, 2.0});
  const TRowValues NewRow{-1.0, 0.0, 0.0, 0.0, 1.0, 3.0, 1.0};
  for (int j = 0; j <= 6; ++j) {
    EXPECT_EQ(S.Tab[4][j], NewRow[j]) << "Tab[4][" << j << "]";
  }
  EXPECT_EQ(SolveToEnd(S), TRunOutcome::Infeasible);
  EXPECT_EQ(SolveWithGlpk(Problem).Status, TLpStatus::Infeasible);
}

void ExpectOverflow(TProblemState& S, const std::vector<double>& Coefficients) {
  try {
    AppendConstraintRow(S, Coefficients, 1.0);
    ADD_FAILURE() << "no error";
  } catch (const EMathError& Error) {
    EXPECT_EQ(Error.Message(), "Floating point overflow");
  }
}

TEST(AppendConstraintRow, AnOverflowRaises) {
  {
    SCOPED_TRACE("in the new row: 1.7e308 times x1's right-hand side 1.6");
    TProblemState S = SolvedState(BothBasicProblem());
    ExpectOverflow(S, {1.7e308, 0.0});
  }
  {
    SCOPED_TRACE("in a column of the current basis: 1e300 in B^-1 times 1e10 in A");
    TProblemState S;
    LoadProblem({{1.0, 1.0}, {{{1e10, 1.0}, false, 1.0}, {{1.0, 1.0}, false, 1.0}}}, S);
    S.Tab[1][3] = 1e300;
    ExpectOverflow(S, {1.0, 1.0});
  }
}

}  // namespace
