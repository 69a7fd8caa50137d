#pragma once

#include "state/problem_state.h"

// Arithmetic of one revised dual simplex iteration (DopAdded false). Tab holds
// B^-1 in the slack block, the negated multipliers in row 0 of it, B^-1 b in
// column 0 and the reduced costs in Tab[0][1..n]; Orig holds the problem as
// entered.

// Writes row r over the structural columns (Tab[r][j] = sum_k Tab[r][n+k] *
// Orig[k][j]) and runs the ratio test over every nonbasic variable in
// ascending variable number. Returns the entering variable number, or 0 when
// no entry of row r is a candidate.
int RevisedEnteringVariable(TProblemState& S, int r);

// Pivots variable Entering into row r: pivot column, exchange of NF and NB at
// the entering variable's position, right-hand sides and -Z, inverse basis,
// multipliers and reduced costs. Raises EMathError when a value leaves the
// range of doubles.
void RevisedPivot(TProblemState& S, int r, int Entering);
