#pragma once

#include "state/problem_state.h"
#include "support/glpk_oracle.h"

#include <functional>
#include <random>
#include <vector>

// Seeded random problems of the kind the program is given: n variables, m >= n
// rows mixing "<=" and ">=", integer and two-decimal coefficients, costs >= 0,
// and no right-hand side of 0.

// Feasible by construction: the rows are built around a random point x >= 0
// that meets them all, some of them with equality.
TLinearProgram RandomFeasibleProblem(std::mt19937_64& Random, int n, int m);

// Infeasible by construction: m - 1 feasible rows and one row that a positive
// combination of a few of them contradicts (m >= 2).
TLinearProgram RandomInfeasibleProblem(std::mt19937_64& Random, int n, int m);

// A "<=" row a . x <= Rhs for the point X of x_1..x_n, with coefficients like
// those of the problems. With CutOff, Rhs lies below a . X, so X violates the
// row; otherwise above. The distance is 1% to 20% of 1 + sum |a_j X_j|.
TLinearProgram::TRow RandomLessEqualRow(std::mt19937_64& Random, const std::vector<double>& X,
                                        bool CutOff);

// Loads the problem as run start does: ">=" rows negated, the slack basis, -Z = 0.
void LoadProblem(const TLinearProgram& Problem, TProblemState& S);

enum class TRunOutcome { Pivoted, Optimal, Infeasible };

// One step's arithmetic: Optimal when every right-hand side is nonnegative,
// Infeasible when no variable can enter, else one pivot. The revised step
// while DopAdded is false, the full-tableau step after.
TRunOutcome DualSimplexStep(TProblemState& S);

// Steps to the end of the run (Optimal or Infeasible). AfterPivot, when set,
// sees the state after every pivot. Throws std::runtime_error when the run
// does not end (cycling).
TRunOutcome SolveToEnd(TProblemState& S,
                       const std::function<void(const TProblemState&)>& AfterPivot = {});

// The basic solution over the variables 1..n+m (element 0 unused): Tab[i][0]
// for v = NB[i], 0 for a nonbasic v.
std::vector<double> BasicSolution(const TProblemState& S);
