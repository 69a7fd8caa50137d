#pragma once

#include "method/rational.h"
#include "platform/errors.h"
#include "platform/string_grid.h"
#include "window/hints.h"

#include <QString>

// Cell rules that constraint entry, run start and the added constraint share.

// Writes "0" into every empty cell of columns 0..Columns-1 of the row.
void FillBlanks(TStringGrid& Grid, int Row, int Columns);

// A coefficient cell read as its exact value, an empty one counting as 0.
TRational CoefficientValue(const TStringGrid& Grid, int Col, int Row);

// Converts the cell's text with Convert. A text that does not convert, or
// stands for a number beyond the doubles, raises its error as before, once the
// status line has said which cell it was.
template <class TConvert>
auto ReadCell(const TStringGrid& Grid, int Col, int Row, TConvert Convert)
    -> decltype(Convert(QString())) {
  try {
    return Convert(Grid.Cell(Col, Row));
  } catch (const EConvertError&) {
    ExplainUnreadableCell(Grid, Col, Row);
    throw;
  } catch (const EMathError&) {
    ExplainTooLargeCell(Grid, Col, Row);
    throw;
  }
}
