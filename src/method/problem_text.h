#pragma once

#include "method/exact_problem.h"

#include <QString>

#include <vector>

// The problem in algebraic form, numbers in the current view (decimals or
// fractions): the picture's legend, the journal and the report write it alike.

// "x1 + 2·x2", "-x1 - 0,5·x2": zero terms left out, "0" when all are zero;
// Coefficients[k] belongs to x(k+1).
QString LinearText(const std::vector<TRational>& Coefficients);

// "x1 + 2·x2 ≥ 4": the row as typed.
QString ConstraintText(const TExactRow& Row);

// "Z = x1 + x2 → min".
QString ObjectiveText(const std::vector<TRational>& Costs);
