#pragma once

#include "history/student_record.h"

// Where the session stands. The window's every switch (which buttons and
// menu items are enabled, whether the group of the added constraint shows,
// whether a batch run is held) follows from the phase alone, with the few
// facts of the run named beside it in TSwitches.
enum class TPhase {
  Entry,               // a problem is being typed; no run
  StepByStep,          // a run in step mode: «Далее» makes the next step
  Batch,               // a run in batch mode: the timer makes a step every 5 s
  Paused,              // a batch run held by «Пауза»
  NoFeasibleSolution,  // the last step found no feasible solution; the reset follows
  Halted,              // a step failed (a value beyond the doubles): the run cannot go on
  Optimum,             // the run is at its optimum
  AddingConstraint,    // at the optimum, the group of the added constraint open
  ConstraintAdded,     // a constraint added: a mode button goes on from the tableau
};

// The switches of the run's controls in a phase. StepMode is the mode of
// the last mode press (1 step by step, 0 batch); FullTableau that a
// constraint has been added to the run, whose group then stays in sight;
// Fractional that the optimum has a fractional value that must be integer.
struct TSwitches {
  bool Step = false;
  bool Paket = false;
  bool Add = false;
  bool Next = false;
  bool Dopogr = false;
  bool Gomory = false;
  bool DopShown = false;
  bool PauseEnabled = false;
  bool PauseChecked = false;
};

TSwitches PhaseSwitches(TPhase Phase, int StepMode, bool FullTableau, bool Fractional);

// «Решаю сам» in a run's step: which commands apply, with the part the
// student has reached. Stepping: the student makes the step (the mode is on
// and the run waits); RunEnds: the decision found right ends the run here.
// «Далее» carries the step out once its choices are right.
struct TStudentSwitches {
  bool Next = true;
  bool ClaimOptimum = false;
  bool ClaimInfeasible = false;
  bool Check = false;
  bool ShowAnswer = false;
  bool Hint = false;
  // The grids that the step changes take the new values.
  bool Typing = false;
};

TStudentSwitches StudentSwitches(bool Stepping, bool CheckNumbers, TStudentPart Part, bool RunEnds);
