/*
 * Judges a student's answers against a planned step and turns each into a verdict with the numbers
 * behind it. Claims about the tableau and the entering variable are matched with the TStepRecord,
 * their tests ordered so that a later verdict can rely on the earlier ones having failed. Typed
 * numbers are compared by integer cross-multiplication, or by rounding the exact value at the last
 * typed digit. TStepValues supplies exact values after the pivot without making it, from the
 * record and the run's still unchanged tableau.
 */
#include "method/student_check.h"

#include "platform/errors.h"
#include "platform/number_text.h"

#include <string>

namespace {

// Check is a copy, so the caller's numbers filled in so far travel with the verdict in one return.
TChoiceCheck Verdict(TChoiceCheck Check, TChoiceVerdict Verdict) {
  Check.Verdict = Verdict;
  return Check;
}

// The last digit of a decimal that a rounding is checked at, at the most:
// beyond the range of the number texts read at all.
constexpr long LongestRounding = 1000;

// A decimal as typed: Mantissa * 10^LastDigit, its significant digits counted.
struct TTypedDecimal {
  mpz_class Mantissa;
  long LastDigit = 0;
  int SignificantDigits = 0;
};

// Does no validation: the text must already have passed TextToRational. "-0.050" gives Mantissa
// -50, LastDigit -3 and two significant digits, since trailing zeros count and leading ones do
// not.
TTypedDecimal TypedDecimal(const std::string& Ascii) {
  TTypedDecimal Decimal;
  std::string Digits;
  long Exponent = 0;
  long Fraction = 0;
  bool AfterPoint = false;
  for (std::size_t k = 0; k < Ascii.size(); ++k) {
    const char C = Ascii[k];
    if (C == 'e' || C == 'E') {
      Exponent = ReadExponent(Ascii, k + 1);
      break;
    }
    if (C == '.') {
      AfterPoint = true;
    } else if (C >= '0' && C <= '9') {
      // Counted before leading zeros are dropped: the zeros in "0.005" add no digit but still move
      // the last place to -3.
      Fraction += AfterPoint ? 1 : 0;
      if (!Digits.empty() || C != '0') {
        Digits += C;
      }
    }
  }
  Decimal.SignificantDigits = static_cast<int>(Digits.size());
  // An empty string is no number to mpz_class, so a typed zero is set directly. Digits has no
  // leading zero, which the constructor's default base would take as an octal prefix.
  Decimal.Mantissa = Digits.empty() ? mpz_class(0) : mpz_class(Digits);
  if (!Ascii.empty() && Ascii[0] == '-') {
    Decimal.Mantissa = -Decimal.Mantissa;
  }
  Decimal.LastDigit = Exponent - Fraction;
  return Decimal;
}

// Exponent must not be negative, as the cast would make it huge; callers negate it first.
mpz_class PowerOfTen(long Exponent) {
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, static_cast<unsigned long>(Exponent));
  return Power;
}

// Numerator / Denominator rounded half away from zero to a whole number of
// 10^Exponent, as that number: what a decimal rounded at that digit holds.
mpz_class UnitsAt(const TQuotient& Value, long Exponent) {
  // Rounding the absolute value and restoring the sign at the end sends halves away from zero on
  // both sides. The denominator must be positive. For 1/3 at 10^-3, Top is 1000 and Bottom 3, so
  // 2003 / 6 is floored to 333.
  mpz_class Top = abs(Value.Numerator);
  mpz_class Bottom = Value.Denominator;
  if (Exponent < 0) {
    Top *= PowerOfTen(-Exponent);
  } else {
    Bottom *= PowerOfTen(Exponent);
  }
  // floor(Top / Bottom + 1/2).
  mpz_class Units = 2 * Top + Bottom;
  Bottom *= 2;
  mpz_fdiv_q(Units.get_mpz_t(), Units.get_mpz_t(), Bottom.get_mpz_t());
  return sgn(Value.Numerator) < 0 ? mpz_class(-Units) : Units;
}

// Whether Numerator / Denominator equals Mantissa * 10^Exponent.
bool Equals(const TQuotient& Value, const mpz_class& Mantissa, long Exponent) {
  // The power of ten goes to the side that keeps both integers: 1/2 against 5 * 10^-1 compares 5 *
  // 2 with 1 * 10.
  if (Exponent < 0) {
    return Mantissa * Value.Denominator == Value.Numerator * PowerOfTen(-Exponent);
  }
  return Mantissa * PowerOfTen(Exponent) * Value.Denominator == Value.Numerator;
}

TQuotient Negated(const TQuotient& Value) {
  return {-Value.Numerator, Value.Denominator};
}

}  // namespace

