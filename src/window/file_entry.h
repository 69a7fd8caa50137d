#pragma once

#include "files/problem_file.h"

class TMainForm;

// Enters the file's problem into the window exactly as a user types it: after
// a reset, each row's coefficients and right-hand side into the entry row, its
// sign chosen and "Добавить" pressed (a ">=" row is thereby stored negated),
// then the costs. The integer marks and the constraints to add after optima go
// into the notes. The window is then ready for a mode button; what follows the
// window hears of the change once, when the whole problem is in.
void EnterProblemFile(TMainForm& Form, const TProblemFile& File);
