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

}  // namespace

void MarkRun(TMainForm& Form) {
  for (TStringGrid* Grid : {Form.TableB, Form.TableCP, Form.TableGB, Form.TableNB}) {
    Grid->ClearMarks();
  }
  const TSession& S = Form.Session();
  const TExactTableau& T = S.Run.Tableau();
  const TMarkedStep Step = LastMarkedStep(S.Log, S.Run);
  for (const TMarkedCell& Cell : MarkedCells(Step, T.VarCount(), T.ConCount())) {
    GridOf(Form, Cell.Grid)->SetMark(Cell.Col, Cell.Row, Cell.Mark);
  }
}
