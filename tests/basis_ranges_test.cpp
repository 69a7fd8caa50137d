// The dual solution and the ranges of the optimal basis, worked by hand for
// the typical problem, for it with x1 <= 1 added (the full tableau), and for
// a degenerate optimum with a "<=" row and a nonbasic structural variable;
// and neither before an optimum.
#include "method/basis_ranges.h"
#include "method/dual_solution.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An end as "3", "-oo" or "+oo", and its variable (0 at an unbounded end).
std::string EndText(const TExtendedValue& Value) {
  if (Value.Infinity != 0) {
    return Value.Infinity < 0 ? "-oo" : "+oo";
  }
  return Value.Value.get_str();
}

struct TCostExpected {
  bool Basic;
  const char* Low;
  int LowEntering;
  const char* High;
  int HighEntering;
  const char* Rate;
};

struct TRowExpected {
  const char* Low;
  int LowLeaving;
  const char* High;
  int HighLeaving;
  const char* Price;
  const char* ZLow;
  const char* ZHigh;
};

struct TDualExpected {
  std::vector<const char*> Y;
  std::vector<const char*> RowActivities;     // a_i.x
  std::vector<const char*> ColumnActivities;  // sum_i a_ij y_i
  std::vector<const char*> X;                 // x_1..x_n
  const char* Value;                          // b.y = Z
};

struct TAnalysisCase {
  const char* Name;
  TExactRun Run;
  std::vector<TCostExpected> Costs;
  std::vector<TRowExpected> Rows;
  std::vector<int> ZeroBasic;
  TDualExpected Dual;
};

TExactRun WithRow(TExactRun Run, const TExactRow& Added) {
  Run.AddConstraint(Added);
  return Solved(std::move(Run));
}

std::vector<std::string> Texts(const std::vector<const char*>& Values) {
  return {Values.begin(), Values.end()};
}

template <typename TValues, typename TValueOf>
std::vector<std::string> Texts(const TValues& Values, const TValueOf& Value) {
  std::vector<std::string> Result;
  for (const auto& Item : Values) {
    Result.push_back(Value(Item).get_str());
  }
  return Result;
}