TChoiceCheck CheckDecision(const TStepRecord& Planned, const TExactRun& Run, TDecisionClaim Claim,
                           int Row) {
  TChoiceCheck Check;
  Check.Rule = Planned.Rule;
  Check.Kind = Planned.Kind;
  Check.Other = Planned.PivotRow;
  Check.OtherRhs = Planned.PivotRhs;
  const bool Optimal = Planned.Outcome == TStepOutcome::Optimal;
  switch (Claim) {
    case TDecisionClaim::Optimum:
      return Verdict(Check, Optimal ? TChoiceVerdict::Right : TChoiceVerdict::NotYetOptimum);
    case TDecisionClaim::NoFeasibleSolution:
      if (Planned.Outcome == TStepOutcome::NoFeasibleSolution) {
        return Verdict(Check, TChoiceVerdict::Right);
      }
      if (Optimal) {
        return Verdict(Check, TChoiceVerdict::AlreadyOptimum);
      }
      // The claim names no row, so Row is the planned one here, and Other changes from a row to
      // the variable that can enter.
      Check.Row = Planned.PivotRow;
      Check.Other = Planned.EnteringVariable;
      Check.OtherRatio = Planned.PivotElement;
      return Verdict(Check, TChoiceVerdict::FeasibleYet);
    case TDecisionClaim::Row:
      break;
  }
  Check.Row = Row;
  Check.Rhs = Run.Tableau().Value(Row, 0);
  if (Optimal) {
    return Verdict(Check, TChoiceVerdict::AlreadyOptimum);
  }
  if (Row == Planned.PivotRow) {
    return Verdict(Check, TChoiceVerdict::Right);
  }
  if (Check.Rhs >= 0) {
    return Verdict(Check, TChoiceVerdict::RowNotNegative);
  }
  // Under this rule right-hand sides do not decide among negative rows, so the basic variable is
  // reported instead. Under the ordinary rule, with right-hand sides -3, -5, -5, row 2 is planned:
  // row 1 is not smallest and row 3 not first.
  if (Planned.Rule == TChoiceRule::AntiCycling) {
    Check.OtherVariable = Planned.LeavingVariable;
    return Verdict(Check, TChoiceVerdict::RowNotByAntiCycling);
  }
  // The ordinary rule took the first of the smallest: a row not taken is larger or later.
  return Verdict(Check, Check.Rhs > Planned.PivotRhs ? TChoiceVerdict::RowNotSmallest
                                                     : TChoiceVerdict::RowNotFirst);
}

TChoiceCheck CheckEntering(const TStepRecord& Planned, const TExactRun& Run, int Variable) {
  TChoiceCheck Check;
  Check.Rule = Planned.Rule;
  Check.Kind = Planned.Kind;
  Check.Row = Planned.PivotRow;
  Check.Variable = Variable;
  // Tested before the entry, because a basic variable's entry is 0 or 1 and would otherwise be
  // reported as merely not negative. Other is the row it is basic in.
  if (const int Basic = Run.Tableau().BasicRow(Variable); Basic != 0) {
    Check.Other = Basic;
    return Verdict(Check, TChoiceVerdict::BasicVariable);
  }
  Check.Entry = Planned.RowEntries[static_cast<std::size_t>(Variable)];
  if (Check.Entry >= 0) {
    return Verdict(Check, TChoiceVerdict::EntryNotNegative);
  }
  // A negative entry of a nonbasic variable: a candidate of the ratio test.
  for (const TRatioCandidate& Candidate : Planned.Candidates) {
    if (Candidate.Variable == Variable) {
      Check.Ratio = Candidate.Ratio;
    }
  }
  if (Variable == Planned.EnteringVariable) {
    return Verdict(Check, TChoiceVerdict::Right);
  }
  // Chosen is a valid index only for a Pivot outcome. The winner has the smallest ratio, so a
  // ratio that is not larger must be equal: of 2, 3/2, 3/2 the second wins, the first is larger
  // and the third loses the tie.
  const TRatioCandidate& Winner = Planned.Candidates[static_cast<std::size_t>(Planned.Chosen)];
  Check.Other = Winner.Variable;
  Check.OtherRatio = Winner.Ratio;
  return Verdict(
      Check, Check.Ratio > Winner.Ratio ? TChoiceVerdict::RatioLarger : TChoiceVerdict::TieLost);
}

