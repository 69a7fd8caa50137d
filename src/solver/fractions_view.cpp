#include "method/exact_run.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/view_texts.h"

#include <QAction>
#include <QSignalBlocker>

// Вид → Дроби: the same exact values written again as fractions or decimals.
// Only texts change; the grids show the run's tableau only once a step or an
// added constraint has written it, and until then keep the texts as entered.
void TMainForm::ShowFractions(bool Fractions) {
  FSession.View = Fractions ? TNumberView::Fractions : TNumberView::Decimals;
  const QSignalBlocker Quiet(ActFractions);
  ActFractions->setChecked(Fractions);
  ShowNumbersAgain();
}

void TMainForm::ShowNumbersAgain() {
  if (FSession.Run.Steps() > 0 || FSession.Run.Tableau().Full()) {
    ShowTableau();
  }
  ShowBasicSolutionAgain();
  ShowViewTextsAgain(this);
  emit RunChanged();
}
