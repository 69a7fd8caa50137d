#pragma once

#include <QString>

// The grids of the window by what their cells hold.
enum class TGridPart {
  MinusZ,              // TableZ
  RightHandSides,      // TableB
  CostRow,             // TableCP: C^T, then П^T over the slack block
  Matrix,              // TableGB: G, then B^-1 over the slack block
  BasicVariables,      // TableNB
  NonbasicVariables,   // TableNF
  BasicSolution,       // TableBR
  AddedCoefficients,   // stringDop
  AddedRightHandSide,  // b
};

// What the names depend on: the counts, and whether rows are being entered
// (the empty last row of TableB and TableGB is then the next constraint).
struct TProblemShape {
  int n = 0;
  int m = 0;
  bool Entry = true;
};

// A cell's place in the problem as the status line and the tooltips name it:
// «строка 2, x3», «строка 2, B⁻¹, столбец 1», «оценка x2», «правая часть
// строки 2», «базисная переменная строки 2». Empty for a cell outside the problem.
QString CellPlace(TGridPart Part, int ACol, int ARow, const TProblemShape& Shape);

// The same, or the cell's column and row in the grid where it has no place in the problem.
QString CellAddress(TGridPart Part, int ACol, int ARow, const TProblemShape& Shape);

// A tooltip: the place and the cell's whole text, so that a value cut off in
// its cell can be read; either alone when the other is empty.
QString CellToolTip(const QString& Place, const QString& Text);
