#include "window/cell_places.h"
#include "window/dialog.h"
#include "window/edit_guard.h"

#include <utility>

// The window's side of its grids: which of them scroll together, which cells
// are locked, what a cell's tooltip says, and where G ends and B⁻¹ begins.

namespace {

TProblemShape CurrentShape(const TMainForm& Form) {
  return {Problem.VarCount, Problem.ConCount, Form.Session().Phase == TPhase::Entry};
}

TGridPart PartOf(const TMainForm& F, const TStringGrid* Grid) {
  const std::pair<const TStringGrid*, TGridPart> Parts[] = {
      {F.TableZ, TGridPart::MinusZ},          {F.TableB, TGridPart::RightHandSides},
      {F.TableCP, TGridPart::CostRow},        {F.TableGB, TGridPart::Matrix},
      {F.TableNB, TGridPart::BasicVariables}, {F.TableNF, TGridPart::NonbasicVariables},
      {F.TableBR, TGridPart::BasicSolution},  {F.stringDop, TGridPart::AddedCoefficients},
      {F.b, TGridPart::AddedRightHandSide},
  };
  for (const auto& [Candidate, Part] : Parts) {
    if (Candidate == Grid) {
      return Part;
    }
  }
  Q_UNREACHABLE();
}

}  // namespace

void TMainForm::SetUpGrids() {
  // A row of the matrix is read next to its right-hand side and its basic
  // variable; a column under its cost and above its value in the basic solution.
  TStringGrid::ScrollTogether(Qt::Vertical, {TableB, TableGB, TableNB});
  TStringGrid::ScrollTogether(Qt::Horizontal, {TableCP, TableGB, TableBR});
  TableGB->SetLockedCells([](int ACol, int) { return MatrixCellLocked(ACol); });
  TableCP->SetLockedCells([](int ACol, int) { return CostCellLocked(ACol); });
  for (TStringGrid* Grid :
       {TableZ, TableB, TableCP, TableGB, TableNB, TableNF, TableBR, stringDop, b}) {
    Grid->SetToolTips([this, Grid](int ACol, int ARow) {
      return CellToolTip(CellPlace(Grid, ACol, ARow), Grid->Cell(ACol, ARow));
    });
  }
}

QString TMainForm::CellPlace(const TStringGrid* Grid, int ACol, int ARow) const {
  return ::CellPlace(PartOf(*this, Grid), ACol, ARow, CurrentShape(*this));
}

QString TMainForm::CellAddress(const TStringGrid* Grid, int ACol, int ARow) const {
  return ::CellAddress(PartOf(*this, Grid), ACol, ARow, CurrentShape(*this));
}

void TMainForm::ShowProblemShape() {
  const int LastStructural = Problem.VarCount - 1;
  for (TStringGrid* Grid : {TableGB, TableCP}) {
    Grid->SetDividerAfter(LastStructural);
    Grid->RefreshCells();
  }
}
