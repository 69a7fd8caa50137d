#pragma once

#include "files/file_format.h"
#include "method/exact_problem.h"

#include <QByteArray>

#include <vector>

// The text of a problem file (CPLEX LP, or free MPS): minimise over
// x1 … xn >= 0; the rows r1 … rm as typed, each with its sign; the constraints
// added after optima as rows dop1, dop2 … in order; the integer marks (Integer
// is empty or holds one mark per variable). Every number is the shortest
// decimal of its nearest double, so GLPK reads exactly the doubles the exact
// values round to; a value that this decimal does not give back exactly (1/3,
// or a decimal longer than its double keeps) is also written as an exact note.
QByteArray ProblemFileText(const TExactProblem& Problem, const std::vector<bool>& Integer,
                           TFileFormat Format);
