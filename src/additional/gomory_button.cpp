#include "additional/added_constraint.h"
#include "additional/gomory_proposal.h"
#include "method/exact_run.h"
#include "method/gomory_cut.h"
#include "sentences/gomory_explanation.h"
#include "window/dialog.h"
#include "window/pending_constraints.h"
#include "window/view_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// The window stands at an optimum of the run: the last event it shows is the
// tick that found it.
bool AtOptimum() {
  const TRunEvents& Events = RunLog.Events();
  const int Shown = RunLog.Position();
  if (ExactRun.VarCount() == 0 || Shown == 0) {
    return false;
  }
  const TRunEvent& Last = Events[static_cast<std::size_t>(Shown - 1)];
  return Last.Kind == TRunEvent::TKind::Step && Last.Record.Outcome == TStepOutcome::Optimal;
}

bool CutWanted() {
  return AtOptimum() && HasFractionalValue(ExactRun, Notes.Integer);
}

// The structural variables that the opened file leaves continuous.
QStringList ContinuousVariables() {
  QStringList Names;
  for (int j = 1; j <= ExactRun.VarCount(); ++j) {
    if (!MustBeInteger(Notes.Integer, j)) {
      Names << QStringLiteral("x%1").arg(j);
    }
  }
  return Names;
}

}  // namespace

void TMainForm::FollowInGomory() {
  Gomory->setEnabled(CutWanted());
}

// The cut of the row with the largest fractional part goes into the
// additional-constraint grids, exactly; "Добавить ограничение" appends it as
// it stands or as the student edited it.
void TMainForm::GomoryClick(QObject*) {
  if (!CutWanted()) {
    Hint->setText(
        QStringLiteral("Сечение Гомори строится в оптимуме, где у целочисленной переменной дробное "
                       "значение."));
    return;
  }
  const QStringList Continuous = ContinuousVariables();
  if (!Continuous.isEmpty()) {
    Hint->setText(
        QStringLiteral("Сечение Гомори не строится: в файле задачи %1 не отмечены как целые, "
                       "а дробное сечение верно, только когда целыми должны быть все "
                       "переменные.")
            .arg(Continuous.join(QStringLiteral(", "))));
    return;
  }
  if (ExactRun.ConCount() >= MaxConstraints) {
    Hint->setText(QStringLiteral("Сечение Гомори не добавить: в задаче уже %1 ограничений, больше "
                                 "программа не держит.")
                      .arg(MaxConstraints));
    return;
  }
  const TGomoryCut Cut = GomoryCut(ExactRun, GomoryRow(ExactRun));
  OpenAddedConstraint(*this);
  WriteAddedConstraint(*this, Cut.Proposal);
  KeepProposal(Cut, ExactRun);
  ShowInView(Hint, CutHint(Cut, NumberView()), [this, Cut] { return CutHint(Cut, NumberView()); });
}
