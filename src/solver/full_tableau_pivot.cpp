#include "solver/full_tableau_pivot.h"

#include "platform/errors.h"
#include "solver/pivot_row.h"
#include "solver/tolerances.h"

#include <cmath>

int FullTableauEnteringPosition(const TProblemState& S, int r) {
  int Position = 0;
  double Best = 0.0;
  for (int k = 1; k <= S.VarCount; ++k) {
    const int j = S.NF[k];
    const double Entry = S.Tab[r][j];
    if (Entry >= CandidateEntryBelow) {
      continue;
    }
    const double Ratio = CheckFinite(S.Tab[0][j] / std::fabs(Entry));
    if (Position == 0 || Best > Ratio) {
      Position = k;
      Best = Ratio;
    }
  }
  return Position;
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
