/*
 * Checks when a table counts as optimal and which row is chosen to pivot on, using states that
 * hold nothing but right-hand sides. Both tests walk a list of named cases, build a state from
 * each and compare the answer.
 */
#include "solver/pivot_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A state whose right-hand sides are Rhs; rows beyond it hold a stale, more
// negative value that no loop bounded by m may see.
TProblemState WithRightHandSides(const std::vector<double>& Rhs) {
  TProblemState S;
  S.VarCount = 2;
  S.ConCount = static_cast<int>(Rhs.size());
  // Fills the whole column first, so the real values must be written afterwards. Rhs may hold at
  // most MaxConstraints values.
  for (int i = 1; i <= MaxConstraints; ++i) {
    S.Tab[i][0] = -1000.0;
  }
  for (int i = 1; i <= S.ConCount; ++i) {
    // Table rows count from 1 and the vector from 0: {-4, -6} goes into rows 1 and 2.
    S.Tab[i][0] = Rhs[i - 1];
  }
  return S;
}

struct TOptimalCase {
  const char* Name;
  std::vector<double> Rhs;
  bool Optimal;
};

TEST(IsOptimal, HoldsExactlyWhenNoRightHandSideIsBelowTheTolerance) {
  // The limit is inclusive: -1e-9 still passes, -2e-9 does not.
  const TOptimalCase Cases[] = {
      {"no rows", {}, true},
      {"all positive", {1.0, 2.5}, true},
      {"a zero", {0.0, 3.0}, true},
      {"a rounding residue", {-1e-12, 5.0}, true},
      {"at the tolerance", {4.0, -1e-9}, true},
      {"just below the tolerance", {4.0, -2e-9}, false},
      {"a negative last row", {3.0, 7.0, -0.5}, false},
      {"all negative", {-4.0, -6.0}, false},
  };
  for (const TOptimalCase& Case : Cases) {
    EXPECT_EQ(IsOptimal(WithRightHandSides(Case.Rhs)), Case.Optimal) << Case.Name;
  }
}

struct TPivotRowCase {
  const char* Name;
  std::vector<double> Rhs;
  int Row;
};

TEST(PivotRow, IsTheFirstRowWithTheSmallestRightHandSide) {
  // Every case has a negative value, as a pivot row is sought when the state is not optimal.
  const TPivotRowCase Cases[] = {
      {"the more negative second row", {-4.0, -6.0}, 2},
      {"a tie keeps the first", {-6.0, -6.0}, 1},
      {"the more negative first row", {-6.0, -4.0}, 1},
      {"a tie in the middle", {5.0, -1.0, -3.0, -3.0, -2.0}, 3},
      {"the smallest of several", {-0.5, 2.0, -7.25, -7.0}, 3},
      {"one row", {-2.0}, 1},
  };
  for (const TPivotRowCase& Case : Cases) {
    EXPECT_EQ(PivotRow(WithRightHandSides(Case.Rhs)), Case.Row) << Case.Name;
  }
}

}  // namespace
