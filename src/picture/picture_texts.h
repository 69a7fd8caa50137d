#pragma once

#include "picture/constraint_lines.h"
#include "picture/picture_model.h"

#include <QString>

#include <vector>

// The texts the picture writes, numbers in the current view (decimals or fractions).

// "x1 + 2·x2", "-x1 - 0,5·x2": zero terms left out, "0" when all are zero.
QString LinearText(const std::vector<TRational>& Coefficients);

// "x1 + 2·x2 ≥ 4".
QString ConstraintText(const TConstraintLine& Line);

// "Z = x1 + x2 → min".
QString ObjectiveText(const std::vector<TRational>& Costs);

// "(1,6; 1,2)": a semicolon apart, since the decimal separator may be a comma.
QString PointText(const TExactPoint& Point);

// "2, 3": the numbers of the steps at one point.
QString StepsText(const std::vector<int>& Steps);
