#include "window/dialog.h"

// The slack block of the matrix and the costs of the slack columns belong to
// the program: typing there is undone at once by writing back the text the cell
// had when its editor opened. The matrix is wholly free until the first row
// fixes n; the cost row is wholly locked until then.

void TMainForm::TableGBGetEditText(QObject*, int ACol, int ARow, QString&) {
  Problem.SavedCellText = TableGB->Cell(ACol, ARow);
}

void TMainForm::TableGBSetEditText(QObject*, int ACol, int ARow, const QString&) {
  if (Problem.ConCount > 0 && ACol >= Problem.VarCount) {
    TableGB->SetCell(ACol, ARow, Problem.SavedCellText);
  }
}

void TMainForm::TableCPGetEditText(QObject*, int ACol, int ARow, QString&) {
  Problem.SavedCellText = TableCP->Cell(ACol, ARow);
}

void TMainForm::TableCPSetEditText(QObject*, int ACol, int ARow, const QString&) {
  if (ACol >= Problem.VarCount) {
    TableCP->SetCell(ACol, ARow, Problem.SavedCellText);
  }
}
