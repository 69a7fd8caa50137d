#pragma once

// One revised dual simplex step on the shared state; true when it pivoted,
// false when no variable could enter (reported and reset).
bool RevisedStep();

// Ends a run in which no variable can enter: timer off, the message box, reset.
void ReportNoFeasibleSolution();
