/*
 * Builds small simplex tableaus by hand and checks the dual simplex step on them: which row
 * leaves, which listed nonbasic variable enters, and what the pivot leaves in the table and in the
 * basis lists. WithTableau turns literal rows into a TProblemState; FullTableauEnteringPosition
 * then picks a position for a given row, and FullTableauPivot changes the state in place using
 * that row and position. The remaining tests run tables of cases over tie-breaking, near-zero
 * entries and floating-point overflow.
 */
#include "solver/full_tableau_pivot.h"

#include "platform/errors.h"
#include "solver/pivot_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TTableau = std::vector<std::vector<double>>;  // rows 0..m, columns 0..n+m

// NF lists the nonbasic variables and NB the basic variable of each row. Both vectors count from 0
// while the state's arrays count from 1, so NF needs at least n entries and NB one for each row of
// Tab after row 0.
TProblemState WithTableau(const TTableau& Tab, int n, const std::vector<int>& NF,
                          const std::vector<int>& NB) {
  TProblemState S;
  S.VarCount = n;
  // Row 0 holds the costs, so four rows of Tab mean three constraints.
  S.ConCount = static_cast<int>(Tab.size()) - 1;
  S.DopAdded = true;
  for (size_t i = 0; i < Tab.size(); ++i) {
    for (size_t j = 0; j < Tab[i].size(); ++j) {
      S.Tab[i][j] = Tab[i][j];
    }
  }
  for (int k = 1; k <= n; ++k) {
    S.NF[k] = NF[k - 1];
  }
  for (int i = 1; i <= S.ConCount; ++i) {
    S.NB[i] = NB[i - 1];
  }
  return S;
}

TEST(FullTableauPivot, WorkedExampleReachesTheNewOptimum) {
  // Minimise x1 + x2 with x1 + 2 x2 >= 4, 3 x1 + x2 >= 6, at its optimum, with x1 <= 1 appended.
  TProblemState S = WithTableau({{-2.8, 0, 0, 0.4, 0.2, 0},
                                 {1.2, 0, 1, -0.6, 0.2, 0},
                                 {1.6, 1, 0, 0.2, -0.4, 0},
                                 {-0.6, 0, 0, -0.2, 0.4, 1}},
                                2, {4, 3}, {2, 1, 5});
  // Row 3 is the only one with a negative right-hand side, -0.6.
  const int r = PivotRow(S);
  ASSERT_EQ(r, 3);
  // x4 has 0.4 in row 3; x3 has -0.2 and the ratio 0.4 / 0.2 = 2.
  const int p = FullTableauEnteringPosition(S, r);
  ASSERT_EQ(p, 2);
  // Row 3 divided by -0.2 gives x3 = 3; the corner then goes from -2.8 to -2.8 - 0.4 * 3 = -4,
  // minus the new objective value.
  FullTableauPivot(S, r, p);
  const TTableau Expected{
      {-4, 0, 0, 0, 1, 2}, {3, 0, 1, 0, -1, -3}, {1, 1, 0, 0, 0, 1}, {3, 0, 0, 1, -2, -5}};
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 5; ++j) {
      EXPECT_NEAR(S.Tab[i][j], Expected[i][j], 1e-12) << "Tab[" << i << "][" << j << "]";
    }
  }
  // The entering x3 and the leaving x5 swap places: x5 takes position 2 of NF, x3 takes row 3 of
  // NB.
  EXPECT_EQ(std::vector<int>(S.NF + 1, S.NF + 3), (std::vector<int>{4, 5}));
  EXPECT_EQ(std::vector<int>(S.NB + 1, S.NB + 4), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(IsOptimal(S));
}

// Row 1 of a tableau with n = 2, m = 2 (variables 1..4), x1 and x2 basic.
struct TPositionCase {
  const char* Name;
  std::vector<int> NF;
  std::vector<double> RowEntries;    // Tab[1][1..4]
  std::vector<double> ReducedCosts;  // Tab[0][1..4]
  // Counts from 1 within NF, so it is not a variable number; 0 means that no variable can enter.
  int Position;
};

