#pragma once

#include "picture/constraint_lines.h"
#include "picture/picture_model.h"

#include <QString>

#include <vector>

// The texts the picture writes, numbers in the view given (decimals or
// fractions); the problem's own texts are method/problem_text's.

// The line's row as typed: "x1 + 2·x2 ≥ 4" (method/problem_text writes it).
QString ConstraintText(const TConstraintLine& Line, TNumberView View);

// "(1,6; 1,2)": a semicolon apart, since the decimal separator may be a comma.
QString PointText(const TExactPoint& Point, TNumberView View);

// "2, 3": the numbers of the steps at one point.
QString StepsText(const std::vector<int>& Steps);
