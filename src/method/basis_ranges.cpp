#include "method/basis_ranges.h"

#include "method/dual_solution.h"

#include <stdexcept>

// Every ratio of the two tests is a quotient of the tableau's integer
// numerators: their common denominator D and the column scales cancel. So
// the ratios are compared by cross-multiplying integers, and only the one
// that ends a range becomes a rational.

namespace {

// The smallest ratio Numerator / Divisor (both >= 0, Divisor > 0) of the
// candidates offered, and its variable: of equal ratios, the smallest number.
class TSmallestRatio {
 public:
  void Offer(const mpz_class& Numerator, const mpz_class& Divisor, int Variable) {
    if (FVariable != 0) {
      FLeft = Numerator * FDivisor;
      FRight = FNumerator * Divisor;
      const int Order = cmp(FLeft, FRight);
      if (Order > 0 || (Order == 0 && Variable > FVariable)) {
        return;
      }
    }
    FNumerator = Numerator;
    FDivisor = Divisor;
    FVariable = Variable;
  }

  // From Base, by the smallest ratio over Scale, down (Direction -1) or up
  // (+1); unbounded that way when no candidate was offered.
  TRangeEnd End(const TRational& Base, const mpz_class& Scale, int Direction) const {
    TRangeEnd End;
    if (FVariable == 0) {
      End.Limit.Infinity = Direction;
      return End;
    }
    TRational Step(FNumerator, FDivisor * Scale);
    Step.canonicalize();
    End.Limit.Value = Direction < 0 ? TRational(Base - Step) : TRational(Base + Step);
    End.Variable = FVariable;
    return End;
  }

 private:
  mpz_class FNumerator;
  mpz_class FDivisor;
  int FVariable = 0;
  // Scratch for the comparison.
  mpz_class FLeft;
  mpz_class FRight;
};

TCostRange CostRange(const TExactRun& Run, int j) {
  const TExactTableau& T = Run.Tableau();
  const int Width = T.VarCount() + T.ConCount();
  TCostRange Range;
  Range.Variable = j;
  Range.Cost = Run.Problem().Costs[static_cast<std::size_t>(j - 1)];
  const int r = T.BasicRow(j);
  Range.Basic = r != 0;
  if (!Range.Basic) {
    Range.Low.Limit.Value = Range.Cost - T.Value(0, j);
    Range.Low.Variable = j;
    Range.High.Limit.Infinity = 1;
    return Range;
  }
  // alpha_k = Row[k] S_k / D and d_k = N(0, k) S_k / (D L_0): the ratio is
  // N(0, k) / (Row[k] L_0).
  std::vector<mpz_class> Row;
  T.RowNumerators(r, Row);
  TSmallestRatio Down;
  TSmallestRatio Up;
  mpz_class Size;
  for (int k = 1; k <= Width; ++k) {
    const mpz_class& Alpha = Row[static_cast<std::size_t>(k)];
    if (T.BasicRow(k) != 0 || sgn(Alpha) == 0) {
      continue;
    }
    if (sgn(Alpha) > 0) {
      Up.Offer(T.Numerator(0, k), Alpha, k);
    } else {
      mpz_neg(Size.get_mpz_t(), Alpha.get_mpz_t());
      Down.Offer(T.Numerator(0, k), Size, k);
    }
  }
  Range.Low = Down.End(Range.Cost, T.RowScale(0), -1);
  Range.High = Up.End(Range.Cost, T.RowScale(0), 1);
  Range.Rate = T.Value(r, 0);
  return Range;
}

// Z + Price (Limit - b) at an end of b's range: unbounded at an unbounded
// end unless the price is 0.
TExtendedValue ObjectiveAt(const TRangeEnd& End, const TRational& Rhs, const TRational& Price,
                           const TRational& Z) {
  TExtendedValue Value;
  if (End.Limit.Infinity == 0) {
    Value.Value = Z + Price * (End.Limit.Value - Rhs);
  } else if (sgn(Price) == 0) {
    Value.Value = Z;
  } else {
    Value.Infinity = End.Limit.Infinity * sgn(Price);
  }
  return Value;
}

TRhsRange RhsRange(const TExactRun& Run, int i, const TExactRow& Typed) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int Slack = n + i;
  TRhsRange Range;
  Range.Row = i;
  Range.Rhs = Typed.Rhs;
  Range.GreaterEqual = Typed.GreaterEqual;
  // x_r = N(r, 0) / (D RowScale(r)) and beta_r = N(r, n+i) L_i / (D RowScale(r)):
  // the ratio is N(r, 0) / (|s N(r, n+i)| L_i).
  TSmallestRatio Down;
  TSmallestRatio Up;
  mpz_class Size;
  for (int r = 1; r <= T.ConCount(); ++r) {
    const mpz_class& Beta = T.Numerator(r, Slack);
    if (sgn(Beta) == 0) {
      continue;
    }
    mpz_abs(Size.get_mpz_t(), Beta.get_mpz_t());
    // s beta_r > 0: x_r falls as b_i falls, which limits how far b_i can fall.
    const bool FallsWithRhs = (sgn(Beta) > 0) != Typed.GreaterEqual;
    (FallsWithRhs ? Down : Up).Offer(T.Numerator(r, 0), Size, T.NB(r));
  }
  Range.Low = Down.End(Range.Rhs, T.ColumnScale(Slack), -1);
  Range.High = Up.End(Range.Rhs, T.ColumnScale(Slack), 1);
  Range.ShadowPrice = TRational(DualNumerator(Run, i), T.Denominator() * T.RowScale(0));
  Range.ShadowPrice.canonicalize();
  const TRational Z = -T.Value(0, 0);
  Range.ZLow = ObjectiveAt(Range.Low, Range.Rhs, Range.ShadowPrice, Z);
  Range.ZHigh = ObjectiveAt(Range.High, Range.Rhs, Range.ShadowPrice, Z);
  return Range;
}

}  // namespace

TBasisRanges BasisRanges(const TExactRun& Run) {
  if (Run.PlanStep().Outcome != TStepOutcome::Optimal) {
    throw std::logic_error("the ranges are found at an optimum");
  }
  const TExactTableau& T = Run.Tableau();
  TBasisRanges Ranges;
  for (int j = 1; j <= T.VarCount(); ++j) {
    Ranges.Costs.push_back(CostRange(Run, j));
  }
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  for (int i = 1; i <= T.ConCount(); ++i) {
    Ranges.Rows.push_back(RhsRange(Run, i, *Rows[static_cast<std::size_t>(i - 1)]));
    if (sgn(T.Numerator(i, 0)) == 0) {
      Ranges.ZeroBasic.push_back(T.NB(i));
    }
  }
  return Ranges;
}
