#include "method/exact_run.h"

#include <vector>

// Planning a step. Every comparison is on the integer numerators: the right-
// hand side of row i is N_i0 / (D * RowScale(i)), and within the pivot row r
// the ratio of variable v is N_0v / |N_rv| times RowScale(r) / L_0, a factor
// common to all candidates.

namespace {

struct TChoice {
  int Row = 0;
  std::vector<mpz_class> Numerators;  // of the pivot row, columns 0..n+m
  std::vector<int> Scanned;           // the candidates in scan order
  int Chosen = -1;                    // index into Scanned
};

bool HasNegativeRow(const TExactTableau& T) {
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (sgn(T.Numerator(i, 0)) < 0) {
      return true;
    }
  }
  return false;
}

// The first row with the smallest right-hand side.
int OrdinaryRow(const TExactTableau& T) {
  int r = 1;
  mpz_class Left;
  mpz_class Right;
  for (int i = 2; i <= T.ConCount(); ++i) {
    Left = T.Numerator(i, 0) * T.RowScale(r);
    Right = T.Numerator(r, 0) * T.RowScale(i);
    if (Left < Right) {
      r = i;
    }
  }
  return r;
}

// Of the negative rows, the one whose basic variable has the smallest number.
int AntiCyclingRow(const TExactTableau& T) {
  int r = 0;
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (sgn(T.Numerator(i, 0)) < 0 && (r == 0 || T.NB(i) < T.NB(r))) {
      r = i;
    }
  }
  return r;
}

// Scans the nonbasic variables with a negative entry in row r, in NF order or
// in ascending number; a candidate replaces the best only with a strictly
// smaller ratio, so of equal ratios the one scanned first stays.
TChoice Choose(const TExactTableau& T, int r, bool ListOrder) {
  TChoice Choice;
  Choice.Row = r;
  T.RowNumerators(r, Choice.Numerators);
  const std::vector<mpz_class>& Row = Choice.Numerators;
  std::vector<int> Order;
  if (ListOrder) {
    for (int k = 1; k <= T.VarCount(); ++k) {
      Order.push_back(T.NF(k));
    }
  } else {
    for (int v = 1; v <= T.VarCount() + T.ConCount(); ++v) {
      if (T.BasicRow(v) == 0) {
        Order.push_back(v);
      }
    }
  }
  mpz_class Left;
  mpz_class Right;
  for (int v : Order) {
    if (sgn(Row[v]) >= 0) {
      continue;
    }
    Choice.Scanned.push_back(v);
    if (Choice.Chosen >= 0) {
      // N_0v / |N_rv| < N_0b / |N_rb|, both entries negative.
      const int Best = Choice.Scanned[Choice.Chosen];
      Left = T.Numerator(0, v) * Row[Best];
      Right = T.Numerator(0, Best) * Row[v];
      if (!(Left > Right)) {
        continue;
      }
    }
    Choice.Chosen = static_cast<int>(Choice.Scanned.size()) - 1;
  }
  return Choice;
}

// The exact values of the choice, as the record keeps them.
void Describe(const TExactTableau& T, const TChoice& Choice, TStepRecord& Record) {
  const int r = Choice.Row;
  Record.PivotRow = r;
  Record.PivotRhs = T.Value(r, 0);
  Record.LeavingVariable = T.NB(r);
  const int Width = T.VarCount() + T.ConCount() + 1;
  Record.RowEntries.assign(static_cast<std::size_t>(Width), TRational(0));
  const mpz_class RowDenominator = T.Denominator() * T.RowScale(r);
  for (int v = 1; v < Width; ++v) {
    if (T.BasicRow(v) != 0) {
      Record.RowEntries[v] = v == Record.LeavingVariable ? 1 : 0;
      continue;
    }
    TRational& Entry = Record.RowEntries[v];
    Entry.get_num() = Choice.Numerators[v] * T.ColumnScale(v);
    Entry.get_den() = RowDenominator;
    Entry.canonicalize();
  }
  for (int v : Choice.Scanned) {
    TRatioCandidate Candidate;
    Candidate.Variable = v;
    Candidate.NfPosition = T.NfPosition(v);
    Candidate.Entry = Record.RowEntries[v];
    Candidate.ReducedCost = T.Value(0, v);
    Candidate.Ratio = Candidate.ReducedCost / -Candidate.Entry;
    Record.Candidates.push_back(std::move(Candidate));
  }
  Record.Chosen = Choice.Chosen;
  if (Choice.Chosen < 0) {
    Record.Outcome = TStepOutcome::NoFeasibleSolution;
    return;
  }
  const TRatioCandidate& Entering = Record.Candidates[Choice.Chosen];
  Record.Outcome = TStepOutcome::Pivot;
  Record.EnteringVariable = Entering.Variable;
  Record.NfPosition = Entering.NfPosition;
  Record.PivotElement = Entering.Entry;
}

}  // namespace

TStepRecord TExactRun::Plan() const {
  const TExactTableau& T = FTableau;
  TStepRecord Record;
  Record.Number = FSteps + 1;
  Record.Kind = T.Full() ? TStepKind::FullTableau : TStepKind::Revised;
  if (!HasNegativeRow(T)) {
    Record.Outcome = TStepOutcome::Optimal;
    return Record;
  }
  TChoice Choice;
  if (FGuard.AntiCycling()) {
    Choice = Choose(T, AntiCyclingRow(T), false);
    Record.Rule = TChoiceRule::AntiCycling;
    Record.AntiCyclingSince = FGuard.AntiCyclingSince();
  } else {
    Choice = Choose(T, OrdinaryRow(T), T.Full());
    if (Choice.Chosen >= 0) {
      TBasis After = CurrentBasis();
      After.Remove(T.NB(Choice.Row));
      After.Add(Choice.Scanned[Choice.Chosen]);
      const int Repeated = FGuard.VisitedAfter(After);
      if (Repeated >= 0) {
        Choice = Choose(T, AntiCyclingRow(T), false);
        Record.Rule = TChoiceRule::AntiCycling;
        Record.RepeatedBasisStep = Repeated;
        Record.AntiCyclingSince = Record.Number;
      }
    }
  }
  Describe(T, Choice, Record);
  return Record;
}
