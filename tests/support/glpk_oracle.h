#pragma once

#include "method/exact_problem.h"

#include <vector>

// GLPK on a problem as the user enters it: minimise Costs . x subject to the
// rows and the added constraints, x >= 0. GLPK works on doubles, so it gets
// the nearest double of every value.

enum class TLpStatus { Optimal, Infeasible };

struct TLpResult {
  TLpStatus Status;
  double Z;               // the optimum; 0 when infeasible
  std::vector<double> X;  // x_1..x_n at the optimum (element 0 unused)
};

// GLPK's simplex method, messages off. Any outcome but an optimum or proven
// infeasibility throws std::runtime_error.
TLpResult SolveWithGlpk(const TExactProblem& Problem);

// GLPK's exact simplex method (rational arithmetic on the doubles it was
// given), exact for problems whose data are integers. Its results come back
// as doubles: X truncated from the exact values, and Z summed from them in
// double arithmetic.
TLpResult SolveExactlyWithGlpk(const TExactProblem& Problem);

// GLPK's branch and cut with every x_j integer, from the relaxation's optimum
// (messages off): the optimum of the integer program, or Infeasible when it
// has no integer point. With integer data its Z is an integer up to GLPK's
// tolerances.
TLpResult SolveIntegerWithGlpk(const TExactProblem& Problem);
