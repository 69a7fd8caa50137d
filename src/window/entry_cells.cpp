/*
 * Both functions count an empty cell as 0: FillBlanks writes the zero into the grid, while
 * CoefficientValue returns it and leaves the cell blank.
 */
#include "window/entry_cells.h"

#include "platform/number_text.h"

void FillBlanks(TStringGrid& Grid, int Row, int Columns) {
  for (int Col = 0; Col < Columns; ++Col) {
    if (Grid.Cell(Col, Row).isEmpty()) {
      Grid.SetCell(Col, Row, QStringLiteral("0"));
    }
  }
}

TRational CoefficientValue(const TStringGrid& Grid, int Col, int Row) {
  const QString Text = Grid.Cell(Col, Row);
  return Text.isEmpty() ? TRational(0) : ReadCell(Grid, Col, Row, TextToRational);
}
