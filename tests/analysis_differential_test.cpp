// The ranges of the program's optimal basis on 300 random optima (two-decimal,
// integer and 15-digit data, degenerate problems, and runs after added
// constraints), against an exact computation written for the tests (every
// value equal, the variable named at each end the smallest of those that
// tie) and against GLPK's glp_analyze_coef and glp_analyze_bound on the same
// basis (within 1e-9 relative, GLPK's variable one of those that tie); and
// the dual solution's checks on each.
#include "method/basis_ranges.h"
#include "method/dual_solution.h"
#include "support/exact_checks.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"
#include "support/reference_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Draws random linear programs until one solves to an optimum, then holds the ranges of its final
// basis against two independent computations. The basis read from the run goes to both of them, so
// all three describe the same basis even where a degenerate point has several optimal ones. The
// reference's list of tied variables serves both comparisons: the program must name the first,
// GLPK may name another. A single generator runs through the whole loop, so a problem depends on
// the draws before it. Counters kept along the way show at the end whether the interesting cases
// occurred.
constexpr int OptimaCompared = 300;

// Reads the basic variables in tableau row order; rows count from 1, so NB(1) lands at index 0.
std::vector<int> BasisOf(const TExactRun& Run) {
  std::vector<int> Basic;
  for (int i = 1; i <= Run.ConCount(); ++i) {
    Basic.push_back(Run.Tableau().NB(i));
  }
  return Basic;
}

std::string Describe(const TReferenceEnd& End) {
  return End.Infinity != 0 ? (End.Infinity < 0 ? "-oo" : "+oo") : End.Limit.get_str();
}

void ExpectSameEnd(const TRangeEnd& Ours, const TReferenceEnd& Reference, const char* Side) {
  SCOPED_TRACE(Side);
  EXPECT_EQ(Ours.Limit.Infinity, Reference.Infinity) << Describe(Reference);
  if (Reference.Infinity == 0) {
    EXPECT_EQ(Ours.Limit.Value, Reference.Limit);
    // Guards front() below, which is undefined on an empty vector. A failure leaves only this
    // helper, and the caller goes on to its next end.
    ASSERT_FALSE(Reference.Tied.empty());
    // Relies on the reference listing its ties in ascending order.
    EXPECT_EQ(Ours.Variable, Reference.Tied.front()) << "of equal ratios the smallest number";
  } else {
    EXPECT_EQ(Ours.Variable, 0);
  }
}

// Z at an end, from the reference: Z + y (Limit - b), unbounded with the end
// unless y is 0.
TExtendedValue ReferenceZ(const TReferenceEnd& End, const TRational& Rhs, const TRational& Price,
                          const TRational& Z) {
  TExtendedValue Value;
  if (End.Infinity == 0) {
    // With b = 4, price 2/5 and Z = 14/5, a limit of 12 gives 14/5 + 2/5 * 8 = 6.
    Value.Value = Z + Price * (End.Limit - Rhs);
  } else if (Price == 0) {
    Value.Value = Z;
  } else {
    // The price's sign can turn the direction: with price -2, b falling to -oo (Infinity -1) sends
    // Z to +oo.
    Value.Infinity = End.Infinity * sgn(Price);
  }
  return Value;
}

void ExpectSameZ(const TExtendedValue& Ours, const TExtendedValue& Expected) {
  EXPECT_EQ(Ours.Infinity, Expected.Infinity);
  // Compared at unbounded ends too, where ReferenceZ leaves Value as constructed, so the program's
  // must equal that.
  EXPECT_EQ(Ours.Value, Expected.Value);
}

