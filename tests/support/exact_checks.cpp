/*
 * Checks exact runs of the dual simplex method and reports the first mismatch as a gtest result
 * with the place and the values. One group compares two plans, two runs, or a run with a reference
 * implementation, cell by cell. The other recomputes from the problem's own rows what the tableau
 * claims, so that an optimum or the lack of a feasible solution is proved without relying on the
 * pivots that led there. These proofs share StoredEntry, which fixes the sign convention of the
 * rows. Arithmetic is rational throughout, so comparisons need no tolerance; a double appears only
 * at the end of ExpectedText.
 */
#include "support/exact_checks.h"

#include "method/dual_solution.h"
#include "method/rational.h"
#include "platform/number_text.h"

#include <cstdlib>
#include <vector>

namespace {

// Entry v (0 = right-hand side, 1..n structural, n+k slack) of row k in the
// stored form: a ">=" row negated, +1 for its own slack.
TRational StoredEntry(const std::vector<const TExactRow*>& Rows, int n, int k, int v) {
  // Rows and variables count from 1, the vectors from 0. For 3 x1 + x2 >= 6 the result is -6 at v
  // = 0, -3 at v = 1 and -1 at v = 2.
  const TExactRow& Row = *Rows[k - 1];
  const TRational Typed = v == 0 ? Row.Rhs : v <= n ? Row.Coefficients[v - 1] : TRational(0);
  // Slacks return before the change of sign, so a slack keeps +1 in a ">=" row too.
  if (v > n) {
    return v - n == k ? 1 : 0;
  }
  // The negation of a GMP number is an unevaluated expression; the conversion gives both branches
  // the same type.
  return Row.GreaterEqual ? TRational(-Typed) : Typed;
}

// Compares the lists in order, so the same candidates listed differently do not count as equal.
bool SameCandidates(const std::vector<TRatioCandidate>& A, const std::vector<TRatioCandidate>& B) {
  if (A.size() != B.size()) {
    return false;
  }
  for (std::size_t k = 0; k < A.size(); ++k) {
    if (A[k].Variable != B[k].Variable || A[k].NfPosition != B[k].NfPosition ||
        A[k].Entry != B[k].Entry || A[k].ReducedCost != B[k].ReducedCost ||
        A[k].Ratio != B[k].Ratio) {
      return false;
    }
  }
  return true;
}

}  // namespace

