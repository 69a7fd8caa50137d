#include "solver/full_tableau_pivot.h"

#include "solver/ratio_test.h"
#include "solver/row_operations.h"

int FullTableauEnteringPosition(const TProblemState& S, int r) {
  TRatioTest Test;
  for (int k = 1; k <= S.VarCount; ++k) {
    Test.Offer(k, S.Tab[r][S.NF[k]], S.Tab[0][S.NF[k]]);
  }
  return Test.Chosen();
}

void FullTableauPivot(TProblemState& S, int r, int p) {
  const int Count = S.VarCount + S.ConCount + 1;
  const int s = S.NF[p];
  // Pivot / Pivot is exactly 1, and in every other row Tab[i][s] - Tab[i][s] * 1
  // is exactly 0: the pivot column comes out as the unit column without a
  // special case.
  const double Pivot = S.Tab[r][s];
  for (int j = 0; j < Count; ++j) {
    S.Tab[r][j] /= Pivot;
  }
  for (int i = 0; i <= S.ConCount; ++i) {
    if (i != r) {
      SubtractMultiple(S.Tab[i], S.Tab[r], S.Tab[i][s], Count);
    }
  }
  S.NF[p] = S.NB[r];
  S.NB[r] = s;
  CheckTableauFinite(S);
}
