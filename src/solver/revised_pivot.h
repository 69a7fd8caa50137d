#pragma once

#include "state/problem_state.h"

// Arithmetic of one revised dual simplex iteration (DopAdded false). Tab holds
// B^-1 in the slack block, the negated multipliers in row 0 of it, B^-1 b in
// column 0 and the reduced costs in Tab[0][1..n]; Orig holds the problem as
// entered.

// The entered problem in the current basis, each sum accumulated in the order
// k = 1..m. Row i (B^-1 A in rows 1..m; in row 0 the multipliers' part of the
// reduced costs): Tab[i][j] := sum_k Tab[i][n+k] * Orig[k][j] for j = 1..n.
void WriteBasisRow(TProblemState& S, int i);
// Structural column j, B^-1 A_j: the same sum for rows i = 1..m.
void WriteBasisColumn(TProblemState& S, int j);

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