// The typical problem: x = (8/5, 6/5) with both rows active, the basis x2
// (row 1), x1 (row 2). B^-1 = [[-3/5, 1/5], [1/5, -2/5]]; the reduced costs
// of x3 and x4 are 2/5 and 1/5, so y = (2/5, 1/5) and b.y = 8/5 + 6/5 = 14/5.
// c1 + t: the row of x1 is (1/5, -2/5) over x3, x4, so t runs from
// -(1/5)/(2/5) = -1/2 (x4 enters) to (2/5)/(1/5) = 2 (x3 enters): c1 in
// [1/2, 3], the slopes 1/2 and 3 of the two rows. c2 + t: the row of x2 is
// (-3/5, 1/5): t from -(2/5)/(3/5) = -2/3 (x3) to (1/5)/(1/5) = 1 (x4).
// b1 + t moves (x2, x1) by -t (-3/5, 1/5): x2 = 6/5 + 3t/5 >= 0 and x1 =
// 8/5 - t/5 >= 0 give t in [-2, 8], b1 in [2, 12], Z = 14/5 + 2t/5 from 2 to
// 6; b2 + t by -t (1/5, -2/5): t in [-4, 6], b2 in [2, 12], Z from 2 to 4.
//
// With x1 <= 1 added: x = (1, 3), x3 = 3 basic, Z = 4 = 4 + x4 + 2 x5; the
// rows over x4, x5 are x1: (0, 1), x2: (-1, -3), x3: (-2, -5), so y =
// (0, 1, -2) and b.y = 6 - 2 = 4. c1 only rises, by 2/1 (x5); c2 falls by
// min(1/1, 2/3) = 2/3 (x5) and rises freely. b1 moves x3 alone, by -t: b1 up
// to 7. b2 + t: x2 = 3 + t, x3 = 3 + 2t, so t >= -3/2 (x3 leaves), Z = 4 + t
// from 5/2. b3 + t: x1 = 1 + t, x2 = 3 - 3t, x3 = 3 - 5t, so t in [-1, 3/5]
// (x1, then x3), Z = 4 - 2t from 6 to 14/5, the typical optimum again.
//
// Degenerate: min 2 x1 + 3 x2 + 4 x3 with x1 + x2 + x3 >= 2, x1 >= 1 and
// -x2 <= -1. Two steps (x1 into row 1, x2 into row 3) end at x = (1, 1, 0)
// with x5 = 0 basic in row 2 and Z = 5 + 2 x3 + 2 x4 + x6; the rows over
// x3, x4, x6 are x1: (1, -1, 1), x5: (1, -1, 1), x2: (0, 0, -1). So y =
// (2, 0, -1) and b.y = 4 + 1 = 5. c1 + t: t from -2/1 (x4) to min(2/1, 1/1)
// = 1 (x6); c2 + t: t >= -1 (x6); x3 is nonbasic: c3 down to 4 - 2. b1 + t
// moves (x1, x5, x2) by t (1, 1, 0): t >= max(-1, 0) = 0, x5 leaves at once.
// b2 + t moves x5 alone, by -t: t <= 0. b3 + t moves them by t (1, 1, -1):
// t in [0, 1] (x5, then x2), Z = 5 - t.
TEST(BasisRanges, WorkedByHand) {
  const TExactRun Typical = Solved(Loaded(TypicalProblem()));
  const TAnalysisCase Cases[] = {
      {"the typical problem",
       Typical,
       {{true, "1/2", 4, "3", 3, "8/5"}, {true, "1/3", 3, "2", 4, "6/5"}},
       {{"2", 2, "12", 1, "2/5", "2", "6"}, {"2", 1, "12", 2, "1/5", "2", "4"}},
       {},
       {{"2/5", "1/5"}, {"4", "6"}, {"1", "1"}, {"8/5", "6/5"}, "14/5"}},
      {"the typical problem with x1 <= 1 added",
       WithRow(Typical, Row({"1", "0"}, "<=", "1")),
       {{true, "-oo", 0, "3", 5, "1"}, {true, "1/3", 5, "+oo", 0, "3"}},
       {{"-oo", 0, "7", 3, "0", "4", "4"},
        {"9/2", 3, "+oo", 0, "1", "5/2", "+oo"},
        {"0", 1, "8/5", 3, "-2", "6", "14/5"}},
       {},
       {{"0", "1", "-2"}, {"7", "6", "1"}, {"1", "1"}, {"1", "3"}, "4"}},
      {"a degenerate optimum",
       Solved(Loaded(
           Lp({"2", "3", "4"}, {Row({"1", "1", "1"}, ">=", "2"), Row({"1", "0", "0"}, ">=", "1"),
                                Row({"0", "-1", "0"}, "<=", "-1")}))),
       {{true, "0", 4, "3", 6, "1"}, {true, "2", 6, "+oo", 0, "1"}, {false, "2", 3, "+oo", 0, "0"}},
       {{"2", 5, "+oo", 0, "2", "5", "+oo"},
        {"-oo", 0, "1", 5, "0", "5", "5"},
        {"-1", 5, "0", 2, "-1", "5", "4"}},
       {5},
       {{"2", "0", "-1"}, {"2", "1", "-1"}, {"2", "3", "2"}, {"1", "1", "0"}, "5"}},
  };
  for (const TAnalysisCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TBasisRanges Ranges = BasisRanges(Case.Run);
    ASSERT_EQ(Ranges.Costs.size(), Case.Costs.size());
    for (std::size_t j = 0; j < Case.Costs.size(); ++j) {
      SCOPED_TRACE("c" + std::to_string(j + 1));
      const TCostRange& Range = Ranges.Costs[j];
      const TCostExpected& E = Case.Costs[j];
      EXPECT_EQ(Range.Variable, static_cast<int>(j) + 1);
      EXPECT_EQ(Range.Cost, Case.Run.Problem().Costs[j]);
      EXPECT_EQ(Range.Basic, E.Basic);
      EXPECT_EQ(EndText(Range.Low.Limit), E.Low);
      EXPECT_EQ(Range.Low.Variable, E.LowEntering);
      EXPECT_EQ(EndText(Range.High.Limit), E.High);
      EXPECT_EQ(Range.High.Variable, E.HighEntering);
      EXPECT_EQ(Range.Rate.get_str(), E.Rate);
    }
    ASSERT_EQ(Ranges.Rows.size(), Case.Rows.size());
    for (std::size_t i = 0; i < Case.Rows.size(); ++i) {
      SCOPED_TRACE("b" + std::to_string(i + 1));
      const TRhsRange& Range = Ranges.Rows[i];
      const TRowExpected& E = Case.Rows[i];
      const TExactRow& Typed = *Case.Run.Problem().AllRows()[i];
      EXPECT_EQ(Range.Row, static_cast<int>(i) + 1);
      EXPECT_EQ(Range.Rhs, Typed.Rhs) << "as typed";
      EXPECT_EQ(Range.GreaterEqual, Typed.GreaterEqual);
      EXPECT_EQ(EndText(Range.Low.Limit), E.Low);
      EXPECT_EQ(Range.Low.Variable, E.LowLeaving);
      EXPECT_EQ(EndText(Range.High.Limit), E.High);
      EXPECT_EQ(Range.High.Variable, E.HighLeaving);
      EXPECT_EQ(Range.ShadowPrice.get_str(), E.Price);
      EXPECT_EQ(EndText(Range.ZLow), E.ZLow);
      EXPECT_EQ(EndText(Range.ZHigh), E.ZHigh);
    }
    EXPECT_EQ(Ranges.ZeroBasic, Case.ZeroBasic);
    EXPECT_EQ(Ranges.Degenerate(), !Case.ZeroBasic.empty());

    const TDualSolution Dual = DualSolution(Case.Run);
    EXPECT_EQ(Texts(Dual.Rows, [](const TDualRow& R) { return R.Y; }), Texts(Case.Dual.Y));
    EXPECT_EQ(Texts(Dual.Rows, [](const TDualRow& R) { return R.Activity; }),
              Texts(Case.Dual.RowActivities));
    EXPECT_EQ(Texts(Dual.Columns, [](const TDualColumn& C) { return C.Activity; }),
              Texts(Case.Dual.ColumnActivities));
    EXPECT_EQ(Texts(Dual.Columns, [](const TDualColumn& C) { return C.X; }), Texts(Case.Dual.X));
    EXPECT_EQ(Dual.Value.get_str(), Case.Dual.Value);
    EXPECT_EQ(Dual.Z.get_str(), Case.Dual.Value);
    EXPECT_TRUE(Dual.Holds());
    for (std::size_t i = 0; i < Dual.Rows.size(); ++i) {
      EXPECT_EQ(Dual.Rows[i].Y, Ranges.Rows[i].ShadowPrice) << "y is the shadow price";
    }
  }
}

