/*
 * Checks the revised simplex iteration against numbers worked by hand; B^-1, the right-hand sides
 * and row 0 are carried along, while a structural row is computed when it is needed. The shared
 * TProblemState passes through the calls in a fixed order: IsOptimal, PivotRow for the leaving
 * row, RevisedEnteringVariable, which fills that row's structural cells and returns the entering
 * number, then RevisedPivot, which updates the state. The tests first follow whole runs, then try
 * the ratio test on states set by hand, and last feed both calls numbers whose results overflow.
 */
#include "solver/revised_pivot.h"

#include "platform/errors.h"
#include "solver/pivot_row.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Absolute, which suits expected values no larger than 8 in size; thirds and fifths have no exact
// double, so plain equality could reject a correct result.
constexpr double Near = 1e-12;

// Minimise x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6.
TLinearProgram FirstExample() {
  // The flag true marks a >= row, which is stored negated: 3 x1 + x2 >= 6 becomes -3 x1 - x2 + x4
  // = -6, so a negative right-hand side means the row is violated.
  return {{1.0, 1.0}, {{{1.0, 2.0}, true, 4.0}, {{3.0, 1.0}, true, 6.0}}};
}

// Minimise 4 x1 + 5 x2 with 2 x1 + x2 >= 4 and 4 x1 + 3 x2 >= 6.
TLinearProgram SecondExample() {
  return {{4.0, 5.0}, {{{2.0, 1.0}, true, 4.0}, {{4.0, 3.0}, true, 6.0}}};
}

// What one iteration leaves, worked by hand; n = m = 2.
struct TExpectedStep {
  int Row;
  int Entering;
  std::vector<double> PivotRowEntries;  // Tab[r][1..n] after the entering test
  std::vector<int> NF;
  std::vector<int> NB;
  // Tab[0][0] holds -Z, so the optimum 2.8 of the first example shows as -2.8.
  std::vector<double> Rhs;  // Tab[0..m][0]
  std::vector<std::vector<double>> Inverse;
  // These are also the reduced costs of the slacks. In step 2 of the first example x4 has 1/3 here
  // and -1/3 in the pivot row, hence its ratio 1.
  std::vector<double> Multipliers;              // Tab[0][n+1..n+m]
  std::vector<double> ReducedCosts;             // Tab[0][1..n]
  std::vector<std::vector<double>> Structural;  // Tab[1..m][1..n]: only what the steps wrote
};

// Steps must lead right to the optimum: the test wants IsOptimal false before each step and true
// after the last.
struct TExampleCase {
  const char* Name;
  TLinearProgram Problem;
  std::vector<TExpectedStep> Steps;
};

// In the first run both entering variables are structural; the second ends with a slack entering,
// which takes its column from B^-1 and leaves the structural columns alone.
std::vector<TExampleCase> ExampleCases() {
  return {
      {"first example",
       FirstExample(),
       {
           // Row 2 is (-3, -1) with the slack basis; ratios 1/3 and 1.
           {2,
            1,
            {-3.0, -1.0},
            {4, 2},
            {3, 1},
            {-2.0, -2.0, 2.0},
            {{1.0, -1.0 / 3.0}, {0.0, -1.0 / 3.0}},
            {0.0, 1.0 / 3.0},
            {0.0, 2.0 / 3.0},
            {{-1.0, -2.0}, {-3.0, -1.0}}},
           // Row 1 is (1, -1/3) B: (0, -5/3); x2 has ratio 0.4, the slack x4 has 1.
           {1,
            2,
            {0.0, -5.0 / 3.0},
            {4, 3},
            {2, 1},
            {-2.8, 1.2, 1.6},
            {{-0.6, 0.2}, {0.2, -0.4}},
            {0.4, 0.2},
            {0.0, 0.0},
            {{0.0, -5.0 / 3.0}, {-3.0, 1.0 / 3.0}}},
       }},
      {"second example",
       SecondExample(),
       {
           // Row 2 is (-4, -3); ratios 1 and 5/3.
           {2,
            1,
            {-4.0, -3.0},
            {4, 2},
            {3, 1},
            {-6.0, -1.0, 1.5},
            {{1.0, -0.5}, {0.0, -0.25}},
            {0.0, 1.0},
            {0.0, 2.0},
            {{-2.0, -1.0}, {-4.0, -3.0}}},
           // Row 1 is (0, 0.5): no structural candidate; the slack x4 has entry
           // -0.5 and reduced cost 1, ratio 2. A slack's column is not written.
           {1,
            4,
            {0.0, 0.5},
            {3, 2},
            {4, 1},
            {-8.0, 2.0, 2.0},
            {{-2.0, 1.0}, {-0.5, 0.0}},
            {2.0, 0.0},
            {0.0, 3.0},
            {{0.0, 0.5}, {-4.0, -3.0}}},
       }},
  };
}

