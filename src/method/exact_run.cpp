/*
 * Drives one dual simplex run on an exact tableau and renders its values as texts or doubles.
 * After Load has set up the slack basis, PlanStep decides a step and caches it, and CarryOut makes
 * the pivot, counts it and reports the new basis to the guard. Load, CarryOut and AddConstraint
 * drop the cached plan before they touch the tableau, so a plan is not used for a later state.
 */
#include "method/exact_run.h"

#include "method/rational_text.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

void TExactRun::Load(const TExactProblem& Problem) {
  FPlan.reset();
  // The tableau checks the sizes before it changes anything, so when it throws for a problem that
  // is too large, FProblem, FSteps and the guard still match the old run.
  FTableau.Load(Problem);
  FProblem = Problem;
  FSteps = 0;
  FGuard.Start(CurrentBasis(), 0);
}

void TExactRun::Clear() {
  *this = TExactRun();
}

TBasis TExactRun::CurrentBasis() const {
  TBasis Basis;
  for (int i = 1; i <= FTableau.ConCount(); ++i) {
    Basis.Add(FTableau.NB(i));
  }
  return Basis;
}

void TExactRun::CarryOut(const TStepRecord& Record) {
  // After three pivots only a record numbered 4 passes: a stale or repeated record would pivot on
  // a row chosen for another basis.
  if (Record.Outcome != TStepOutcome::Pivot || Record.Number != FSteps + 1) {
    throw std::logic_error("the record is not the next pivot of this run");
  }
  const int Entering = Record.EnteringVariable;
  const int Row = Record.PivotRow;
  const bool AntiCycling = Record.Rule == TChoiceRule::AntiCycling;
  // -Z moves by the entering reduced cost times a positive amount.
  const bool ZChanges = sgn(FTableau.Numerator(0, Entering)) != 0;
  // The record may be the plan itself, which goes here.
  FPlan.reset();
  FTableau.Pivot(Row, Entering);
  ++FSteps;
  FGuard.Visit(CurrentBasis(), FSteps, ZChanges, AntiCycling);
}

void TExactRun::AddConstraint(const TExactRow& Row) {
  FPlan.reset();
  FTableau.AppendRow(Row);
  // Only after the tableau has taken the row: if there is no room for it, the problem and the
  // tableau keep the same rows.
  FProblem.Added.push_back(Row);
  // A new problem: none of the bases before it can come back.
  FGuard.Start(CurrentBasis(), FSteps);
}

const TStepRecord& TExactRun::PlanStep() const {
  if (!FPlan) {
    FPlan = Plan();
  }
  return *FPlan;
}

TStepRecord TExactRun::TakePlan() {
  PlanStep();
  // A moved-from optional still counts as filled, so without the reset below PlanStep would return
  // the emptied record.
  TStepRecord Plan = std::move(*FPlan);
  FPlan.reset();
  return Plan;
}

QString TExactRun::CellText(int i, int j, TNumberView View) const {
  if (View == TNumberView::Fractions) {
    return FTableau.IsZero(i, j) ? QStringLiteral("0") : FractionText(FTableau.Value(i, j));
  }
  return DigitsText(CellDigits(i, j));
}

TDecimalDigits TExactRun::CellDigits(int i, int j) const {
  // Many entries are exact zeros, which no double can tell from tiny values.
  if (FTableau.IsZero(i, j)) {
    return DecimalDigits(false, 0, 0);
  }
  return ShownDigits(FTableau.Nearest(i, j), [&] { return FTableau.Quotient(i, j); });
}

QString TExactRun::ObjectiveText(TNumberView View) const {
  // The corner holds -Z, so the double and the exact numerator are both negated: -7/2 there shows
  // as 7/2.
  return ShownText(
      -FTableau.Nearest(0, 0),
      [&] {
        TQuotient Z = FTableau.Quotient(0, 0);
        Z.Numerator = -Z.Numerator;
        return Z;
      },
      View);
}

void TExactRun::WriteState(TProblemState& S) const {
  const TExactTableau& T = FTableau;
  const int n = T.VarCount();
  const int m = T.ConCount();
  // Every entry, also beyond the counts: the state then holds this run alone.
  std::fill(std::begin(S.NF), std::end(S.NF), 0);
  std::fill(std::begin(S.NB), std::end(S.NB), 0);
  std::fill(&S.Tab[0][0], &S.Tab[0][0] + sizeof S.Tab / sizeof S.Tab[0][0], 0.0);
  std::fill(&S.Orig[0][0], &S.Orig[0][0] + sizeof S.Orig / sizeof S.Orig[0][0], 0.0);
  std::fill(std::begin(S.GreaterEqual), std::end(S.GreaterEqual), false);
  S.VarCount = n;
  S.ConCount = m;
  S.DopAdded = T.Full();
  for (int k = 1; k <= n; ++k) {
    S.NF[k] = T.NF(k);
  }
  for (int i = 1; i <= m; ++i) {
    S.NB[i] = T.NB(i);
  }
  // FProblem.ConCount() counts the entered rows only, while m includes the added ones. With 3
  // entered and 1 added, row 4 keeps the false set above, and the Orig loop below leaves it 0.
  for (int i = 1; i <= FProblem.ConCount(); ++i) {
    S.GreaterEqual[i] = FProblem.Rows[static_cast<std::size_t>(i - 1)].GreaterEqual;
  }
  for (int i = 0; i <= m; ++i) {
    for (int j = 0; j <= n + m; ++j) {
      S.Tab[i][j] = T.Nearest(i, j);
    }
  }
  for (int i = 0; i <= FProblem.ConCount(); ++i) {
    for (int j = 1; j <= n; ++j) {
      S.Orig[i][j] = T.NearestOrig(i, j);
    }
  }
}
