/*
 * Judges column 0: whether a right-hand side lies below the tolerance, and which is smallest.
 */
#include "solver/pivot_row.h"

#include "solver/tolerances.h"

bool IsOptimal(const TProblemState& S) {
  for (int i = 1; i <= S.ConCount; ++i) {
    if (S.Tab[i][0] < NegativeRhsBelow) {
      return false;
    }
  }
  return true;
}

int PivotRow(const TProblemState& S) {
  // With m = 0 this names no row.
  int r = 1;
  for (int i = 1; i <= S.ConCount; ++i) {
    if (S.Tab[i][0] < S.Tab[r][0]) {
      r = i;
    }
  }
  return r;
}
