#include "solver/tableau_display.h"

#include "method/exact_run.h"
#include "platform/number_text.h"
#include "window/dialog.h"

#include <QLabel>

void ShowBasicSolution() {
  TMainForm& F = *MainForm;
  const TExactTableau& T = ExactRun.Tableau();
  F.Z->setText(ExactRun.ObjectiveText());
  for (int k = 1; k <= T.VarCount(); ++k) {
    F.TableBR->SetCell(T.NF(k) - 1, 0, QStringLiteral("0"));
  }
  for (int i = 1; i <= T.ConCount(); ++i) {
    F.TableBR->SetCell(T.NB(i) - 1, 0, ExactRun.CellText(i, 0));
  }
}

void ShowTableau() {
  TMainForm& F = *MainForm;
  const TExactTableau& T = ExactRun.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  F.TableZ->SetCell(0, 0, ExactRun.CellText(0, 0));
  for (int i = 1; i <= m; ++i) {
    F.TableB->SetCell(0, i - 1, ExactRun.CellText(i, 0));
  }
  for (int j = 1; j <= n + m; ++j) {
    F.TableCP->SetCell(j - 1, 0, ExactRun.CellText(0, j));
  }
  for (int k = 1; k <= n; ++k) {
    F.TableNF->SetCell(0, k - 1, IntToText(T.NF(k)));
  }
  for (int i = 1; i <= m; ++i) {
    F.TableNB->SetCell(0, i - 1, IntToText(T.NB(i)));
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n + m; ++j) {
      F.TableGB->SetCell(j - 1, i - 1, ExactRun.CellText(i, j));
    }
  }
}
