#pragma once

#include "support/random_problems.h"

class TMainForm;

// Puts the problem into the window as a user would: each row typed into the
// entry row (texts that read back as the exact values), its sign chosen and
// "Добавить" clicked, then the costs typed.
void EnterProblem(TMainForm& Form, const TExactProblem& Problem);

// A feasible problem of the largest size the window takes, 50 x 50.
TExactProblem LargestProblem(unsigned Seed, TDataKind Kind = TDataKind::TwoDecimal);
