#include "additional/constraint_row.h"

#include "platform/number_text.h"
#include "solver/revised_pivot.h"
#include "solver/row_operations.h"

namespace {

// The value as a cell shows it, rounded to 15 significant digits: the new row
// is computed through the cells' texts, so each rewritten entry is rounded.
double AsShown(double Value) {
  return TextToFloat(FloatToText(Value));
}

}  // namespace

void AppendConstraintRow(TProblemState& S, const std::vector<double>& Coefficients, double Rhs) {
  const int n = S.VarCount;
  const int m = S.ConCount;
  const int LastCol = n + m;

  int BasicRow[MaxVariables + 1] = {};
  for (int d = 1; d <= m; ++d) {
    if (S.NB[d] <= n) {
      BasicRow[S.NB[d]] = d;
    }
  }

  // The existing rows get the true structural columns of the current basis.
  // After an earlier added constraint Tab is a full tableau and holds them
  // already; B^-1 A_j from Orig would miss the added rows.
  for (int j = 1; j <= n; ++j) {
    if (BasicRow[j] != 0) {
      for (int i = 1; i <= m; ++i) {
        S.Tab[i][j] = i == BasicRow[j] ? 1.0 : 0.0;
      }
    } else if (!S.DopAdded) {
      WriteBasisColumn(S, j);
    }
  }

  // The new row in the current basis: for each basic structural variable x_j,
  // subtract its row Row[j] times, which leaves Row[j] at exactly 0.
  double Row[MaxColumns + 1] = {};
  Row[0] = Rhs;
  for (int j = 1; j <= n; ++j) {
    Row[j] = Coefficients[j - 1];
  }
  for (int j = 1; j <= n; ++j) {
    const int d = BasicRow[j];
    if (d == 0) {
      continue;
    }
    const double Times = Row[j];
    for (int c = 0; c <= LastCol; ++c) {
      Row[c] = AsShown(Row[c] - S.Tab[d][c] * Times);
    }
  }

  const int NewRow = m + 1;
  const int NewSlack = n + NewRow;
  for (int c = 0; c <= LastCol; ++c) {
    S.Tab[NewRow][c] = Row[c];
  }
  for (int i = 0; i <= m; ++i) {
    S.Tab[i][NewSlack] = 0.0;
  }
  S.Tab[NewRow][NewSlack] = 1.0;
  S.NB[NewRow] = NewSlack;
  S.ConCount = NewRow;
  S.DopAdded = true;
  CheckTableauFinite(S);
}
