#include "sentences/cell_places.h"
#include "sentences/step_explanation.h"
#include "window/dialog.h"
#include "window/edit_guard.h"
#include "window/marked_cells.h"

#include <array>
#include <utility>

// The window's side of its grids: which of them scroll together, which cells
// are locked, what a cell's tooltip says, and where G ends and B⁻¹ begins.

namespace {

TProblemShape CurrentShape(const TMainForm& Form) {
  return {Problem.VarCount, Problem.ConCount, Form.Session().Phase == TPhase::Entry};
}

}  // namespace

void TMainForm::SetUpGrids() {
  // A row of the matrix is read next to its right-hand side and its basic
  // variable; a column under its cost and above its value in the basic solution.
  TStringGrid::ScrollTogether(Qt::Vertical, {TableB, TableGB, TableNB});
  TStringGrid::ScrollTogether(Qt::Horizontal, {TableCP, TableGB, TableBR});
  TableGB->SetLockedCells([this](int ACol, int) { return MatrixCellLocked(FSession, ACol); });
  TableCP->SetLockedCells([this](int ACol, int) { return CostCellLocked(FSession, ACol); });
  for (TStringGrid* Grid :
       {TableZ, TableB, TableCP, TableGB, TableNB, TableNF, TableBR, stringDop, b}) {
    Grid->SetToolTips([this, Grid](int ACol, int ARow) {
      const QString ToolTip = CellToolTip(CellPlace(Grid, ACol, ARow), Grid->Cell(ACol, ARow));
      return Grid->Marks(ACol, ARow).testFlag(TCellMark::PivotCell)
                 ? ToolTip + QLatin1Char('\n') + PivotNote()
                 : ToolTip;
    });
  }
}

QString TMainForm::PivotNote() const {
  const std::optional<TStepRecord> Pivot = LastPivot(FSession.Log);
  return Pivot ? PivotCellNote(*Pivot, FSession.Run.VarCount(), FSession.View) : QString();
}

QString TMainForm::CellPlace(const TStringGrid* Grid, int ACol, int ARow) const {
  return ::CellPlace(PartOf(Grid), ACol, ARow, CurrentShape(*this));
}

QString TMainForm::CellAddress(const TStringGrid* Grid, int ACol, int ARow) const {
  return ::CellAddress(PartOf(Grid), ACol, ARow, CurrentShape(*this));
}

namespace {

// The window's grids by the parts they show.
template <typename TForm>
auto GridsByPart(TForm& F) {
  return std::array{std::pair{F.TableZ, TGridPart::MinusZ},
                    std::pair{F.TableB, TGridPart::RightHandSides},
                    std::pair{F.TableCP, TGridPart::CostRow},
                    std::pair{F.TableGB, TGridPart::Matrix},
                    std::pair{F.TableNB, TGridPart::BasicVariables},
                    std::pair{F.TableNF, TGridPart::NonbasicVariables},
                    std::pair{F.TableBR, TGridPart::BasicSolution},
                    std::pair{F.stringDop, TGridPart::AddedCoefficients},
                    std::pair{F.b, TGridPart::AddedRightHandSide}};
}

}  // namespace

TStringGrid* TMainForm::GridOf(TGridPart Part) const {
  for (const auto& [Grid, Shown] : GridsByPart(*this)) {
    if (Shown == Part) {
      return Grid;
    }
  }
  Q_UNREACHABLE();
}

TGridPart TMainForm::PartOf(const TStringGrid* Grid) const {
  for (const auto& [Candidate, Part] : GridsByPart(*this)) {
    if (Candidate == Grid) {
      return Part;
    }
  }
  Q_UNREACHABLE();
}

void TMainForm::ShowProblemShape() {
  const int LastStructural = Problem.VarCount - 1;
  for (TStringGrid* Grid : {TableGB, TableCP}) {
    Grid->SetDividerAfter(LastStructural);
    Grid->RefreshCells();
  }
}