void ExpectStep(const TProblemState& S, const TExpectedStep& Step) {
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(S.NF[k], Step.NF[k - 1]) << "NF[" << k << "]";
    EXPECT_EQ(S.NB[k], Step.NB[k - 1]) << "NB[" << k << "]";
  }
  for (int i = 0; i <= 2; ++i) {
    EXPECT_NEAR(S.Tab[i][0], Step.Rhs[i], Near) << "Tab[" << i << "][0]";
  }
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(S.Tab[0][j], Step.ReducedCosts[j - 1], Near) << "reduced cost " << j;
    EXPECT_NEAR(S.Tab[0][2 + j], Step.Multipliers[j - 1], Near) << "multiplier " << j;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(S.Tab[i][2 + j], Step.Inverse[i - 1][j - 1], Near) << "inverse " << i << j;
      // Cells that a step does not write keep their old value. After step 2 of the first example
      // x1 is basic in row 2, where a full tableau would hold 1, yet Tab[2][1] is still -3;
      // Tab[2][2] is x2's new column entry, -1/3 * -1 = 1/3.
      EXPECT_NEAR(S.Tab[i][j], Step.Structural[i - 1][j - 1], Near)
          << "Tab[" << i << "][" << j << "]";
    }
  }
}

TEST(RevisedPivot, WorkedExamplesStepByStep) {
  for (const TExampleCase& Case : ExampleCases()) {
    TProblemState S;
    LoadProblem(Case.Problem, S);
    for (size_t Index = 0; Index < Case.Steps.size(); ++Index) {
      const TExpectedStep& Step = Case.Steps[Index];
      SCOPED_TRACE(std::string(Case.Name) + ", step " + std::to_string(Index + 1));
      ASSERT_FALSE(IsOptimal(S));
      const int r = PivotRow(S);
      // ASSERT, not EXPECT: after a wrong row or entering variable the later numbers of the run
      // would mean nothing.
      ASSERT_EQ(r, Step.Row);
      // Besides choosing, this call writes Tab[r][1..n], so the row can be compared only after it.
      ASSERT_EQ(RevisedEnteringVariable(S, r), Step.Entering);
      for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(S.Tab[r][j], Step.PivotRowEntries[j - 1], Near) << "row entry " << j;
      }
      RevisedPivot(S, r, Step.Entering);
      ExpectStep(S, Step);
    }
    EXPECT_TRUE(IsOptimal(S)) << Case.Name;
  }
}

struct TExchange {
  int Row;
  int Entering;
  int Position;  // of the entering variable in NF before the pivot
  std::vector<int> NF;
  std::vector<int> NB;
};

TEST(RevisedPivot, AStructuralVariableEnteringASecondTimeUsesItsOwnPosition) {
  // Minimise x1 + 3 x2 + 2 x3 with x3 >= 1, x1 + 2 x2 - x3 >= 4 and
  // -x2 - 2 x3 <= -3. x1 enters, leaves for x3 (taking x3's place in NF) and
  // enters again from position 3. The sequence was worked in exact fractions;
  // the optimum x = (3, 1, 1), Z = 8, by hand.
  const TLinearProgram Problem{{1.0, 3.0, 2.0},
                               {{{0.0, 0.0, 1.0}, true, 1.0},
                                {{1.0, 2.0, -1.0}, true, 4.0},
                                {{0.0, -1.0, -2.0}, false, -3.0}}};
  // A pivot swaps NF[Position] with NB[Row]. The first puts slack 5 at NF[1] and x1 at NB[2]; the
  // third puts x1 at NF[3]. In the fourth, x1 therefore enters from position 3, and code that took
  // a variable's number for its position would overwrite the 5 in NF[1] and leave x1 in both
  // lists.
  const TExchange Steps[] = {
      {2, 1, 1, {5, 2, 3}, {4, 1, 6}},
      {3, 2, 2, {5, 6, 3}, {4, 1, 2}},
      {2, 3, 3, {5, 6, 1}, {4, 3, 2}},
      {1, 1, 3, {5, 6, 4}, {1, 3, 2}},
  };
  TProblemState S;
  LoadProblem(Problem, S);
  for (const TExchange& Step : Steps) {
    SCOPED_TRACE("entering x" + std::to_string(Step.Entering));
    ASSERT_FALSE(IsOptimal(S));
    const int r = PivotRow(S);
    ASSERT_EQ(r, Step.Row);
    ASSERT_EQ(RevisedEnteringVariable(S, r), Step.Entering);
    // RevisedPivot is not told the position, it has to find it from the entering number.
    EXPECT_EQ(S.NF[Step.Position], Step.Entering);
    RevisedPivot(S, r, Step.Entering);
    EXPECT_EQ(std::vector<int>(S.NF + 1, S.NF + 4), Step.NF);
    EXPECT_EQ(std::vector<int>(S.NB + 1, S.NB + 4), Step.NB);
  }
  ASSERT_TRUE(IsOptimal(S));
  EXPECT_NEAR(S.Tab[0][0], -8.0, Near);
  // Entry 0 is padding, so that index v is the number of the variable.
  const std::vector<double> Expected{0.0, 3.0, 1.0, 1.0};
  const std::vector<double> X = BasicSolution(S);
  for (int v = 1; v <= 3; ++v) {
    EXPECT_NEAR(X[v], Expected[v], Near) << "x" << v;
  }
}