TEST(FullTableauEnteringPosition, ChoosesBySmallestRatioInListOrder) {
  const TPositionCase Cases[] = {
      {"equal ratios: the first listed wins", {4, 3}, {0, 0, -1, -2}, {0, 0, 1, 2}, 1},
      {"equal ratios, the other list order", {3, 4}, {0, 0, -1, -2}, {0, 0, 1, 2}, 1},
      {"a strictly smaller later ratio", {4, 3}, {0, 0, -1, -1}, {0, 0, 1, 2}, 2},
      {"a zero reduced cost ahead of a positive ratio", {4, 3}, {0, 0, -5, -1}, {0, 0, 0, 3}, 2},
      {"a zero entry never enters, even at zero cost", {4, 3}, {0, 0, -1, 0}, {0, 0, 3, 0}, 2},
      {"positive entries only", {4, 3}, {0, 0, 1, 2}, {0, 0, 0, 0}, 0},
      {"an entry of -1e-12 is no candidate", {4, 3}, {0, 0, -1, -1e-12}, {0, 0, 5, 0}, 2},
      {"basic variables are not scanned", {4, 3}, {-1, -1, 0, 0}, {0, 0, 0, 0}, 0},
      {"a ratio of exactly -1 stays ahead of a ratio of 0",
       {4, 3},
       {0, 0, -1, -1},
       {0, 0, 0, -1},
       1},
      {"a lone ratio of exactly -1 enters", {4, 3}, {0, 0, 0, -2}, {0, 0, 0, -2}, 1},
  };
  for (const TPositionCase& Case : Cases) {
    TTableau Tab(3, std::vector<double>(5, 0.0));
    // A negative right-hand side makes row 1 one that a dual step would pivot on; row 2 stays
    // zero.
    Tab[1][0] = -1.0;
    for (int v = 1; v <= 4; ++v) {
      Tab[0][v] = Case.ReducedCosts[v - 1];
      Tab[1][v] = Case.RowEntries[v - 1];
    }
    EXPECT_EQ(FullTableauEnteringPosition(WithTableau(Tab, 2, Case.NF, {1, 2}), 1), Case.Position)
        << Case.Name;
  }
}

// The stage at which the overflow is expected to surface.
enum class TRaisedBy { Nothing, EnteringTest, Pivot };

// n = 1, m = 2: x1 nonbasic, the slacks x2 and x3 basic; row 1 pivots on x1.
struct TOverflowCase {
  const char* Name;
  double Rhs;    // Tab[1][0]
  double Entry;  // Tab[1][1]
  double Cost;   // Tab[0][1]
  double Other;  // Tab[2][1], the factor of row 2
  TRaisedBy RaisedBy;
};

TEST(FullTableauPivot, RaisesAnOverflowInsteadOfLeavingAnInfinity) {
  // A double ends near 1.8e308. The ratio 1e300 / 2e-9 = 5e308 is beyond it, while in the last
  // case 1e8 * 1e300 = 1e308 still fits.
  const TOverflowCase Cases[] = {
      {"the ratio", -1.0, -2e-9, 1e300, 0.0, TRaisedBy::EnteringTest},
      {"the pivot row", -1e300, -2e-9, 0.0, 0.0, TRaisedBy::Pivot},
      {"another row", -1.0, -1e-8, 1.0, 1e301, TRaisedBy::Pivot},
      {"the cost row", -1e10, -2e-9, 1e299, 0.0, TRaisedBy::Pivot},
      {"large but finite", -1e300, -1.0, 1.0, 1e8, TRaisedBy::Nothing},
  };
  for (const TOverflowCase& Case : Cases) {
    TProblemState S = WithTableau(
        {{0.0, Case.Cost, 0.0, 0.0}, {Case.Rhs, Case.Entry, 1.0, 0.0}, {1.0, Case.Other, 0.0, 1.0}},
        1, {1}, {2, 3});
    // Stage names the call about to run, so after an exception it still tells which one threw; it
    // becomes Nothing only once both have returned.
    TRaisedBy Stage = TRaisedBy::EnteringTest;
    try {
      ASSERT_EQ(FullTableauEnteringPosition(S, 1), 1) << Case.Name;
      Stage = TRaisedBy::Pivot;
      FullTableauPivot(S, 1, 1);
      Stage = TRaisedBy::Nothing;
      EXPECT_DOUBLE_EQ(S.Tab[1][0], Case.Rhs / Case.Entry) << Case.Name;
      EXPECT_DOUBLE_EQ(S.Tab[2][0], 1.0 - Case.Other * (Case.Rhs / Case.Entry)) << Case.Name;
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), "Floating point overflow") << Case.Name;
    }
    EXPECT_EQ(Stage, Case.RaisedBy) << Case.Name;
  }
}

}  // namespace
