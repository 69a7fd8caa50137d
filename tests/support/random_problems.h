#pragma once

#include "method/exact_problem.h"
#include "method/exact_run.h"

#include <functional>
#include <random>
#include <vector>

// Seeded random problems of the kind the program is given: n variables, m >= n
// rows mixing "<=" and ">=", costs >= 0, and no right-hand side of 0.

// What the numbers look like: integers and two-decimal values (what students
// type), integers only (which GLPK's exact solver takes exactly), or 15
// significant digits.
enum class TDataKind { TwoDecimal, Integer, FifteenDigit };

// Feasible by construction: the rows are built around a random point x >= 0
// that meets them all, some of them with equality.
TExactProblem RandomFeasibleProblem(std::mt19937_64& Random, int n, int m,
                                    TDataKind Kind = TDataKind::TwoDecimal);

// Infeasible by construction: m - 1 feasible rows and one row that a positive
// combination of a few of them contradicts (m >= 2).
TExactProblem RandomInfeasibleProblem(std::mt19937_64& Random, int n, int m,
                                      TDataKind Kind = TDataKind::TwoDecimal);

// An integer program without an integer point that is feasible as a linear
// program: the two rows g·(a·x) <= g·q + r and >= g·q + r (g = 2 or 3,
// 0 < r < g), which no integer x meets, and m - 2 rows of integer data around
// a point that meets them (m >= 3).
TExactProblem RandomIntegerInfeasibleProblem(std::mt19937_64& Random, int n, int m);

// Degenerate on purpose: many rows through one vertex, duplicate rows and
// rows proportional to others (also the same row with the other sign), rows
// of zeros, and zero and equal costs. Some zero rows contradict (0 <= -1),
// which leaves no feasible solution.
TExactProblem RandomDegenerateProblem(std::mt19937_64& Random, int n, int m);

// A "<=" row a . x <= Rhs for the point X of x_1..x_n, two-decimal
// coefficients. With CutOff, Rhs lies below a . X, so X violates the row;
// otherwise above. The distance is 1% to 20% of 1 + sum |a_j X_j|.
TExactRow RandomLessEqualRow(std::mt19937_64& Random, const std::vector<TRational>& X, bool CutOff);

// The same problem with row i (coefficients and right-hand side) multiplied
// by Factors[i], or the column of x_j (coefficients and cost) by Factors[j]:
// the same feasible set, or the same one with x_j / Factors[j]; the optimum
// Z stays. Factors are positive.
TExactProblem ScaleRows(const TExactProblem& Problem, const std::vector<TRational>& Factors);
TExactProblem ScaleColumns(const TExactProblem& Problem, const std::vector<TRational>& Factors);
// Powers of ten from 1E-9 to 1E9.
std::vector<TRational> RandomScales(std::mt19937_64& Random, int Count);

// Steps the run to the end through the program's own plan and carry-out,
// and returns how it ended (Optimal or NoFeasibleSolution). AfterPivot, when
// set, sees the run and the record after every pivot. Throws
// std::runtime_error when the run does not end.
TStepOutcome SolveToEnd(
    TExactRun& Run,
    const std::function<void(const TExactRun&, const TStepRecord&)>& AfterPivot = {});

// The basic solution over the variables 1..n+m (element 0 unused).
std::vector<TRational> BasicSolution(const TExactRun& Run);
// -Tab[0][0].
TRational Objective(const TExactRun& Run);
