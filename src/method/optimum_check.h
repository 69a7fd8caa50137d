#pragma once

#include "method/exact_run.h"
#include "method/rational.h"

#include <vector>

// The check of an optimum that a teacher does by hand, on the exact values of
// a run's basic solution: every row of the problem holds at it, x >= 0, no
// reduced cost is negative, and c.x equals Z. Nothing here decides a step;
// the record says what holds, and the sentences say it.

// One constraint of the problem at the basic solution, as the user typed it
// (a ">=" row with its own right-hand side, not the tableau's negation).
struct TRowCheck {
  TRational Activity;  // a.x over the structural variables x_1..x_n
  bool GreaterEqual = false;
  TRational Rhs;
  bool Holds = false;  // Activity >= Rhs, or <= Rhs
};

struct TOptimumCheck {
  // X[v] for every variable v = 1..n+m, the slacks too: the right-hand side
  // of its row when basic, 0 when nonbasic. Element 0 is unused.
  std::vector<TRational> X;
  TRational Z;  // -Tab[0][0]
  // The entered rows, then the added ones: the order of the tableau's rows.
  std::vector<TRowCheck> Rows;
  bool NonNegative = false;  // every X[v] >= 0
  // Every reduced cost Tab[0][j], j = 1..n+m, is >= 0.
  bool ReducedCostsNonNegative = false;
  TRational Cost;        // c.x over the structural variables
  bool CostIsZ = false;  // Cost == Z

  // Every part holds: the basic solution is an optimum of the problem.
  bool Holds() const;
};

// The check of the run's current basic solution, whichever step the run is
// at; a run that has not reached its optimum fails some part of it. For a run
// without variables every part holds and Z is 0.
TOptimumCheck CheckOptimum(const TExactRun& Run);
