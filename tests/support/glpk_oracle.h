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

// GLPK's post-optimal analysis of a basis of the problem, given as the basic
// variables in this program's numbering (x_j is j, the slack of row i is
// n+i): the statuses set (a nonbasic slack at its row's bound, a nonbasic
// x_j at 0), the basis factorised and its solution computed
// (glp_warm_up), then every range asked of GLPK. Values are doubles, an
// unbounded end is an infinity; variables in this program's numbering, 0
// at an unbounded end. Throws std::runtime_error when GLPK does not find
// the basis optimal.
struct TGlpkRangeEnd {
  double Limit;
  int Variable;
};
struct TGlpkRange {
  TGlpkRangeEnd Low;
  TGlpkRangeEnd High;
};
struct TGlpkAnalysis {
  // A basic x_j: glp_analyze_coef; a nonbasic one: from c_j less its
  // reduced cost (glp_get_col_dual) without end, x_j itself entering.
  std::vector<TGlpkRange> Costs;
  // An active row: glp_analyze_bound on its bound; an inactive one (its
  // slack basic): from its activity (glp_get_row_prim) without end on the
  // other side, its slack leaving.
  std::vector<TGlpkRange> Rows;
  std::vector<double> X;             // glp_get_col_prim, x_1..x_n (element 0 unused)
  std::vector<double> ShadowPrices;  // glp_get_row_dual, rows 1..m (element 0 unused)
};
TGlpkAnalysis AnalyseWithGlpk(const TExactProblem& Problem, const std::vector<int>& Basic);
