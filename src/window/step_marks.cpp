#include "window/step_marks.h"

#include "window/dialog.h"
#include "window/marked_cells.h"

#include <utility>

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

// The student's choices framed, the values checked right or wrong.
void MarkStudentStep(TMainForm& Form, const TStudentStep& Step, int n, int m) {
  if (Step.Row > 0) {
    Form.TableB->SetMark(0, Step.Row - 1, TCellMark::Chosen);
    Form.TableNB->SetMark(0, Step.Row - 1, TCellMark::Chosen);
    for (int Col = 0; Col < n + m; ++Col) {
      Form.TableGB->SetMark(Col, Step.Row - 1, TCellMark::Chosen);
    }
  }
  if (Step.Variable > 0) {
    Form.TableCP->SetMark(Step.Variable - 1, 0, TCellMark::Chosen);
    for (int Row = 0; Row < m; ++Row) {
      Form.TableGB->SetMark(Step.Variable - 1, Row, TCellMark::Chosen);
    }
  }
  for (const auto& [Cells, Mark] : {std::pair{&Step.RightCells, TCellMark::Right},
                                    std::pair{&Step.WrongCells, TCellMark::Wrong}}) {
    for (const TCellRef& Cell : *Cells) {
      Form.GridOf(Cell.Part)->SetMark(Cell.Col, Cell.Row, Mark);
    }
  }
}

}  // namespace

void MarkRun(TMainForm& Form) {
  for (TStringGrid* Grid :
       {Form.TableZ, Form.TableB, Form.TableCP, Form.TableGB, Form.TableNB, Form.TableBR}) {
    Grid->ClearMarks();
  }
  const TSession& S = Form.Session();
  const TExactTableau& T = S.Run.Tableau();
  TMarkedStep Step = LastMarkedStep(S.Log, S.Run);
  // The frame of the next row would give away what the student is to find.
  if (S.SelfCheck) {
    Step.NextRow = 0;
  }
  for (const TMarkedCell& Cell : MarkedCells(Step, T.VarCount(), T.ConCount())) {
    GridOf(Form, Cell.Grid)->SetMark(Cell.Col, Cell.Row, Cell.Mark);
  }
  if (StudentStepping(S)) {
    MarkStudentStep(Form, S.Student, T.VarCount(), T.ConCount());
  }
}

void ShowMarksInView(TMainForm& Form) {
  const TSession& S = Form.Session();
  TMarkedStep Step = LastMarkedStep(S.Log, S.Run);
  if (S.SelfCheck) {
    Step.NextRow = 0;
  }
  // To the row of the next step first, then to the step's own row and
  // column, so that both rows show whenever they fit.
  if (Step.NextRow > 0) {
    Form.TableB->ShowCell(0, Step.NextRow - 1);
  }
  if (Step.Row > 0) {
    Form.TableGB->ShowCell(Step.Entering - 1, Step.Row - 1);
  }
}
