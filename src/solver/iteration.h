#pragma once

#include <functional>

// One revised dual simplex step on the shared state; true when it pivoted,
// false when no variable could enter (reported and reset).
bool RevisedStep();

// The frame both kinds of step share: pivot row, the timer in step mode, the
// entering choice (0: none, which is reported and resets the problem), the pivot.
bool DualStep(const std::function<int(int Row)>& ChooseEntering,
              const std::function<void(int Row, int Entering)>& Pivot);
