#include "solver/iteration.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "solver/full_tableau_step.h"
#include "solver/pivot_row.h"
#include "solver/revised_pivot.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/pending_constraints.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString NoFeasibleSolution = QStringLiteral("БДР не существует!!!");

}  // namespace

void TMainForm::TimerTimer(QObject*) {
  try {
    ShowBasicSolution();
    if (IsOptimal(Problem)) {
      next->setEnabled(false);
      error->setText(QStringLiteral("Решение найдено! Спасибо за внимание!"));
      Timer->stop();
      dopogr->setEnabled(true);
      OfferPendingConstraint(*this, Notes);
      return;
    }
    const bool Pivoted = Problem.DopAdded ? FullTableauStep() : RevisedStep();
    if (Pivoted) {
      ShowTableau();
    }
  } catch (const EProgramError&) {
    // The tableau may be half updated: end the run before the error box shows,
    // so the box comes once and no later tick works on it.
    Timer->stop();
    next->setEnabled(false);
    throw;
  }
}

bool DualStep(const std::function<int(int Row)>& ChooseEntering,
              const std::function<void(int Row, int Entering)>& Pivot) {
  const int r = PivotRow(Problem);
  if (Problem.StepMode == 1) {
    MainForm->Timer->stop();
  }
  const int Entering = ChooseEntering(r);
  if (Entering == 0) {
    // No tick may run while the box is open.
    MainForm->Timer->stop();
    ShowMessageBox(NoFeasibleSolution, NoFeasibleSolution);
    ResetProblem();
    return false;
  }
  Pivot(r, Entering);
  return true;
}

bool RevisedStep() {
  return DualStep([](int r) { return RevisedEnteringVariable(Problem, r); },
                  [](int r, int Entering) { RevisedPivot(Problem, r, Entering); });
}
