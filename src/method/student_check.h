#pragma once

#include "method/exact_run.h"
#include "method/rational.h"
#include "method/step_record.h"

#include <QString>

#include <vector>

// A student's own step, checked against the step the run plans (the record
// PlanStep gives for the same tableau), so that the student is held to every
// rule the method applies: the first row with the smallest right-hand side,
// or the anti-cycling rule while it is in force; of the negative entries of
// that row the smallest ratio, equal ratios decided as the method decides
// them. Every check is on exact values and returns data; the sentences that
// say it are made above the method.

// What the student says the tableau means.
enum class TDecisionClaim {
  Row,                 // the pivot row is Row
  Optimum,             // every right-hand side is nonnegative
  NoFeasibleSolution,  // the pivot row has no negative entry in a nonbasic column
};

enum class TChoiceVerdict {
  Right,
  // The decision.
  RowNotNegative,       // the row's right-hand side is not negative
  RowNotSmallest,       // another row has a smaller right-hand side
  RowNotFirst,          // an earlier row has the same smallest right-hand side
  RowNotByAntiCycling,  // the anti-cycling rule takes another negative row
  NotYetOptimum,        // an optimum claimed where a right-hand side is negative
  AlreadyOptimum,       // a row or "no feasible solution" where the basis is optimal
  FeasibleYet,          // "no feasible solution" claimed where a variable can enter
  // The entering variable.
  BasicVariable,     // the variable is basic: it cannot enter
  EntryNotNegative,  // its entry in the pivot row is not negative
  RatioLarger,       // another candidate has a smaller ratio
  TieLost,           // another candidate has the same ratio and wins the tie
};

// The verdict and the numbers that say why. Row and Variable are the
// student's; Rhs, Entry and Ratio their values. Other, OtherRhs and
// OtherRatio name the row or variable the rule takes instead (for
// NotYetOptimum: a row with a negative right-hand side; for FeasibleYet: a
// candidate of the pivot row and its entry in OtherRatio).
struct TChoiceCheck {
  TChoiceVerdict Verdict = TChoiceVerdict::Right;
  int Row = 0;
  TRational Rhs;
  int Variable = 0;
  TRational Entry;
  TRational Ratio;
  int Other = 0;
  TRational OtherRhs;
  TRational OtherRatio;
  // RowNotByAntiCycling: the basic variable of the row the rule takes.
  int OtherVariable = 0;
  // The rule in force, from the planned step (the anti-cycling rule, since when and why).
  TChoiceRule Rule = TChoiceRule::Ordinary;
  TStepKind Kind = TStepKind::Revised;
};

// Planned is Run's own plan for its current tableau. Row (1..m) is read for
// a claimed row only.
TChoiceCheck CheckDecision(const TStepRecord& Planned, const TExactRun& Run, TDecisionClaim Claim,
                           int Row = 0);

// The entering variable (1..n+m) chosen for the planned step's pivot row
// (Planned.Outcome is Pivot).
TChoiceCheck CheckEntering(const TStepRecord& Planned, const TExactRun& Run, int Variable);

enum class TNumberVerdict {
  Right,
  Wrong,
  WrongSign,     // the value with the other sign would be right
  TooFewDigits,  // a decimal the value rounds to, with fewer than three significant digits
  NotANumber,
};

// A value typed for Exact: right when it equals it ("1/3", "0.5" for 1/2,
// "-0" for 0), or when it is a decimal with at least three significant
// digits that Exact rounds to, half away from zero, at its last typed digit
// ("0.333" and "0.3333" for 1/3, "-1.67E-3" for -1/600; "0.3" is too few).
// The decimal separator is the locale's; an exponent counts as typed. Exact
// may be in any terms: a check of a whole tableau reduces no value.
TNumberVerdict CheckTypedNumber(const QString& Typed, const TQuotient& Exact);
TNumberVerdict CheckTypedNumber(const QString& Typed, const TRational& Exact);

// The values the planned pivot (Planned.Outcome is Pivot) gives the cells a
// student may type: entry (i, j) of the tableau after it, i = 0..m and
// j = 0..n+m, where the run keeps the entry (column 0, row 0 and the slack
// block before an added constraint, every entry after one), and each
// variable's value at the new basic solution. Each value is worked out alone
// from the pivot row and the entering column, T'[r][j] = T[r][j] / T[r][s]
// and T'[i][j] = T[i][j] - (T[i][s] / T[r][s]) T[r][j], in unreduced terms, so
// a check of a few typed cells costs a few multiplications, not a pivot, and
// no value is reduced. Run and Planned must outlive it.
class TStepValues {
 public:
  TStepValues(const TStepRecord& Planned, const TExactRun& Run);

  bool Kept(int i, int j) const;
  TQuotient Entry(int i, int j) const;
  // Variable 1..n+m.
  TQuotient Solution(int Variable) const;

 private:
  const TRational& PivotRowEntry(int j) const;

  const TStepRecord& FPlanned;
  const TExactRun& FRun;
  // Row i's multiple of the pivot row, T[i][s] / T[r][s], rows 0..m.
  std::vector<TRational> FFactor;
};