// A ratio test on its own: row r of the inverse basis, the entered rows, the
// reduced costs of every variable and the nonbasic list are given freely.
struct TEnteringCase {
  const char* Name;
  std::vector<std::vector<double>> Orig;  // m rows of n coefficients
  std::vector<double> InverseRow;         // Tab[r][n+1..n+m], r = 1
  std::vector<double> ReducedCosts;       // Tab[0][1..n+m]
  std::vector<int> NF;
  std::vector<double> RowEntries;  // Tab[1][1..n] expected after the test
  int Entering;
};

// The states are built without LoadProblem and need not belong to a real run. NB is not filled:
// here a variable counts as basic simply because NF does not list it.
TEST(RevisedEnteringVariable, ChoosesBySmallestRatioOverTheNonbasicVariables) {
  // A ratio is the reduced cost over the size of a negative entry, and 0 is returned when nothing
  // can enter. In the first case 1/2 and 2/4 tie and x1 wins although NF lists x2 first. The entry
  // -1e-12 has cost 0, so without a tolerance its ratio 0 would beat 100; -5e-10 is refused too,
  // while the overflow cases below need -2e-9 accepted. The ratio -1 cases would fail if -1 served
  // as the mark for "no candidate yet".
  const TEnteringCase Cases[] = {
      {"equal ratios: the smaller number wins, whatever the list order",
       {{-2.0, -4.0}, {5.0, 5.0}},
       {1.0, 0.0},
       {1.0, 2.0, 0.0, 0.0},
       {2, 1},
       {-2.0, -4.0},
       1},
      {"equal ratios: a structural variable before a slack; basic x1 is not scanned",
       {{1.0, 2.0}, {0.0, 0.0}},
       {-0.5, 0.0},
       {0.0, 2.0, 1.0, 0.0},
       {3, 2},
       {-0.5, -1.0},
       2},
      {"a slack with the smaller ratio",
       {{1.0, 2.0}, {0.0, 0.0}},
       {-0.5, 0.0},
       {0.0, 2.0, 0.5, 0.0},
       {3, 2},
       {-0.5, -1.0},
       3},
      {"a basic slack is not scanned",
       {{1.0, 1.0}, {0.0, 0.0}},
       {-1.0, 0.0},
       {3.0, 4.0, 0.0, 0.0},
       {1, 2},
       {-1.0, -1.0},
       1},
      {"a zero reduced cost enters ahead of positive ratios",
       {{-1.0, -2.0, -1.0}},
       {1.0},
       {5.0, 0.0, 1.0, 0.0},
       {1, 2, 3},
       {-1.0, -2.0, -1.0},
       2},
      {"zero and positive entries never enter",
       {{0.0, 3.0, -1.0}},
       {1.0},
       {0.0, 0.0, 4.0, 0.0},
       {1, 2, 3},
       {0.0, 3.0, -1.0},
       3},
      {"no negative entry", {{0.0, 2.0}}, {1.0}, {0.0, 0.0, 0.0}, {1, 2}, {0.0, 2.0}, 0},
      {"an entry of -1e-12 is no candidate",
       {{-1e-12, -1.0}},
       {1.0},
       {0.0, 100.0, 0.0},
       {1, 2},
       {-1e-12, -1.0},
       2},
      {"rounding residues only",
       {{-1e-12, -5e-10}},
       {1.0},
       {0.0, 0.0, 0.0},
       {1, 2},
       {-1e-12, -5e-10},
       0},
      {"a ratio of exactly -1 stays ahead of a ratio of 0",
       {{-1.0, -2.0}},
       {1.0},
       {-1.0, 0.0, 0.0},
       {1, 2},
       {-1.0, -2.0},
       1},
      {"a lone ratio of exactly -1 enters",
       {{-2.0, 1.0}},
       {1.0},
       {-2.0, 0.0, 0.0},
       {1, 2},
       {-2.0, 1.0},
       1},
      {"the row is the inverse row times the entered rows",
       {{-1.0, -2.0}, {-3.0, -1.0}},
       {1.0, -1.0 / 3.0},
       {1.0, 2.0 / 3.0, 0.0, 1.0 / 3.0},
       {4, 2},
       {0.0, -5.0 / 3.0},
       2},
  };
  for (const TEnteringCase& Case : Cases) {
    TProblemState S;
    S.VarCount = static_cast<int>(Case.NF.size());
    S.ConCount = static_cast<int>(Case.Orig.size());
    const int n = S.VarCount;
    for (int k = 1; k <= S.ConCount; ++k) {
      S.Tab[1][n + k] = Case.InverseRow[k - 1];
      for (int j = 1; j <= n; ++j) {
        S.Orig[k][j] = Case.Orig[k - 1][j - 1];
      }
    }
    // One list serves both kinds of variable, since slack n + k has its reduced cost in
    // Tab[0][n+k].
    for (int v = 1; v <= n + S.ConCount; ++v) {
      S.Tab[0][v] = Case.ReducedCosts[v - 1];
    }
    for (int k = 1; k <= n; ++k) {
      S.NF[k] = Case.NF[k - 1];
    }
    EXPECT_EQ(RevisedEnteringVariable(S, 1), Case.Entering) << Case.Name;
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(S.Tab[1][j], Case.RowEntries[j - 1], Near) << Case.Name << ", entry " << j;
    }
  }
}

