#pragma once

#include "method/exact_problem.h"

// Cycling examples of the simplex literature in this program's form (min
// c . x, c >= 0, ">=" rows, x >= 0): the duals of the primal examples, on
// which the dual simplex method takes the steps the simplex method takes on
// the primal, so that the ordinary rule alone cycles on them.

// Beale (1955).
TExactProblem Beale();
// Chvátal (Linear Programming, 1983).
TExactProblem Chvatal();
// Kuhn (1951).
TExactProblem Kuhn();
// Klee and Minty (1972) in n variables: 2^n - 1 steps of the ordinary rule.
TExactProblem KleeMinty(int n);
