/*
 * Puts the marks of the run's last event on the four tableau grids, with the cells worked out by
 * MarkedCells. The entry points read ExactRun, so they are to be called after the step or the new
 * row has been applied to it, when PlanStep describes the step that follows.
 */
#include "window/step_marks.h"

#include "window/dialog.h"
#include "window/marked_cells.h"

namespace {

TStringGrid* GridOf(const TMainForm& Form, TMarkedGrid Grid) {
  switch (Grid) {
    case TMarkedGrid::RightHandSides:
      return Form.TableB;
    case TMarkedGrid::CostRow:
      return Form.TableCP;
    case TMarkedGrid::Matrix:
      return Form.TableGB;
    case TMarkedGrid::BasicVariables:
      return Form.TableNB;
  }
  Q_UNREACHABLE();
}

void ShowMarks(TMainForm& Form, const TMarkedStep& Step) {
  for (TStringGrid* Grid : {Form.TableB, Form.TableCP, Form.TableGB, Form.TableNB}) {
    Grid->ClearMarks();
  }
  const TExactTableau& T = ExactRun.Tableau();
  for (const TMarkedCell& Cell : MarkedCells(Step, T.VarCount(), T.ConCount())) {
    GridOf(Form, Cell.Grid)->SetMark(Cell.Col, Cell.Row, Cell.Mark);
  }
}

}  // namespace

void MarkStart(TMainForm& Form) {
  ShowMarks(Form, AtStart(ExactRun.PlanStep()));
}

void MarkPivot(TMainForm& Form, const TStepRecord& Made) {
  ShowMarks(Form, AfterPivot(Made, ExactRun.PlanStep()));
}

void MarkAddedRow(TMainForm& Form) {
  // The added row is the last one, so its number is the row count: as the fourth constraint it is
  // row 4, grid row 3.
  ShowMarks(Form, AfterAddedRow(ExactRun.ConCount(), ExactRun.PlanStep()));
}