TNumberVerdict CheckTypedNumber(const QString& Typed, const TQuotient& Exact) {
  TRational Value;
  try {
    Value = TextToRational(Typed);
  } catch (const EProgramError&) {
    return TNumberVerdict::NotANumber;
  }
  if (Typed.contains(QLatin1Char('/'))) {
    // Value is a fraction in lowest terms: compared across, without reducing Exact.
    const auto Is = [&Value](const TQuotient& Than) {
      return Value.get_num() * Than.Denominator == Than.Numerator * Value.get_den();
    };
    if (Is(Exact)) {
      return TNumberVerdict::Right;
    }
    return Is(Negated(Exact)) ? TNumberVerdict::WrongSign : TNumberVerdict::Wrong;
  }
  const TTypedDecimal Decimal = TypedDecimal(NumberTextAscii(Typed));
  // A digit far beyond any that a tableau's value reaches ("0e99999",
  // "1e-99999999") is no rounding: the number read is compared as it is,
  // without a power of ten of the size typed.
  if (std::labs(Decimal.LastDigit) > LongestRounding + Decimal.SignificantDigits) {
    const TRational Shown(Exact.Numerator, Exact.Denominator);
    return Value == Shown    ? TNumberVerdict::Right
           : Value == -Shown ? TNumberVerdict::WrongSign
                             : TNumberVerdict::Wrong;
  }
  // Equality comes before rounding, so "0.5" for 1/2 is right despite its single digit.
  if (Equals(Exact, Decimal.Mantissa, Decimal.LastDigit)) {
    return TNumberVerdict::Right;
  }
  // For 1/3, "0.333" matches 333 units of 10^-3 and is right, while "0.3" matches 3 units of 10^-1
  // but has too few digits.
  if (UnitsAt(Exact, Decimal.LastDigit) == Decimal.Mantissa) {
    return Decimal.SignificantDigits >= 3 ? TNumberVerdict::Right : TNumberVerdict::TooFewDigits;
  }
  // Digits are not counted here: "-0.3" for 1/3 is a wrong sign.
  return UnitsAt(Negated(Exact), Decimal.LastDigit) == Decimal.Mantissa ? TNumberVerdict::WrongSign
                                                                        : TNumberVerdict::Wrong;
}

TNumberVerdict CheckTypedNumber(const QString& Typed, const TRational& Exact) {
  return CheckTypedNumber(Typed, TQuotient{Exact.get_num(), Exact.get_den()});
}

// The factors are fixed here but Entry and Solution read the run's tableau at each call, so the
// run must stay at the planned tableau while this object is used. PivotElement is a divisor and
// must not be 0, as in a Pivot plan.
TStepValues::TStepValues(const TStepRecord& Planned, const TExactRun& Run)
    : FPlanned(Planned), FRun(Run) {
  const TExactTableau& T = Run.Tableau();
  const int s = Planned.EnteringVariable;
  std::vector<mpz_class> Numerators;
  T.ColumnNumerators(s, Numerators);
  for (int i = 0; i <= T.ConCount(); ++i) {
    TRational Factor(Numerators[static_cast<std::size_t>(i)] * T.ColumnScale(s),
                     T.Denominator() * T.RowScale(i));
    Factor.canonicalize();
    FFactor.push_back(Factor / Planned.PivotElement);
  }
}

// Entry does not ask this itself.
bool TStepValues::Kept(int i, int j) const {
  const TExactTableau& T = FRun.Tableau();
  return T.Full() || i == 0 || j == 0 || j > T.VarCount();
}

// Column 0 comes from PivotRhs because element 0 of RowEntries is unused.
const TRational& TStepValues::PivotRowEntry(int j) const {
  return j == 0 ? FPlanned.PivotRhs : FPlanned.RowEntries[static_cast<std::size_t>(j)];
}

TQuotient TStepValues::Entry(int i, int j) const {
  const int r = FPlanned.PivotRow;
  if (j == FPlanned.EnteringVariable) {
    return {mpz_class(i == r ? 1 : 0), mpz_class(1)};
  }
  // In a column that stays basic this is 0, so the other rows keep their values. In the leaving
  // column it is 1, giving 1 / p in row r.
  const TRational& RowEntry = PivotRowEntry(j);
  if (i == r) {
    const TRational& p = FPlanned.PivotElement;
    // RowEntry / p with the denominator kept positive.
    const int Sign = sgn(p);
    // p is negative in a pivot, so Sign flips both parts: 3/2 over -1/2 becomes -6 / 2. UnitsAt
    // relies on the positive denominator.
    return {Sign * RowEntry.get_num() * p.get_den(), Sign * RowEntry.get_den() * p.get_num()};
  }
  // T[i][j] - Factor * RowEntry, over the product of the denominators.
  const TQuotient Old = FRun.Tableau().Quotient(i, j);
  const TRational& Factor = FFactor[static_cast<std::size_t>(i)];
  const mpz_class Other = Factor.get_den() * RowEntry.get_den();
  return {Old.Numerator * Other - Factor.get_num() * RowEntry.get_num() * Old.Denominator,
          Old.Denominator * Other};
}

TQuotient TStepValues::Solution(int Variable) const {
  if (Variable == FPlanned.EnteringVariable) {
    return Entry(FPlanned.PivotRow, 0);
  }
  const int Row = FRun.Tableau().BasicRow(Variable);
  // The tableau still lists the leaving variable as basic in row r. Without this test it would be
  // given the entering variable's value.
  if (Row == 0 || Variable == FPlanned.LeavingVariable) {
    return {mpz_class(0), mpz_class(1)};
  }
  return Entry(Row, 0);
}
