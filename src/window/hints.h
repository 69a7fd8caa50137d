#pragma once

#include <QString>

#include <vector>

class TStringGrid;

// The status line says why a press did not apply, naming the cell or the
// rule, and which cell could not be read.

enum class TRefusal {
  EmptyRightHandSide,       // "Добавить" with an empty or zero right-hand side
  TooFewVariables,          // a first row with fewer than two variables
  TooFewRows,               // a mode button with fewer rows than variables
  EmptyAddedRightHandSide,  // the added constraint with an empty or zero right-hand side
};

// The text for the refusal, with the counts n and m as they stand at the press.
QString RefusalText(TRefusal Why, int n, int m);
// Shows that text in the status line.
void Refuse(TRefusal Why);

// A cell whose text is not a number: which cell, and what a number looks like
// here (the locale's separator, fractions).
QString UnreadableCellText(const QString& Address, const QString& Text);
void ExplainUnreadableCell(const TStringGrid& Grid, int ACol, int ARow);

// A cell whose number is no zero but reads as 0, being below 1E-400 in
// magnitude; of the cells given, the first such, said, or empty when there
// is none.
struct TCellPlace {
  const TStringGrid* Grid;
  int Col;
  int Row;
};
QString ZeroReadText(const QString& Address, const QString& Text);
QString ZeroReadNote(const std::vector<TCellPlace>& Cells);

// Why a start was refused, beside the label's message, in the window's own
// names: the right-hand side of row Row (1..m) is 0; the cost of variable j
// (1..n+m) in the row C of «C | П» (the label's "CP") is negative, as typed.
QString ZeroRightHandSideText(int Row);
QString NegativeCostText(int j, const QString& Text);

// A cell whose number is beyond the range of doubles.
QString TooLargeCellText(const QString& Address, const QString& Text);
void ExplainTooLargeCell(const TStringGrid& Grid, int ACol, int ARow);

// Typing into a cell that belongs to the program. Before the first row the
// whole cost row is closed, since n is not known yet.
QString LockedCellText(const QString& Address, bool CostRowBeforeFirstRow);
void ExplainLockedCell(const TStringGrid& Grid, int ACol, int ARow);