void ExpectReferenceAgrees(const TExactRun& Run, const TBasisRanges& Ranges,
                           const TReferenceRanges& Reference) {
  ASSERT_EQ(Ranges.Costs.size(), Reference.Costs.size());
  for (std::size_t j = 0; j < Ranges.Costs.size(); ++j) {
    SCOPED_TRACE("c" + std::to_string(j + 1));
    ExpectSameEnd(Ranges.Costs[j].Low, Reference.Costs[j].Low, "low");
    ExpectSameEnd(Ranges.Costs[j].High, Reference.Costs[j].High, "high");
    EXPECT_EQ(Ranges.Costs[j].Rate, Reference.Costs[j].Rate);
  }
  ASSERT_EQ(Ranges.Rows.size(), Reference.Rows.size());
  // In the order of the ranges, rows added after the optimum included, so Rows[i] holds the
  // right-hand side that ReferenceZ starts from.
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  for (std::size_t i = 0; i < Ranges.Rows.size(); ++i) {
    SCOPED_TRACE("b" + std::to_string(i + 1));
    const TRhsRange& Range = Ranges.Rows[i];
    const TReferenceRange& Expected = Reference.Rows[i];
    ExpectSameEnd(Range.Low, Expected.Low, "low");
    ExpectSameEnd(Range.High, Expected.High, "high");
    EXPECT_EQ(Range.ShadowPrice, Expected.Rate);
    ExpectSameZ(Range.ZLow, ReferenceZ(Expected.Low, Rows[i]->Rhs, Expected.Rate, Reference.Z));
    ExpectSameZ(Range.ZHigh, ReferenceZ(Expected.High, Rows[i]->Rhs, Expected.Rate, Reference.Z));
  }
}

bool Near(double Value, double Expected) {
  // Relative above 1 and absolute below: 5000 allows a difference of 5e-6, 0.2 one of 1e-9.
  return std::fabs(Value - Expected) <= 1e-9 * std::max(1.0, std::fabs(Expected));
}

void ExpectGlpkEnd(const TRangeEnd& Ours, const TReferenceEnd& Reference, const TGlpkRangeEnd& Glpk,
                   const char* Side) {
  SCOPED_TRACE(Side);
  if (Ours.Limit.Infinity != 0) {
    // Infinity carries only the sign, so the product is HUGE_VAL on the matching side and can be
    // compared exactly.
    EXPECT_EQ(Glpk.Limit, Ours.Limit.Infinity * HUGE_VAL);
    EXPECT_EQ(Glpk.Variable, 0);
    return;
  }
  EXPECT_TRUE(Near(NearestDouble(Ours.Limit.Value), Glpk.Limit))
      << Ours.Limit.Value << " against GLPK's " << Glpk.Limit;
  // GLPK may break a tie differently from the program, so its variable need only be among the tied
  // ones.
  EXPECT_TRUE(std::count(Reference.Tied.begin(), Reference.Tied.end(), Glpk.Variable) == 1)
      << "GLPK names x" << Glpk.Variable << ", the program x" << Ours.Variable;
}

void ExpectGlpkAgrees(const TExactRun& Run, const TBasisRanges& Ranges,
                      const TReferenceRanges& Reference) {
  const TGlpkAnalysis Glpk = AnalyseWithGlpk(Run.Problem(), BasisOf(Run));
  for (std::size_t j = 0; j < Ranges.Costs.size(); ++j) {
    SCOPED_TRACE("c" + std::to_string(j + 1));
    ExpectGlpkEnd(Ranges.Costs[j].Low, Reference.Costs[j].Low, Glpk.Costs[j].Low, "low");
    ExpectGlpkEnd(Ranges.Costs[j].High, Reference.Costs[j].High, Glpk.Costs[j].High, "high");
    // The rate of Z in c_j is x_j itself. X counts from 1 while Costs counts from 0, hence j + 1;
    // ShadowPrices below is shifted the same way.
    EXPECT_TRUE(Near(NearestDouble(Ranges.Costs[j].Rate), Glpk.X[j + 1]));
  }
  for (std::size_t i = 0; i < Ranges.Rows.size(); ++i) {
    SCOPED_TRACE("b" + std::to_string(i + 1));
    ExpectGlpkEnd(Ranges.Rows[i].Low, Reference.Rows[i].Low, Glpk.Rows[i].Low, "low");
    ExpectGlpkEnd(Ranges.Rows[i].High, Reference.Rows[i].High, Glpk.Rows[i].High, "high");
    EXPECT_TRUE(Near(NearestDouble(Ranges.Rows[i].ShadowPrice), Glpk.ShadowPrices[i + 1]));
  }
}

