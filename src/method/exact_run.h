#pragma once

#include "method/anti_cycling.h"
#include "method/exact_problem.h"
#include "method/exact_tableau.h"
#include "method/rational_text.h"
#include "method/step_record.h"
#include "platform/number_text.h"
#include "state/problem_state.h"

#include <QString>

#include <optional>

// One run of the dual simplex method on a problem, in exact arithmetic: the
// problem as typed, its exact tableau, the steps made and the bases visited
// since Z last changed. Every decision is made here; the problem state only
// receives the nearest doubles (WriteState), and the window shows the texts.
class TExactRun {
 public:
  // A new run from the problem's slack basis, -Z = 0. Raises std::length_error
  // beyond the sizes of the state.
  void Load(const TExactProblem& Problem);
  // No problem at all (n = m = 0): the next plan finds the optimum.
  void Clear();

  const TExactProblem& Problem() const { return FProblem; }
  const TExactTableau& Tableau() const { return FTableau; }
  int VarCount() const { return FTableau.VarCount(); }
  int ConCount() const { return FTableau.ConCount(); }
  // The pivots made since the start.
  int Steps() const { return FSteps; }

  // Decides the next step and changes nothing. The plan is kept until the
  // run changes, so the window may plan the next step to mark its row and
  // the tick that takes it plans no more. The reference holds until then:
  // a record that must outlive the step is a copy.
  const TStepRecord& PlanStep() const;
  // The same plan moved out, to be carried out and kept; the run plans anew
  // if asked again before it changes.
  TStepRecord TakePlan();
  // Makes the pivot of a record that PlanStep gave for the current state
  // (outcome Pivot), which may be PlanStep's own. Raises EMathError "Floating
  // point overflow" when a value leaves the range of doubles; the run must
  // not go on then.
  void CarryOut(const TStepRecord& Record);
  // Appends a constraint after an optimum; it is kept in Problem().Added.
  // Raises as CarryOut does; on a copy, nothing is lost.
  void AddConstraint(const TExactRow& Row);

  // The text that cell (i, j) of the tableau shows in the view (i = 0..m,
  // j = 0..n+m): the 15-digit rounding of the exact value, or its fraction.
  // The one place where tableau values become texts.
  QString CellText(int i, int j, TNumberView View) const;
  // The digits of that text in the decimal view, to be written out later.
  TDecimalDigits CellDigits(int i, int j) const;
  // The text of Z = -Tab[0][0] in the view.
  QString ObjectiveText(TNumberView View) const;

  // The counts, DopAdded, NF, NB, the signs of the rows as typed (an added
  // row is "<="), and Tab and Orig as nearest doubles; 0 beyond the counts.
  void WriteState(TProblemState& S) const;

 private:
  friend class TPackedRun;

  TBasis CurrentBasis() const;
  TStepRecord Plan() const;

  TExactProblem FProblem;
  TExactTableau FTableau;
  TCyclingGuard FGuard;
  int FSteps = 0;
  // The plan of the current state; every change of the run drops it.
  mutable std::optional<TStepRecord> FPlan;
};
