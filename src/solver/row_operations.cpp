#include "solver/row_operations.h"

#include "platform/errors.h"

#include <cmath>

namespace {

// x * 0 is 0 for a finite x and NaN for an infinity or NaN, and a sum keeps a
// NaN. Four independent sums let the compiler use vector registers and keep
// the additions from waiting on each other.
bool AllFinite(const double* Values, int Count) {
  double Lanes[4] = {};
  int j = 0;
  for (; j + 4 <= Count; j += 4) {
    for (int q = 0; q < 4; ++q) {
      Lanes[q] += Values[j + q] * 0.0;
    }
  }
  for (; j < Count; ++j) {
    Lanes[0] += Values[j] * 0.0;
  }
  return !std::isnan(Lanes[0] + Lanes[1] + Lanes[2] + Lanes[3]);
}

}  // namespace

void SubtractMultiple(double* __restrict Target, const double* __restrict Source, double Factor,
                      int Count) {
  // Blocks of four that the compiler turns into vector instructions.
  int j = 0;
  for (; j + 4 <= Count; j += 4) {
    for (int q = 0; q < 4; ++q) {
      Target[j + q] -= Factor * Source[j + q];
    }
  }
  for (; j < Count; ++j) {
    Target[j] -= Factor * Source[j];
  }
}

void CheckTableauFinite(const TProblemState& S) {
  const int Count = S.VarCount + S.ConCount + 1;
  bool Finite = true;
  for (int i = 0; i <= S.ConCount; ++i) {
    Finite &= AllFinite(S.Tab[i], Count);
  }
  if (Finite) {
    return;
  }
  // An overflow is the root of any NaN that follows from it, so it is the one reported.
  for (int i = 0; i <= S.ConCount; ++i) {
    for (int j = 0; j < Count; ++j) {
      if (std::isinf(S.Tab[i][j])) {
        RaiseOverflow();
      }
    }
  }
  for (int i = 0; i <= S.ConCount; ++i) {
    for (int j = 0; j < Count; ++j) {
      CheckFinite(S.Tab[i][j]);
    }
  }
}
