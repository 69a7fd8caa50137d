#include "additional/added_constraint.h"
#include "additional/gomory_proposal.h"
#include "method/exact_run.h"
#include "method/gomory_cut.h"
#include "sentences/gomory_explanation.h"
#include "window/dialog.h"
#include "window/pending_constraints.h"
#include "window/view_texts.h"

#include <QLabel>
#include <QStringList>

namespace {

// The structural variables that the opened file leaves continuous.
QStringList ContinuousVariables(const TSession& S) {
  QStringList Names;
  for (int j = 1; j <= S.Run.VarCount(); ++j) {
    if (!MustBeInteger(S.Notes.Integer, j)) {
      Names << QStringLiteral("x%1").arg(j);
    }
  }
  return Names;
}

}  // namespace

// The cut of the row with the largest fractional part goes into the
// additional-constraint grids, exactly; "Добавить ограничение" appends it as
// it stands or as the student edited it.
void TMainForm::GomoryClick(QObject*) {
  TSession& S = FSession;
  if (!CutWanted(S)) {
    Hint->setText(
        tr("Сечение Гомори строится в оптимуме, где у целочисленной переменной дробное "
           "значение."));
    return;
  }
  const QStringList Continuous = ContinuousVariables(S);
  if (!Continuous.isEmpty()) {
    Hint->setText(tr("Сечение Гомори не строится: в файле задачи %1 не отмечены как целые, "
                     "а дробное сечение верно, только когда целыми должны быть все "
                     "переменные.")
                      .arg(Continuous.join(QStringLiteral(", "))));
    return;
  }
  if (S.Run.ConCount() >= MaxConstraints) {
    Hint->setText(tr("Сечение Гомори не добавить: в задаче уже %1 ограничений, больше "
                     "программа не держит.")
                      .arg(MaxConstraints));
    return;
  }
  const TGomoryCut Cut = GomoryCut(S.Run, GomoryRow(S.Run));
  OpenAddedConstraint(*this);
  WriteAddedConstraint(*this, Cut.Proposal);
  KeepProposal(S, Cut);
  ShowInView(Hint, CutHint(Cut, S.View), [this, Cut] { return CutHint(Cut, FSession.View); });
}
