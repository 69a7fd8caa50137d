/*
 * Binds the whole-tableau ratio test and pivot to the shared Problem; both use positions in NF.
 */
#include "solver/full_tableau_step.h"

#include "solver/full_tableau_pivot.h"
#include "solver/iteration.h"
#include "window/dialog.h"

bool FullTableauStep() {
  return DualStep([](int r) { return FullTableauEnteringPosition(Problem, r); },
                  [](int r, int Position) { FullTableauPivot(Problem, r, Position); });
}
