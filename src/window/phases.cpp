/*
 * Works out which controls apply, from the arguments alone. Both functions start from the defaults
 * of their struct and then set what the phase, or the student's part of the step, calls for; no
 * state is read or changed.
 */
#include "window/phases.h"

TSwitches PhaseSwitches(TPhase Phase, int StepMode, bool FullTableau, bool Fractional) {
  TSwitches S;
  S.DopShown = FullTableau;
  switch (Phase) {
    case TPhase::Entry:
      S.Step = S.Paket = S.Add = true;
      // Overrides FullTableau, so the group stays hidden during entry.
      S.DopShown = false;
      break;
    case TPhase::StepByStep:
      S.Next = true;
      break;
    case TPhase::Batch:
      S.PauseEnabled = true;
      break;
    case TPhase::Paused:
      // «Пакетный режим» goes on with the held run, as Пауза does.
      S.Paket = S.PauseEnabled = S.PauseChecked = true;
      break;
    case TPhase::NoFeasibleSolution:
      // The window as the step found it, before the box and the reset.
      S.Next = StepMode == 1;
      break;
    case TPhase::Halted:
      break;
    case TPhase::Optimum:
      S.Dopogr = true;
      S.Gomory = Fractional;
      break;
    case TPhase::AddingConstraint:
      S.Dopogr = S.DopShown = true;
      S.Gomory = Fractional;
      break;
    case TPhase::ConstraintAdded:
      S.Step = S.Paket = S.DopShown = true;
      break;
  }
  return S;
}

TStudentSwitches StudentSwitches(bool Stepping, bool CheckNumbers, TStudentPart Part,
                                 bool RunEnds) {
  TStudentSwitches S;
  if (!Stepping) {
    // The defaults leave Next on, so without stepping nothing here holds it back.
    return S;
  }
  const bool Choosing = Part != TStudentPart::Numbers && !RunEnds;
  S.Next = !Choosing;
  S.ClaimOptimum = Part == TStudentPart::Decision && !RunEnds;
  S.ClaimInfeasible = Choosing;
  // With CheckNumbers on, the part Numbers and RunEnds false, Next, Typing, Check, ShowAnswer and
  // Hint are on and both claims are off.
  S.Typing = S.Check = S.ShowAnswer = CheckNumbers && !Choosing && !RunEnds;
  S.Hint = Choosing || S.Typing;
  return S;
}
