#pragma once

#include "support/random_problems.h"

class TMainForm;

// Puts the problem into the grids as a user would leave them: every row typed
// and added with "Добавить", the costs typed.
void EnterProblem(TMainForm& Form, const TLinearProgram& Lp);

// A feasible problem of the largest size the window takes, 50 x 50.
TLinearProgram LargestProblem(unsigned Seed);