// Each check of the dual solution fails alone when its part is broken.
TEST(DualSolution, EachCheckCanFail) {
  const TDualSolution Dual = DualSolution(Solved(Loaded(TypicalProblem())));
  ASSERT_TRUE(Dual.Holds());
  TDualSolution Sign = Dual;
  Sign.Rows[0].SignHolds = false;
  TDualSolution Constraint = Dual;
  Constraint.Columns[1].Holds = false;
  TDualSolution Row = Dual;
  Row.Rows[1].Complementary = false;
  TDualSolution Column = Dual;
  Column.Columns[0].Complementary = false;
  TDualSolution Value = Dual;
  Value.Value += 1;
  for (const TDualSolution* Broken : {&Sign, &Constraint, &Row, &Column, &Value}) {
    EXPECT_FALSE(Broken->Holds());
  }
}

TEST(BasisRanges, OnlyAtAnOptimum) {
  const TExactRun Start = Loaded(TypicalProblem());
  EXPECT_THROW(BasisRanges(Start), std::logic_error);
  EXPECT_THROW(DualSolution(Start), std::logic_error);
  TExactRun Added = Solved(Loaded(TypicalProblem()));
  Added.AddConstraint(Row({"1", "0"}, "<=", "1"));
  EXPECT_THROW(BasisRanges(Added), std::logic_error) << "x5 = -3/5 before the next step";
}

}  // namespace
