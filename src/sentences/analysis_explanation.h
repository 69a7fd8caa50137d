#pragma once

#include "method/basis_ranges.h"
#include "method/dual_solution.h"
#include "method/exact_problem.h"
#include "method/rational_text.h"

#include <QString>
#include <QStringList>

// The dual problem, its solution with the checks a teacher makes, and what a
// degenerate optimum means for the ranges, in the program's language, a line each, with the
// numbers as the grids show them in View.

// The dual of the problem as typed with its added constraints: the
// objective ("W = 4·y1 + 6·y2 → max"), a constraint per x_j
// ("(x1) y1 + 3·y2 ≤ 1") and the signs of the y_i.
QStringList DualProblemLines(const TExactProblem& Problem, TNumberView View);

// The solution read from the cost row, each y_i with the reduced cost it
// comes from and its sign; b·y against Z; every dual constraint; and
// complementary slackness row by row, then column by column, each with its
// numbers and whether it holds.
QStringList DualCheckLines(const TDualSolution& Dual, const TExactProblem& Problem,
                           TNumberView View);

// That the optimum is degenerate, naming the basic variables at 0, and that
// the ranges are this basis's; empty when it is not.
QString DegeneracyNote(const TBasisRanges& Ranges);