testing::AssertionResult SamePlan(const TStepRecord& A, const TStepRecord& E) {
  // First how the step was classified, then, below, which pivot it takes, so the message tells the
  // two kinds of difference apart.
  if (A.Number != E.Number || A.Outcome != E.Outcome || A.Kind != E.Kind || A.Rule != E.Rule ||
      A.RepeatedBasisStep != E.RepeatedBasisStep || A.AntiCyclingSince != E.AntiCyclingSince) {
    return testing::AssertionFailure() << "step " << E.Number << " is planned otherwise";
  }
  if (A.PivotRow != E.PivotRow || A.PivotRhs != E.PivotRhs ||
      A.LeavingVariable != E.LeavingVariable || A.RowEntries != E.RowEntries ||
      !SameCandidates(A.Candidates, E.Candidates) || A.Chosen != E.Chosen ||
      A.EnteringVariable != E.EnteringVariable || A.NfPosition != E.NfPosition ||
      A.PivotElement != E.PivotElement) {
    return testing::AssertionFailure() << "step " << E.Number << " has another pivot";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult SameRun(const TExactRun& Actual, const TExactRun& Expected) {
  const TExactProblem& P = Actual.Problem();
  const TExactProblem& Q = Expected.Problem();
  if (P.Costs != Q.Costs || P.Rows != Q.Rows || P.Added != Q.Added) {
    return testing::AssertionFailure() << "another problem";
  }
  const TExactTableau& A = Actual.Tableau();
  const TExactTableau& E = Expected.Tableau();
  // Must come before the loops, which index both tableaux with the bounds of the first.
  if (A.VarCount() != E.VarCount() || A.ConCount() != E.ConCount() || A.Full() != E.Full() ||
      Actual.Steps() != Expected.Steps()) {
    return testing::AssertionFailure() << "another shape or step count";
  }
  for (int i = 0; i <= A.ConCount(); ++i) {
    for (int j = 0; j <= A.VarCount() + A.ConCount(); ++j) {
      if (A.Value(i, j) != E.Value(i, j)) {
        return testing::AssertionFailure() << "Tab[" << i << "][" << j << "] " << A.Value(i, j)
                                           << " instead of " << E.Value(i, j);
      }
    }
  }
  for (int i = 1; i <= A.ConCount(); ++i) {
    if (A.NB(i) != E.NB(i)) {
      return testing::AssertionFailure() << "NB[" << i << "]";
    }
  }
  for (int k = 1; k <= A.VarCount(); ++k) {
    if (A.NF(k) != E.NF(k)) {
      return testing::AssertionFailure() << "NF[" << k << "]";
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult ProvesOptimum(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  if (static_cast<int>(Rows.size()) != m) {
    return testing::AssertionFailure()
           << "the run has " << m << " rows, the problem " << Rows.size();
  }
  // Indexed by variable number, with place 0 unused. Nonbasic variables are not assigned and keep
  // the value 0.
  std::vector<TRational> X(static_cast<std::size_t>(n + m + 1));
  for (int i = 1; i <= m; ++i) {
    X[T.NB(i)] = T.Value(i, 0);
    if (X[T.NB(i)] < 0) {
      return testing::AssertionFailure() << "x" << T.NB(i) << " = " << X[T.NB(i)];
    }
  }
  // In the stored form every row is an equation once its slack is added. With x1 = 1.6, x2 = 1.2
  // and zero slack, 3 x1 + x2 >= 6 reads -4.8 - 1.2 + 0 = -6.
  for (int k = 1; k <= m; ++k) {
    TRational Activity = X[n + k];
    for (int j = 1; j <= n; ++j) {
      Activity += StoredEntry(Rows, n, k, j) * X[j];
    }
    if (Activity != StoredEntry(Rows, n, k, 0)) {
      return testing::AssertionFailure() << "row " << k << " does not hold with its slack";
    }
  }
  TRational Cost = 0;
  for (int j = 1; j <= n; ++j) {
    Cost += Run.Problem().Costs[j - 1] * X[j];
  }
  // The corner cell holds the objective value negated: a cost of 2.8 stands there as -2.8.
  if (Cost != -T.Value(0, 0)) {
    return testing::AssertionFailure() << "c . x = " << Cost << ", Z = " << -T.Value(0, 0);
  }
  // Rebuilds the objective row from the costs, with the slacks' reduced costs as multipliers of
  // the stored rows. For min x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6 these are 0.4 and 0.2,
  // so x1 gets 1 - 0.4 - 0.6 = 0, as a basic variable must. If none is negative, no feasible point
  // costs less.
  for (int v = 1; v <= n + m; ++v) {
    TRational Reduced = v <= n ? Run.Problem().Costs[v - 1] : TRational(0);
    for (int k = 1; k <= m; ++k) {
      Reduced += T.Value(0, n + k) * StoredEntry(Rows, n, k, v);
    }
    if (Reduced != T.Value(0, v) || Reduced < 0 || (T.BasicRow(v) != 0 && Reduced != 0)) {
      return testing::AssertionFailure() << "reduced cost of x" << v << ": " << Reduced
                                         << ", the tableau has " << T.Value(0, v);
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult DualityHolds(const TExactRun& Run) {
  const TDualSolution Dual = DualSolution(Run);
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  if (Dual.Rows.size() != Rows.size()) {
    return testing::AssertionFailure()
           << Dual.Rows.size() << " dual values for " << Rows.size() << " rows";
  }
  TRational Value = 0;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    // Uses the right-hand sides as typed, not negated, so Y must carry the sign that fits the
    // typed row: 4 * 0.4 + 6 * 0.2 = 2.8.
    Value += Rows[i]->Rhs * Dual.Rows[i].Y;
  }
  const TRational Z = -Run.Tableau().Value(0, 0);
  if (Value != Z || Dual.Value != Z || Dual.Z != Z) {
    return testing::AssertionFailure()
           << "b.y = " << Value << " (the program's " << Dual.Value << "), Z = " << Z;
  }
  if (!Dual.Holds()) {
    return testing::AssertionFailure() << "a check of the dual solution fails";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult ProvesNoFeasibleSolution(const TExactRun& Run, const TStepRecord& Record) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  if (Record.Outcome != TStepOutcome::NoFeasibleSolution || Record.PivotRhs >= 0) {
    return testing::AssertionFailure() << "not a row without a feasible solution";
  }
  // The pivot row's slack entries tell how often each stored row goes into it. For x1 + x2 <= 1
  // and x1 + x2 >= 3 both are 1: the right-hand sides give 1 - 3 = -2 and x1 gives 1 - 1 = 0. A
  // sum without negative entries cannot equal a negative number, which is the proof.
  for (int v = 0; v <= n + m; ++v) {
    TRational Combined = 0;
    for (int k = 1; k <= m; ++k) {
      Combined += Record.RowEntries[n + k] * StoredEntry(Rows, n, k, v);
    }
    const TRational Entry = v == 0 ? Record.PivotRhs : Record.RowEntries[v];
    if (Combined != Entry) {
      return testing::AssertionFailure()
             << "entry " << v << " of the pivot row is " << Entry << ", the rows give " << Combined;
    }
    if (v > 0 && Entry < 0) {
      return testing::AssertionFailure() << "x" << v << " has the entry " << Entry;
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult SameTableau(const TExactRun& Run, const TReferenceSimplex& Reference) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  if (Reference.ConCount() != m) {
    return testing::AssertionFailure() << "the reference has " << Reference.ConCount() << " rows";
  }
  for (int i = 1; i <= m; ++i) {
    if (T.NB(i) != Reference.NB(i)) {
      return testing::AssertionFailure()
             << "NB[" << i << "] is " << T.NB(i) << ", the reference " << Reference.NB(i);
    }
  }
  for (int k = 1; k <= n; ++k) {
    if (T.NF(k) != Reference.NF(k)) {
      return testing::AssertionFailure()
             << "NF[" << k << "] is " << T.NF(k) << ", the reference " << Reference.NF(k);
    }
  }
  for (int i = 0; i <= m; ++i) {
    for (int j = 0; j <= n + m; ++j) {
      // Unless the tableau is full, the structural columns of the constraint rows are not
      // compared; the objective row, the right-hand sides and the slack columns are.
      const bool Kept = T.Full() || i == 0 || j == 0 || j > n;
      if (Kept && T.Value(i, j) != Reference.At(i, j)) {
        return testing::AssertionFailure() << "Tab[" << i << "][" << j << "] is " << T.Value(i, j)
                                           << ", the reference has " << Reference.At(i, j);
      }
    }
  }
  return testing::AssertionSuccess();
}

QString ExpectedText(const TRational& Value) {
  // Zero has no leading digit, and the second loop below would not end for it.
  if (Value == 0) {
    return QStringLiteral("0");
  }
  const TRational Magnitude = abs(Value);
  // 10^Exponent <= |Value| < 10^(Exponent + 1).
  const auto Power = [](long Exponent) {
    mpz_class Ten;
    mpz_ui_pow_ui(Ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(Exponent)));
    return Exponent >= 0 ? TRational(Ten) : TRational(mpz_class(1), Ten);
  };
  long Exponent = 0;
  while (Magnitude >= Power(Exponent + 1)) {
    ++Exponent;
  }
  while (Magnitude < Power(Exponent)) {
    --Exponent;
  }
  // Moves the value so that 15 digits stand before the point. 2/3 has the exponent -1 and becomes
  // 666666666666666.67; the division cuts that to an integer, and the remainder of at least one
  // half raises the last digit to 7.
  const TRational Scaled = Magnitude * Power(14 - Exponent);
  mpz_class Digits = Scaled.get_num() / Scaled.get_den();
  if (2 * (Scaled - TRational(Digits)) >= 1) {
    ++Digits;
  }
  // If rounding carries to 10^15, as for 0.9999999999999999, the product is still right: 10^15 *
  // 10^-15 = 1. The sign, set aside until now, comes back in the next line, so halves round away
  // from zero.
  const TRational Rounded = TRational(Digits) * Power(Exponent - 14);
  return FloatToText(NearestDouble(sgn(Value) < 0 ? TRational(-Rounded) : Rounded));
}
