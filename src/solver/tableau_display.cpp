#include "solver/tableau_display.h"

#include "method/exact_run.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "platform/string_grid.h"
#include "window/dialog.h"

#include <QLabel>

namespace {

// Writes tableau cells of a run into grid cells, in the view given. Decimals
// are kept as digits and written out when a cell shows; fractions need the
// exact value, which the run keeps only until its next step.
class TValueWriter {
 public:
  TValueWriter(const TExactRun& Run, TNumberView View) : FRun(Run), FView(View) {}

  // Tableau cell (i, j) into cell (ACol, ARow) of the grid.
  void operator()(TStringGrid* Grid, int ACol, int ARow, int i, int j) const {
    if (FView == TNumberView::Fractions) {
      Grid->SetCell(ACol, ARow, FRun.CellText(i, j, FView));
    } else {
      Grid->SetNumber(ACol, ARow, FRun.CellDigits(i, j));
    }
  }

 private:
  const TExactRun& FRun;
  const TNumberView FView;
};

// Z and the basic solution of the run, one cell per variable number.
void WriteBasicSolution(TMainForm& F, const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  const TNumberView View = F.Session().View;
  F.Z->setText(Run.ObjectiveText(View));
  const TValueWriter Write(Run, View);
  for (int k = 1; k <= T.VarCount(); ++k) {
    F.TableBR->SetCell(T.NF(k) - 1, 0, QStringLiteral("0"));
  }
  for (int i = 1; i <= T.ConCount(); ++i) {
    Write(F.TableBR, T.NB(i) - 1, 0, i, 0);
  }
}

}  // namespace

void ShowBasicSolution() {
  WriteBasicSolution(*MainForm, MainForm->Session().Run);
}

void ShowBasicSolutionAgain() {
  TMainForm& F = *MainForm;
  const TSession& S = F.Session();
  // A reset emptied the window; the log still holds the run before it.
  if (S.Run.VarCount() == 0) {
    return;
  }
  // The last tick showed the run as it stood before that tick's step: the
  // tableau is one step further by now, so the log gives that run again.
  const TRunEvents& Events = S.Log.Events();
  for (int k = S.Log.Position() - 1; k >= 0; --k) {
    if (Events[static_cast<std::size_t>(k)].Kind == TRunEvent::TKind::Step) {
      WriteBasicSolution(F, S.Log.RunAfter(k));
      return;
    }
  }
}

void ShowTableau() {
  TMainForm& F = *MainForm;
  const TExactRun& Run = F.Session().Run;
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  const TValueWriter Write(Run, F.Session().View);
  Write(F.TableZ, 0, 0, 0, 0);
  for (int i = 1; i <= m; ++i) {
    Write(F.TableB, 0, i - 1, i, 0);
  }
  for (int j = 1; j <= n + m; ++j) {
    Write(F.TableCP, j - 1, 0, 0, j);
  }
  for (int k = 1; k <= n; ++k) {
    F.TableNF->SetCell(0, k - 1, IntToText(T.NF(k)));
  }
  for (int i = 1; i <= m; ++i) {
    F.TableNB->SetCell(0, i - 1, IntToText(T.NB(i)));
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n + m; ++j) {
      Write(F.TableGB, j - 1, i - 1, i, j);
    }
  }
}
