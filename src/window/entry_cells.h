#pragma once

#include "method/rational.h"

#include <QString>

class QLabel;
class TStringGrid;

// Cell rules that constraint entry, run start and the added constraint share.

// Refusals of a row that would take the problem beyond the sizes the state holds.
extern const QString TooManyVariables;
extern const QString TooManyConstraints;

// An accepted row takes a refusal off the label; any other message stays.
void ClearLimitRefusal(QLabel* Label);

// Writes "0" into every empty cell of columns 0..Columns-1 of the row.
void FillBlanks(TStringGrid& Grid, int Row, int Columns);

// A coefficient cell read as its exact value, an empty one counting as 0.
TRational CoefficientValue(const TStringGrid& Grid, int Col, int Row);
