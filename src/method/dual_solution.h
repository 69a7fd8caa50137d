#pragma once

#include "method/exact_run.h"
#include "method/rational.h"

#include <vector>

// The dual of the problem as typed, its added constraints included:
//   maximise sum_i b_i y_i  subject to  sum_i a_ij y_i <= c_j for every x_j,
// with y_i >= 0 for a ">=" row and y_i <= 0 for a "<=" row. At an optimum
// of the run its solution stands in the cost row: y_i is the reduced cost
// Tab[0][n+i] of row i's slack, negated for a "<=" row (the tableau keeps a
// ">=" row negated, so its slack's sign is the other way round). The record
// holds y with every check a teacher makes of it, on exact values.

// Row i of the problem and its dual variable y_i.
struct TDualRow {
  TRational Y;
  bool GreaterEqual = false;  // y_i >= 0 is wanted; for a "<=" row y_i <= 0
  bool SignHolds = false;
  TRational Activity;  // a_i.x at the primal optimum
  TRational Rhs;       // b_i as typed
  // Complementary slackness: y_i (a_i.x - b_i) = 0.
  bool Complementary = false;
};

// The dual constraint of x_j: sum_i a_ij y_i <= c_j.
struct TDualColumn {
  TRational Activity;  // sum_i a_ij y_i
  TRational Cost;      // c_j
  bool Holds = false;  // Activity <= Cost
  TRational X;         // x_j at the primal optimum
  // Complementary slackness: x_j (c_j - sum_i a_ij y_i) = 0.
  bool Complementary = false;
};

struct TDualSolution {
  // The entered rows, then the added ones: the order of the tableau's rows.
  std::vector<TDualRow> Rows;
  // x_1..x_n, element k for x(k+1).
  std::vector<TDualColumn> Columns;
  TRational Value;  // b.y
  TRational Z;      // the primal optimum, -Tab[0][0]

  // y is feasible for the dual (every sign and every dual constraint holds),
  // b.y = Z, and complementary slackness holds row by row and column by
  // column: y is an optimum of the dual, and x one of the problem.
  bool Holds() const;
};

// y_i for row i = 1..m of the run's cost row, as the numerator over the
// tableau's D L_0 (D its denominator, L_0 the scale of the costs).
mpz_class DualNumerator(const TExactRun& Run, int i);

// The dual solution of the run at its optimum (every right-hand side
// nonnegative); raises std::logic_error before one.
TDualSolution DualSolution(const TExactRun& Run);