// A random optimum of the kind the index asks for; false when the problem
// drawn has none (then another is drawn).
bool RandomOptimum(std::mt19937_64& Random, int Index, TExactRun& Run) {
  // True for indices 24, 49, 74 and so on, 12 of the 300; they fall in turn on the 15-digit case
  // and on the default one.
  const bool Large = Index % 25 == 24;
  const int n = std::uniform_int_distribution<int>(Large ? 10 : 2, Large ? 20 : 8)(Random);
  const int m = n + std::uniform_int_distribution<int>(0, 6)(Random);
  switch (Index % 10) {
    case 0:
    case 1:
      Run.Load(RandomDegenerateProblem(Random, n, m));
      return SolveToEnd(Run) == TStepOutcome::Optimal;
    case 4:
      Run.Load(RandomFeasibleProblem(Random, n, m, TDataKind::FifteenDigit));
      return SolveToEnd(Run) == TStepOutcome::Optimal;
    case 5:
      Run.Load(RandomFeasibleProblem(Random, n, m, TDataKind::Integer));
      return SolveToEnd(Run) == TStepOutcome::Optimal;
    default:
      break;
  }
  Run.Load(RandomFeasibleProblem(Random, n, m));
  if (SolveToEnd(Run) != TStepOutcome::Optimal) {
    return false;
  }
  if (Index % 10 == 2 || Index % 10 == 3) {
    // One or two constraints added, each cutting the optimum off: the full tableau.
    for (int Added = std::uniform_int_distribution<int>(1, 2)(Random); Added > 0; --Added) {
      // Read again for each added row, because the solve after the previous row moved the optimum.
      const std::vector<TRational> X = BasicSolution(Run);
      Run.AddConstraint(RandomLessEqualRow(
          Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n), true));
      // A cut can leave no optimum; then the whole problem is given up, and the caller's next try
      // starts again from Load.
      if (SolveToEnd(Run) != TStepOutcome::Optimal) {
        return false;
      }
    }
  }
  return true;
}

TEST(AnalysisDifferential, RangesAgreeWithAnExactReferenceAndGlpk) {
  int Degenerate = 0;
  int Unbounded = 0;
  int Full = 0;
  // A fixed seed repeats the same problems from run to run with the same standard library.
  std::mt19937_64 Random(2026);
  for (int Index = 0; Index < OptimaCompared; ++Index) {
    TExactRun Run;
    // Random moves on with each failed try, so the next one draws a different problem of the same
    // kind.
    while (!RandomOptimum(Random, Index, Run)) {
    }
    SCOPED_TRACE("optimum " + std::to_string(Index) + ", n = " + std::to_string(Run.VarCount()) +
                 ", m = " + std::to_string(Run.ConCount()));
    const TBasisRanges Ranges = BasisRanges(Run);
    const TReferenceRanges Reference = ReferenceRanges(Run.Problem(), BasisOf(Run));
    EXPECT_EQ(Objective(Run), Reference.Z);
    ExpectReferenceAgrees(Run, Ranges, Reference);
    ExpectGlpkAgrees(Run, Ranges, Reference);
    EXPECT_TRUE(DualityHolds(Run));
    Degenerate += Ranges.Degenerate() ? 1 : 0;
    Full += Run.Tableau().Full() ? 1 : 0;
    for (const TRhsRange& Range : Ranges.Rows) {
      // Counts rows, not optima; a row unbounded at both ends counts once.
      Unbounded += Range.Low.Limit.Infinity != 0 || Range.High.Limit.Infinity != 0 ? 1 : 0;
    }
    // Stops at the first optimum that fails, which keeps the output to one problem and skips the
    // counts below.
    if (testing::Test::HasFailure()) {
      return;
    }
  }
  // The mix holds what the comparison is for.
  EXPECT_GE(Degenerate, 30);
  // Two indices in ten add constraints, 60 of the 300, so 40 leaves some room.
  EXPECT_GE(Full, 40);
  EXPECT_GE(Unbounded, 100);
}

}  // namespace