enum class TRaisedBy { Nothing, EnteringTest, Pivot };

// One row, one structural variable x1 nonbasic and its slack x2 basic:
// Tab[1][0] = Rhs, B^-1 = (Inverse), Orig[1][1] = Entry, c1 = Cost.
struct TOverflowCase {
  const char* Name;
  double Rhs;
  double Inverse;
  double Entry;
  double Cost;
  TRaisedBy RaisedBy;
};

TEST(RevisedPivot, RaisesAnOverflowInsteadOfLeavingAnInfinity) {
  // The doubles end near 1.8e308. The row entry is 1e10 * -1e300; the ratio is 1e300 / 2e-9 =
  // 5e308, and so is the new right-hand side in the third case. For -Z alone the ratio 5e307 and
  // x1 = 5e18 are finite, but their costs multiply to 5e317. In the inverse case the pivot is
  // about -2e-9, and 2e301 over it overflows.
  const TOverflowCase Cases[] = {
      {"the row entry", -1.0, 1e10, -1e300, 1.0, TRaisedBy::EnteringTest},
      {"the ratio", -1.0, 1.0, -2e-9, 1e300, TRaisedBy::EnteringTest},
      {"the right-hand side", -1e300, 1.0, -2e-9, 0.0, TRaisedBy::Pivot},
      {"-Z alone", -1e10, 1.0, -2e-9, 1e299, TRaisedBy::Pivot},
      {"the inverse basis", -1.0, 2e301, -1e-310, 0.0, TRaisedBy::Pivot},
      {"large but finite", -1e300, 1.0, -1.0, 1.0, TRaisedBy::Nothing},
  };
  for (const TOverflowCase& Case : Cases) {
    TProblemState S;
    LoadProblem({{Case.Cost}, {{{Case.Entry}, false, Case.Rhs}}}, S);
    // With n = 1 the slack column 2 is the whole of B^-1; loading made it 1, so the case's value
    // has to be set afterwards.
    S.Tab[1][2] = Case.Inverse;
    // Stage moves on only after a call has returned, so when one throws it still names that call.
    TRaisedBy Stage = TRaisedBy::EnteringTest;
    try {
      ASSERT_EQ(RevisedEnteringVariable(S, 1), 1) << Case.Name;
      Stage = TRaisedBy::Pivot;
      RevisedPivot(S, 1, 1);
      Stage = TRaisedBy::Nothing;
      EXPECT_DOUBLE_EQ(S.Tab[1][0], Case.Rhs / (Case.Inverse * Case.Entry)) << Case.Name;
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), "Floating point overflow") << Case.Name;
    }
    EXPECT_EQ(Stage, Case.RaisedBy) << Case.Name;
  }
}

}  // namespace
