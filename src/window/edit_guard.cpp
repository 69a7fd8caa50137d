#include "window/edit_guard.h"

#include "window/dialog.h"
#include "window/hints.h"

// The slack block of the matrix and the costs of the slack columns belong to
// the program: typing there is undone at once by writing back the text the cell
// had when its editor opened. The matrix is wholly free until the first row
// fixes n; the cost row is wholly locked until then.

bool MatrixCellLocked(const TSession& Session, int ACol) {
  if (StudentTyping(Session)) {
    return !Session.Run.Tableau().Full() && ACol < Problem.VarCount;
  }
  return Problem.ConCount > 0 && ACol >= Problem.VarCount;
}

bool CostCellLocked(const TSession& Session, int ACol) {
  return !StudentTyping(Session) && ACol >= Problem.VarCount;
}

namespace {

// Undoes the change and, when there was one to undo, says why in the status line.
void RestoreLockedCell(TStringGrid& Grid, int ACol, int ARow, const QString& Value) {
  if (Value != Problem.SavedCellText) {
    ExplainLockedCell(Grid, ACol, ARow);
  }
  Grid.SetCell(ACol, ARow, Problem.SavedCellText);
}

}  // namespace

void TMainForm::TableGBGetEditText(QObject*, int ACol, int ARow, QString&) {
  Problem.SavedCellText = TableGB->Cell(ACol, ARow);
}

void TMainForm::TableGBSetEditText(QObject*, int ACol, int ARow, const QString& Value) {
  if (MatrixCellLocked(FSession, ACol)) {
    RestoreLockedCell(*TableGB, ACol, ARow, Value);
  }
}

void TMainForm::TableCPGetEditText(QObject*, int ACol, int ARow, QString&) {
  Problem.SavedCellText = TableCP->Cell(ACol, ARow);
}

void TMainForm::TableCPSetEditText(QObject*, int ACol, int ARow, const QString& Value) {
  if (CostCellLocked(FSession, ACol)) {
    RestoreLockedCell(*TableCP, ACol, ARow, Value);
  }
}
