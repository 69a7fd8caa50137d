/*
 * Gives entry code its shared treatment of empty and unreadable cells: blanks can be written out
 * as "0" or read as 0, and other text goes through ReadCell.
 */
#include "window/entry_cells.h"

#include "platform/number_text.h"

#include <QLabel>

const QString TooManyVariables = QStringLiteral("Не более 50 переменных!!!");
const QString TooManyConstraints = QStringLiteral("Не более 50 ограничений!!!");

void ClearLimitRefusal(QLabel* Label) {
  if (Label->text() == TooManyVariables || Label->text() == TooManyConstraints) {
    Label->clear();
  }
}

void FillBlanks(TStringGrid& Grid, int Row, int Columns) {
  for (int Col = 0; Col < Columns; ++Col) {
    if (Grid.Cell(Col, Row).isEmpty()) {
      Grid.SetCell(Col, Row, QStringLiteral("0"));
    }
  }
}

// Emptiness is tested first, so a blank never reaches TextToRational or changes the status line.
TRational CoefficientValue(const TStringGrid& Grid, int Col, int Row) {
  const QString Text = Grid.Cell(Col, Row);
  return Text.isEmpty() ? TRational(0) : ReadCell(Grid, Col, Row, TextToRational);
}
