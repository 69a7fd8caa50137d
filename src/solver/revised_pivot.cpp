#include "solver/revised_pivot.h"

#include "platform/errors.h"
#include "solver/ratio_test.h"
#include "solver/row_operations.h"

// In both, k is the outer loop: every cell still sums its terms in the order
// k = 1..m, but the cells accumulate side by side instead of each in one long
// chain of additions.
void WriteBasisRow(TProblemState& S, int i) {
  const int n = S.VarCount;
  for (int j = 1; j <= n; ++j) {
    S.Tab[i][j] = 0.0;
  }
  for (int k = 1; k <= S.ConCount; ++k) {
    // Subtracting -a * b adds a * b exactly.
    SubtractMultiple(S.Tab[i] + 1, S.Orig[k] + 1, -S.Tab[i][n + k], n);
  }
}

void WriteBasisColumn(TProblemState& S, int j) {
  const int n = S.VarCount;
  const int m = S.ConCount;
  for (int i = 1; i <= m; ++i) {
    S.Tab[i][j] = 0.0;
  }
  for (int k = 1; k <= m; ++k) {
    const double Entered = S.Orig[k][j];
    for (int i = 1; i <= m; ++i) {
      S.Tab[i][j] += S.Tab[i][n + k] * Entered;
    }
  }
}

int RevisedEnteringVariable(TProblemState& S, int r) {
  const int n = S.VarCount;
  const int m = S.ConCount;
  WriteBasisRow(S, r);
  // An infinite entry would give a ratio of 0 and slip through the ratio test.
  for (int j = 1; j <= n; ++j) {
    CheckFinite(S.Tab[r][j]);
  }
  bool Nonbasic[MaxColumns + 1] = {};
  for (int k = 1; k <= n; ++k) {
    Nonbasic[S.NF[k]] = true;
  }
  // Column v of Tab holds row r's entry and the reduced cost of variable v for
  // a structural variable and a slack alike (for a slack, the inverse basis).
  TRatioTest Test;
  for (int v = 1; v <= n + m; ++v) {
    if (Nonbasic[v]) {
      Test.Offer(v, S.Tab[r][v], S.Tab[0][v]);
    }
  }
  return Test.Chosen();
}

void RevisedPivot(TProblemState& S, int r, int Entering) {
  const int n = S.VarCount;
  const int m = S.ConCount;
  if (Entering <= n) {
    // The structural column is computed for this pivot only; it stays in Tab to be shown.
    WriteBasisColumn(S, Entering);
  }
  // Row 0 takes part like the other rows: its factor is the entering reduced cost.
  double Column[MaxConstraints + 1];
  for (int i = 0; i <= m; ++i) {
    Column[i] = S.Tab[i][Entering];
  }

  for (int p = 1; p <= n; ++p) {
    if (S.NF[p] == Entering) {
      S.NF[p] = S.NB[r];
      break;
    }
  }
  S.NB[r] = Entering;

  // Column 0 (right-hand sides, -Z) and the slack block (inverse basis,
  // multipliers) are updated; the structural block is not kept.
  const double Pivot = Column[r];
  S.Tab[r][0] /= Pivot;
  for (int j = n + 1; j <= n + m; ++j) {
    S.Tab[r][j] /= Pivot;
  }
  for (int i = 0; i <= m; ++i) {
    if (i != r) {
      S.Tab[i][0] -= Column[i] * S.Tab[r][0];
      SubtractMultiple(S.Tab[i] + n + 1, S.Tab[r] + n + 1, Column[i], m);
    }
  }

  WriteBasisRow(S, 0);
  for (int j = 1; j <= n; ++j) {
    S.Tab[0][j] += S.Orig[0][j];
  }
  CheckTableauFinite(S);
}
