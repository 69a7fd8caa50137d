#pragma once

#include "method/exact_run.h"
#include "support/reference_simplex.h"

#include <QString>

#include <gtest/gtest.h>

// Exact checks of a run against the problem it was loaded with.

// The same problem, every value the run shows, its bases and its step count.
testing::AssertionResult SameRun(const TExactRun& Actual, const TExactRun& Expected);

// The same decision on the same values: rule, row, entries, every candidate
// and the pivot.
testing::AssertionResult SamePlan(const TStepRecord& A, const TStepRecord& E);

// At an optimum: the basic solution is x >= 0, meets every row and added
// constraint as typed, Z = c . x = -Tab[0][0]; every reduced cost in row 0 is
// c_v + the multipliers (Tab[0][n+k]) times column v of the stored rows,
// nonnegative, and 0 for a basic variable. That is a proof of optimality.
testing::AssertionResult ProvesOptimum(const TExactRun& Run);

// At an optimum, the program's dual solution (method/dual_solution): b.y
// summed here from its y equals Z = -Tab[0][0] exactly, and every check of
// it holds (the signs of y, every dual constraint, complementary slackness).
testing::AssertionResult DualityHolds(const TExactRun& Run);

// With no feasible solution: the record's pivot row is the multipliers
// RowEntries[n+k] times the stored rows, its right-hand side is negative and
// no entry is: no x >= 0 meets it.
testing::AssertionResult ProvesNoFeasibleSolution(const TExactRun& Run, const TStepRecord& Record);

// Every value the run keeps equals the reference's on the same basis (which
// must have made the same pivots): column 0, the slack block and row 0, and
// in the full tableau every column.
testing::AssertionResult SameTableau(const TExactRun& Run, const TReferenceSimplex& Reference);

// The number text a cell must show for the exact value, from exact
// arithmetic alone: the value rounded to 15 significant digits, half away
// from zero, written as FloatToText writes that rounded number.
QString ExpectedText(const TRational& Value);
