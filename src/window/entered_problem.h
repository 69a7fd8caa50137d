#pragma once

#include "method/exact_problem.h"
#include "method/problem_notes.h"

class TMainForm;

// The problem as the entry grids hold it before a run: the accepted rows as
// typed (the grids hold a ">=" row negated; its note tells the sign) and the
// costs, every cell read exactly, an empty one as 0. A text that is not a
// number raises the program's error naming its cell.
TExactProblem EnteredProblem(const TMainForm& Form, const TProblemNotes& Notes);

// The constraint the additional-constraint grids hold, exactly, an empty
// coefficient as 0.
TExactRow AdditionalRow(const TMainForm& Form);
