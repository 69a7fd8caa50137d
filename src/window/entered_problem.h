#pragma once

#include "method/exact_problem.h"

class TMainForm;

// The problem as the entry grids hold it before a run: the accepted rows as
// typed (the grids hold a ">=" row negated; the state keeps the sign) and the
// costs, every cell read exactly, an empty one as 0. A text that is not a
// number raises the program's error naming its cell.
TExactProblem EnteredProblem(const TMainForm& Form);
