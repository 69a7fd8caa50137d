#pragma once

#include "method/exact_problem.h"

// Whether a row to be added says what a row of the problem says already:
// the same "<=" constraint, its coefficients and right-hand side a positive
// multiple of the other's (a ">=" row as typed is the "<=" row negated).
bool SameConstraint(const TExactRow& A, const TExactRow& B);

// The row of the problem (1..m, the entered rows first, then the added ones)
// that Row repeats, or 0 when it repeats none.
int RepeatedRow(const TExactProblem& Problem, const TExactRow& Row);
