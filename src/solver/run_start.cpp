#include "solver/run_start.h"

#include "platform/number_text.h"
#include "window/dialog.h"
#include "window/entered_problem.h"
#include "window/entry_cells.h"
#include "window/hints.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// A run needs at least as many constraint rows as structural variables.
void StartRun(int StepMode, int Interval) {
  if (Problem.VarCount <= 0 || Problem.ConCount < Problem.VarCount) {
    Refuse(TRefusal::TooFewRows);
    return;
  }
  Problem.StepMode = StepMode;
  MainForm->Timer->setInterval(Interval);
  StartSolving();
}

void SwitchToRunning() {
  TMainForm& F = *MainForm;
  F.Step->setEnabled(false);
  F.Paket->setEnabled(false);
  F.Add->setEnabled(false);
  if (Problem.StepMode == 1) {
    F.next->setEnabled(true);
  }
  F.Timer->start();
}

double CellValue(const TStringGrid& Grid, int Col, int Row) {
  return ReadCell(Grid, Col, Row, TextToFloat);
}

// Loads the entered problem from the grids into the state; a zero right-hand
// side or a negative cost is reported in the label.
void LoadEnteredProblem() {
  TMainForm& F = *MainForm;
  TProblemState& S = Problem;
  const int n = S.VarCount;
  const int m = S.ConCount;
  F.error->clear();
  for (int Row = 0; Row < m; ++Row) {
    FillBlanks(*F.TableGB, Row, n + m);
  }
  S.Tab[0][0] = CellValue(*F.TableZ, 0, 0);
  for (int i = 1; i <= m; ++i) {
    const double Value = CellValue(*F.TableB, 0, i - 1);
    if (Value == 0.0) {
      F.error->setText(QStringLiteral("Столбец B содержит нулевые значения!!!"));
      break;
    }
    S.Tab[i][0] = Value;
  }
  for (int j = 1; j <= n + m; ++j) {
    const double Value = CellValue(*F.TableCP, j - 1, 0);
    if (Value < 0.0) {
      F.error->setText(QStringLiteral("Строка CP содержит отрицательные значения!!!"));
      break;
    }
    S.Tab[0][j] = Value;
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n + m; ++j) {
      S.Tab[i][j] = CellValue(*F.TableGB, j - 1, i - 1);
    }
  }
  // The structural coefficients come from the same cells just read into Tab.
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      S.Orig[i][j] = S.Tab[i][j];
    }
  }
  for (int j = 1; j <= n; ++j) {
    S.Orig[0][j] = CellValue(*F.TableCP, j - 1, 0);
  }
  for (int k = 1; k <= n; ++k) {
    S.NF[k] = TextToInt(F.TableNF->Cell(0, k - 1));
  }
  for (int i = 1; i <= m; ++i) {
    S.NB[i] = TextToInt(F.TableNB->Cell(0, i - 1));
  }
}

}  // namespace

void TMainForm::StepClick(QObject*) {
  StartRun(1, 1);
}

void TMainForm::PaketClick(QObject*) {
  StartRun(0, 5000);
}

void TMainForm::nextClick(QObject*) {
  Timer->start();
}

void StartSolving() {
  if (!Problem.DopAdded) {
    LoadEnteredProblem();
    if (!MainForm->error->text().isEmpty()) {
      return;
    }
    Notes.Run = EnteredProblem(*MainForm, Notes);
  }
  SwitchToRunning();
}
