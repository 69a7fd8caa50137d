#pragma once

#include "method/rational.h"

#include <vector>

// What one step of a run decides, planned from the current tableau before
// anything changes, with every exact value the decision was made on. The
// grid marks, the explanation of a step, the history and the report are
// built from it; carrying it out makes the pivot.

enum class TStepOutcome {
  Optimal,             // every right-hand side is nonnegative
  NoFeasibleSolution,  // the pivot row has no negative entry in a nonbasic column
  Pivot,
};

// Revised: the inverse basis is kept and the pivot row and column are
// computed from the problem; full tableau: every entry is kept (after an
// added constraint).
enum class TStepKind { Revised, FullTableau };

// Ordinary: the first row with the smallest right-hand side, the smallest
// ratio (equal ratios: the smaller variable number in the revised step, the
// earlier NF position in the full-tableau step). AntiCycling: the row whose
// basic variable has the smallest number among the negative rows, and of the
// smallest ratios the smallest variable number; used while Z stays the same
// after the ordinary choice would have returned to a basis already visited.
enum class TChoiceRule { Ordinary, AntiCycling };

// A variable of the ratio test: its row entry is negative.
struct TRatioCandidate {
  int Variable = 0;    // 1..n+m
  int NfPosition = 0;  // its position in NF, 1..n
  TRational Entry;     // its entry in the pivot row
  TRational ReducedCost;
  TRational Ratio;  // ReducedCost / |Entry|
};

struct TStepRecord {
  // The step's number in the run: 1 for the first pivot after the start.
  int Number = 0;
  TStepOutcome Outcome = TStepOutcome::Optimal;
  TStepKind Kind = TStepKind::Revised;

  // The rest is empty for an optimum.
  TChoiceRule Rule = TChoiceRule::Ordinary;
  // AntiCycling: the number of the step after which the run was in the basis
  // that the ordinary choice would have brought back (0: the basis the run
  // started with), or -1 when this step goes on with the rule that step
  // AntiCyclingSince took up. Z has not changed since that basis.
  int RepeatedBasisStep = -1;
  int AntiCyclingSince = 0;

  int PivotRow = 0;  // r, 1..m
  TRational PivotRhs;
  int LeavingVariable = 0;  // NB[r]
  // The pivot row over the variables: RowEntries[v] for v = 1..n+m (element 0
  // unused). Basic variables have 0, the leaving one 1. With no feasible
  // solution every nonbasic entry is nonnegative.
  std::vector<TRational> RowEntries;

  // Every candidate in the order the rule scanned them, and which one won.
  std::vector<TRatioCandidate> Candidates;
  int Chosen = -1;  // index into Candidates; -1 when there is none

  int EnteringVariable = 0;
  int NfPosition = 0;  // of the entering variable, before the exchange
  TRational PivotElement;
};
