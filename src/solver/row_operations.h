#pragma once

#include "state/problem_state.h"

// Raises EMathError when an entry of Tab[0..m][0..n+m] is not finite: "Floating
// point overflow" when any is infinite, else the invalid operation for NaN. Both
// kinds of pivot check their result with it once, after the arithmetic.
void CheckTableauFinite(const TProblemState& S);

// Target[j] -= Factor * Source[j] for j = 0..Count-1: the row operation of both
// kinds of pivot. The two ranges must not overlap.
void SubtractMultiple(double* Target, const double* Source, double Factor, int Count);
