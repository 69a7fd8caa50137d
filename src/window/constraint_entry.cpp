#include "method/rational_text.h"
#include "platform/number_text.h"
#include "window/dialog.h"
#include "window/entry_cells.h"
#include "window/hints.h"

#include <QLabel>
#include <QRadioButton>
#include <QStringList>

namespace {

const QString ZeroText = QStringLiteral("0");

// 1 + the highest column of the row whose cell is not empty; 0 for an empty row.
int UsedColumns(const TStringGrid& Grid, int Row) {
  for (int Col = Grid.ColCount() - 1; Col >= 0; --Col) {
    if (!Grid.Cell(Col, Row).isEmpty()) {
      return Col + 1;
    }
  }
  return 0;
}

}  // namespace

void TMainForm::AddClick(QObject*) {
  const int m = Problem.ConCount;
  const QString RhsText = TableB->Cell(0, m);
  if (RhsText.isEmpty()) {
    Refuse(TRefusal::EmptyRightHandSide);
    return;
  }
  const TRational Rhs = ReadCell(*TableB, 0, m, TextToRational);
  if (Rhs == 0) {
    Refuse(TRefusal::EmptyRightHandSide);
    // A number too small to be one is named: it is why the press did not apply.
    if (const QString Note = ZeroReadNote({{TableB, 0, m}}); !Note.isEmpty()) {
      Hint->setText(Note);
    }
    return;
  }
  const bool FirstRow = Problem.VarCount == 0;
  const int n = FirstRow ? UsedColumns(*TableGB, 0) : Problem.VarCount;
  if (n < 2) {
    Refuse(TRefusal::TooFewVariables);
    return;
  }
  if (n > MaxVariables) {
    ShowMessage(TWindowMessage::TooManyVariables);
    return;
  }
  if (m >= MaxConstraints) {
    ShowMessage(TWindowMessage::TooManyConstraints);
    return;
  }
  // Every text the row needs is converted before anything changes, so a bad
  // cell leaves the grids as they were and the user can correct it and press again.
  // A ">=" row is written negated, in texts that read back as exactly the
  // negated values.
  const bool Negate = !Small->isChecked();
  QStringList Negated;
  if (Negate) {
    for (int Col = 0; Col < n; ++Col) {
      Negated << EntryText(-CoefficientValue(*TableGB, Col, m), NumberView());
    }
    Negated << EntryText(-Rhs, NumberView());
  }

  // Before a ">=" row is written negated, in the texts of the values read.
  std::vector<TCellPlace> Row;
  for (int Col = 0; Col < n; ++Col) {
    Row.push_back({TableGB, Col, m});
  }
  const QString Note = ZeroReadNote(Row);

  ShowMessage(AfterAcceptedRow(FSession.Message));
  FillBlanks(*TableGB, m, n);
  TableB->SetRowCount(m + 2);
  TableGB->SetRowCount(m + 2);
  if (Negate) {
    for (int Col = 0; Col < n; ++Col) {
      TableGB->SetCell(Col, m, Negated[Col]);
    }
    TableB->SetCell(0, m, Negated[n]);
  }
  TableGB->SetCell(n + m, m, QStringLiteral("1"));
  if (FirstRow) {
    Problem.VarCount = n;
    for (int Col = 0; Col <= n; ++Col) {
      TableCP->SetCell(Col, 0, ZeroText);
    }
    TableNF->SetRowCount(n);
    for (int k = 1; k <= n; ++k) {
      TableNF->SetCell(0, k - 1, IntToText(k));
    }
  } else {
    TableNB->SetRowCount(m + 1);
    TableCP->SetCell(n + m, 0, ZeroText);
  }
  TableNB->SetCell(0, m, FloatToText(n + m + 1));
  Problem.GreaterEqual[m + 1] = Negate;
  Problem.ConCount = m + 1;
  ShowProblemShape();
  if (!Note.isEmpty()) {
    Hint->setText(Note);
  }
  emit RunChanged();
}
