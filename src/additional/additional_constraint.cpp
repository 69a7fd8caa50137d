#include "additional/added_constraint.h"
#include "additional/gomory_proposal.h"
#include "method/exact_run.h"
#include "method/problem_text.h"
#include "method/rational.h"
#include "method/same_constraint.h"
#include "platform/dialogs.h"
#include "sentences/step_explanation.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/entry_cells.h"
#include "window/hints.h"
#include "window/pending_constraints.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QLabel>

#include <utility>

void OpenAddedConstraint(TMainForm& Form) {
  Form.EnterPhase(TPhase::AddingConstraint);
  Form.stringDop->SetColCount(Problem.VarCount);
}

// First press: shows the group in which the constraint "<=" is typed. Second
// press: appends it as a new row with a slack variable of its own, rewritten in
// the current basis, and lets a mode button go on from the current tableau.
void TMainForm::dopogrClick(QObject*) {
  TSession& S = FSession;
  const int n = Problem.VarCount;
  if (S.Phase == TPhase::Optimum && !S.Run.Tableau().Full()) {
    OpenAddedConstraint(*this);
    return;
  }
  const QString RhsText = b->Cell(0, 0);
  if (RhsText.isEmpty()) {
    Refuse(TRefusal::EmptyAddedRightHandSide);
    return;
  }
  if (Problem.ConCount >= MaxConstraints) {
    ShowMessage(TWindowMessage::TooManyConstraints);
    return;
  }
  // All texts are converted, and the new run computed on a copy, before
  // anything changes: a bad cell or an overflow leaves the press undone.
  TExactRow Row;
  for (int Col = 0; Col < n; ++Col) {
    Row.Coefficients.push_back(CoefficientValue(*stringDop, Col, 0));
  }
  Row.Rhs = ReadCell(*b, 0, 0, TextToRational);
  std::vector<TCellPlace> Typed{{b, 0, 0}};
  for (int Col = 0; Col < n; ++Col) {
    Typed.push_back({stringDop, Col, 0});
  }
  const QString Note = ZeroReadNote(Typed);
  const QString Origin = ProposalOrigin(S, Row);
  // "0" stands for a blank cell, unless the row is the proposed cut unchanged.
  if (RhsText == QStringLiteral("0") && Origin.isEmpty()) {
    Refuse(TRefusal::EmptyAddedRightHandSide);
    return;
  }
  // A row the problem has already is added again only when asked for.
  if (const int Repeated = RepeatedRow(S.Run.Problem(), Row); Repeated > 0) {
    const QString Text = ConstraintText(Row, S.View);
    const QMessageBox::StandardButton Answer = AskQuestion(
        tr("Ограничение %1 уже есть в задаче: это строка %2. Добавить его ещё раз?")
            .arg(Text)
            .arg(Repeated),
        tr("Добавить ограничение"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (Answer != QMessageBox::Yes) {
      Hint->setText(tr("Ограничение %1 не добавлено: оно повторяет строку %2. Впишите "
                       "в группу «Дополнительное ограничение:» другое.")
                        .arg(Text)
                        .arg(Repeated));
      return;
    }
  }
  AppendConstraint(Row, Origin, Note);
}

void TMainForm::AppendConstraint(const TExactRow& Row, const QString& Origin, const QString& Note) {
  TSession& S = FSession;
  const int n = Problem.VarCount;
  TExactRun Extended = S.Run;
  Extended.AddConstraint(Row);
  const TRecordedAction Recorded;
  S.Run = std::move(Extended);
  S.Run.WriteState(Problem);
  S.Log.Append({TRunEvent::TKind::AddedConstraint, {}, Row, Origin}, S.Run);
  TakePendingConstraint(S.Notes);

  // The run goes on: the solution message of the last optimum no longer holds.
  ShowMessage(TWindowMessage::None);
  EnterPhase(TPhase::ConstraintAdded);
  FillBlanks(*stringDop, 0, n);
  for (TStringGrid* Grid : {TableB, TableGB, TableNB}) {
    Grid->SetRowCount(Grid->RowCount() + 1);
  }
  // The grids show the run, the new row and column included.
  ShowTableau();
  MarkRun(*this);
  ShowMarksInView(*this);
  S.NoteBeforeNextEvent = Note;
  ExplainRunEvent(ExplainAddedConstraint(Row, S.Run, S.View));
  emit RunChanged();
}
