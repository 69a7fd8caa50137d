#pragma once

#include "state/problem_state.h"

// Arithmetic of one dual simplex iteration on the whole tableau
// Tab[0..m][0..n+m] (DopAdded true); column j belongs to variable j.

// Ratio test over NF[1..n] in list order. Returns the position p in NF of the
// entering variable, or 0 when no entry of row r is a candidate.
int FullTableauEnteringPosition(const TProblemState& S, int r);

// Pivots on row r and column NF[p], then NF[p] := NB[r], NB[r] := the entering
// variable. Raises EMathError when a value leaves the range of doubles.
void FullTableauPivot(TProblemState& S, int r, int p);
