#pragma once

#include "state/problem_state.h"

// Every right-hand side Tab[1..m][0] is at least NegativeRhsBelow (true for m = 0).
bool IsOptimal(const TProblemState& S);

// The first row 1..m with the smallest right-hand side (strict comparison).
int PivotRow(const TProblemState& S);
