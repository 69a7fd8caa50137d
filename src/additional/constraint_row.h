#pragma once

#include "state/problem_state.h"

#include <vector>

// Appends the constraint sum_j Coefficients[j-1] * x_j <= Rhs, with slack
// variable n+m+1, to a solved problem: the structural columns of the existing
// rows become their true columns in the current basis (a unit column for a
// basic variable; B^-1 A_j from Orig while DopAdded is false, the column Tab
// holds after that), the new row is rewritten in the current basis with every
// entry rounded to the 15 digits that the cells show, and ConCount, NB and
// DopAdded are set. Requires ConCount < MaxConstraints.
void AppendConstraintRow(TProblemState& S, const std::vector<double>& Coefficients, double Rhs);
