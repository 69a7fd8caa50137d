#include "solver/tableau_display.h"

#include "history/run_log.h"
#include "method/exact_run.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "window/dialog.h"

#include <QLabel>

#include <vector>

namespace {

// A value as Z or TableBR shows it, kept exactly.
struct TShownValue {
  bool Zero = true;
  double Nearest = 0.0;
  TQuotient Exact;

  QString Text() const {
    return Zero ? QStringLiteral("0")
                : ShownText(Nearest, [this]() -> const TQuotient& { return Exact; });
  }
};

// What Z and TableBR show: the basic solution as the last tick found it. By
// the end of that tick the tableau is one step further, so a change of view
// writes these values again rather than the run's.
struct TShownSolution {
  TShownValue Z;
  // By variable number 1..n+m (element 0 unused).
  std::vector<TShownValue> Values;
};

TShownSolution Shown;

void WriteShownSolution() {
  TMainForm& F = *MainForm;
  F.Z->setText(Shown.Z.Text());
  for (std::size_t v = 1; v < Shown.Values.size(); ++v) {
    F.TableBR->SetCell(static_cast<int>(v) - 1, 0, Shown.Values[v].Text());
  }
}

}  // namespace

void ShowBasicSolution() {
  const TExactTableau& T = ExactRun.Tableau();
  TQuotient Z = T.Quotient(0, 0);
  Z.Numerator = -Z.Numerator;
  Shown.Z = {T.IsZero(0, 0), -T.Nearest(0, 0), std::move(Z)};
  Shown.Values.assign(static_cast<std::size_t>(T.VarCount() + T.ConCount() + 1), TShownValue());
  for (int i = 1; i <= T.ConCount(); ++i) {
    Shown.Values[static_cast<std::size_t>(T.NB(i))] = {T.IsZero(i, 0), T.Nearest(i, 0),
                                                       T.Quotient(i, 0)};
  }
  WriteShownSolution();
}

void ShowBasicSolutionAgain() {
  // No tick of this run has shown a basic solution yet, or a reset emptied it.
  if (ExactRun.VarCount() == 0 || RunLog.Position() == 0) {
    return;
  }
  WriteShownSolution();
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
