#pragma once

#include "method/exact_run.h"
#include "method/rational.h"

#include <vector>

// Post-optimal ranges of the run's optimal basis, exactly: for each cost c_j
// the interval in which the basis stays optimal (every reduced cost >= 0),
// and for each right-hand side b_i as typed the interval in which it stays
// feasible (every basic value >= 0), the other data held fixed.
//
// From the tableau, with alpha the row of a basic x_j and d the reduced
// costs: c_j + t keeps d_k - t alpha_k >= 0 for every nonbasic k, so t runs
// from -min d_k / |alpha_k| over alpha_k < 0 to min d_k / alpha_k over
// alpha_k > 0; a nonbasic x_j only moves its own d_j, so c_j may fall by d_j
// and rise without end. With beta the column of row i's slack in B^-1 and s
// the sign the tableau stored row i with (-1 for ">="), b_i + t moves the
// basic values to x_B + s t beta, which stay >= 0 while t is above
// -min x_r / (s beta_r) over s beta_r > 0 and below min x_r / |s beta_r|
// over s beta_r < 0. Of equal ratios the variable with the smallest number
// is named.

// A value that may be unbounded.
struct TExtendedValue {
  int Infinity = 0;  // 0: Value; -1: minus infinity; +1: plus infinity
  TRational Value;
};

// One end of a range: the limit, and the variable that enters the basis
// there (a cost's range) or leaves it (a right-hand side's); 0 at an
// unbounded end.
struct TRangeEnd {
  TExtendedValue Limit;
  int Variable = 0;
};

// The range of the cost c_j of a structural variable.
struct TCostRange {
  int Variable = 0;  // j, 1..n
  TRational Cost;    // c_j as typed
  bool Basic = false;
  TRangeEnd Low;
  TRangeEnd High;
  TRational Rate;  // dZ/dc_j inside the range: x_j
};

// The range of the right-hand side b_i of row i as typed (a ">=" row with
// its own right-hand side, not the tableau's negation).
struct TRhsRange {
  int Row = 0;  // i: the entered rows, then the added ones
  TRational Rhs;
  bool GreaterEqual = false;
  TRangeEnd Low;
  TRangeEnd High;
  TRational ShadowPrice;  // dZ/db_i inside the range: y_i
  // Z at each end; at an unbounded one, unbounded unless the price is 0.
  TExtendedValue ZLow;
  TExtendedValue ZHigh;
};

struct TBasisRanges {
  std::vector<TCostRange> Costs;  // x_1..x_n
  std::vector<TRhsRange> Rows;    // in the order of the tableau's rows
  // The basic variables whose value is 0, in the order of the rows. With
  // any, the optimum is degenerate: the same point has other optimal bases,
  // whose ranges may differ from these.
  std::vector<int> ZeroBasic;
  bool Degenerate() const { return !ZeroBasic.empty(); }
};

// The ranges of the run at its optimum (every right-hand side nonnegative);
// raises std::logic_error before one.
TBasisRanges BasisRanges(const TExactRun& Run);
