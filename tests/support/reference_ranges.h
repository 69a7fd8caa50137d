#pragma once

#include "method/exact_problem.h"

#include <vector>

// The ranges of an optimal basis computed for the tests alone, sharing
// nothing with the program's method: the basis's whole tableau from the
// problem by Gauss-Jordan elimination in plain rationals, then the textbook
// ratio tests on it, every variable that ties at an end kept.

struct TReferenceEnd {
  int Infinity = 0;  // 0: Limit; -1 / +1: unbounded that way
  TRational Limit;
  // Every variable that reaches the end's ratio (enters for a cost, leaves
  // for a right-hand side), in ascending order; none at an unbounded end.
  std::vector<int> Tied;
};

struct TReferenceRange {
  TReferenceEnd Low;
  TReferenceEnd High;
  // Z's rate inside the range: x_j for a cost, y_i for a right-hand side.
  TRational Rate;
};

struct TReferenceRanges {
  std::vector<TReferenceRange> Costs;  // x_1..x_n
  std::vector<TReferenceRange> Rows;   // the rows, then the added constraints, as typed
  TRational Z;
};

// Basic lists the basic variables (x_j is j, the slack of row i is n+i), in
// any order; the basis must be optimal.
TReferenceRanges ReferenceRanges(const TExactProblem& Problem, const std::vector<int>& Basic);
