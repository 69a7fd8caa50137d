#include "solver/tableau_display.h"

#include "platform/number_text.h"
#include "window/dialog.h"

#include <QLabel>

void ShowBasicSolution() {
  TMainForm& F = *MainForm;
  const TProblemState& S = Problem;
  F.Z->setText(FloatToText(-S.Tab[0][0]));
  for (int k = 1; k <= S.VarCount; ++k) {
    F.TableBR->SetCell(S.NF[k] - 1, 0, QStringLiteral("0"));
  }
  for (int i = 1; i <= S.ConCount; ++i) {
    F.TableBR->SetCell(S.NB[i] - 1, 0, FloatToText(S.Tab[i][0]));
  }
}

void ShowTableau() {
  TMainForm& F = *MainForm;
  const TProblemState& S = Problem;
  const int n = S.VarCount;
  const int m = S.ConCount;
  F.TableZ->SetCell(0, 0, FloatToText(S.Tab[0][0]));
  for (int i = 1; i <= m; ++i) {
    F.TableB->SetCell(0, i - 1, FloatToText(S.Tab[i][0]));
  }
  for (int j = 1; j <= n + m; ++j) {
    F.TableCP->SetCell(j - 1, 0, FloatToText(S.Tab[0][j]));
  }
  for (int k = 1; k <= n; ++k) {
    F.TableNF->SetCell(0, k - 1, FloatToText(S.NF[k]));
  }
  for (int i = 1; i <= m; ++i) {
    F.TableNB->SetCell(0, i - 1, FloatToText(S.NB[i]));
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n + m; ++j) {
      F.TableGB->SetCell(j - 1, i - 1, FloatToText(S.Tab[i][j]));
    }
  }
}
