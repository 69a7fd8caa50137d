#pragma once

#include "method/exact_problem.h"
#include "support/glpk_oracle.h"

// The problem as the user types it: each double's number text read exactly.
// The generators build their rows in exact hundredths, so a row through a
// point meets it exactly here, while GLPK solves the nearest doubles.
TExactProblem TypedProblem(const TLinearProgram& Lp);
