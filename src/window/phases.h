#pragma once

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
