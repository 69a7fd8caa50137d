#include "solver/run_start.h"

#include "method/exact_run.h"
#include "method/rational.h"
#include "platform/number_text.h"
#include "window/dialog.h"
#include "window/entry_cells.h"
#include "window/hints.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace {

// A run needs at least as many constraint rows as structural variables.
void StartRun(int StepMode, int Interval) {
  if (Problem.VarCount <= 0 || Problem.ConCount < Problem.VarCount) {
    Refuse(TRefusal::TooFewRows);
    return;
  }
  const TRecordedStart Recorded;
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

TRational CellValue(const TStringGrid& Grid, int Col, int Row) {
  return ReadCell(Grid, Col, Row, TextToRational);
}

// Reads the entered problem from the grids, exactly, in the order the checks
// run, and starts the exact run on it; a zero right-hand side or a negative
// cost is reported in the label. The grids hold every row in "<=" form; a
// row typed with ">=" is negated back, so the run keeps the rows as typed.
void LoadEnteredProblem() {
  TMainForm& F = *MainForm;
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  F.error->clear();
  for (int Row = 0; Row < m; ++Row) {
    FillBlanks(*F.TableGB, Row, n + m);
  }
  TExactProblem Entered;
  Entered.Costs.resize(n);
  Entered.Rows.resize(m);
  for (int i = 1; i <= m; ++i) {
    Entered.Rows[i - 1].GreaterEqual = Problem.GreaterEqual[i];
  }
  const auto AsTyped = [&](int i, const TRational& Stored) {
    return Problem.GreaterEqual[i] ? TRational(-Stored) : Stored;
  };
  // -Z, the slack block and the variable numbers are the program's own
  // cells (-Z = 0 and the slack basis); they are read as the start always
  // read them, so that a cell that is no number still stops the start.
  CellValue(*F.TableZ, 0, 0);
  for (int i = 1; i <= m; ++i) {
    const TRational Value = CellValue(*F.TableB, 0, i - 1);
    if (Value == 0) {
      F.error->setText(QStringLiteral("Столбец B содержит нулевые значения!!!"));
      break;
    }
    Entered.Rows[i - 1].Rhs = AsTyped(i, Value);
  }
  for (int j = 1; j <= n + m; ++j) {
    const TRational Value = CellValue(*F.TableCP, j - 1, 0);
    if (Value < 0) {
      F.error->setText(QStringLiteral("Строка CP содержит отрицательные значения!!!"));
      break;
    }
    if (j <= n) {
      Entered.Costs[j - 1] = Value;
    }
  }
  for (int i = 1; i <= m; ++i) {
    std::vector<TRational>& Coefficients = Entered.Rows[i - 1].Coefficients;
    for (int j = 1; j <= n + m; ++j) {
      const TRational Value = CellValue(*F.TableGB, j - 1, i - 1);
      if (j <= n) {
        Coefficients.push_back(AsTyped(i, Value));
      }
    }
  }
  for (int k = 1; k <= n; ++k) {
    TextToInt(F.TableNF->Cell(0, k - 1));
  }
  for (int i = 1; i <= m; ++i) {
    TextToInt(F.TableNB->Cell(0, i - 1));
  }
  ExactRun.Load(Entered);
  ExactRun.WriteState(Problem);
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
      // No run began: what is saved or shown now is the problem of the grids.
      ExactRun.Clear();
      return;
    }
    RunLog.Start(ExactRun.Problem());
    MarkStart(*MainForm);
  }
  SwitchToRunning();
  emit MainForm->RunChanged();
}
