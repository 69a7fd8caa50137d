#pragma once

#include "method/exact_tableau.h"
#include "method/rational.h"

#include <vector>

// Row i (0..m) of the whole tableau over the columns 0..n+m, exactly: the
// right-hand side, then B^-1 A and B^-1 for a constraint row, -Z and the
// reduced costs for row 0. The revised phase keeps only part of the
// structural block (the window shows what its steps left there); this
// computes every entry from the inverse basis, as a hand calculation has it,
// so a basic variable's column is a unit column.
std::vector<TQuotient> WholeTableauRow(const TExactTableau& T, int i);
