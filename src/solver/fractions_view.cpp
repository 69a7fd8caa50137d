#include "method/exact_run.h"
#include "method/rational_text.h"
#include "solver/tableau_display.h"
#include "window/dialog.h"
#include "window/view_texts.h"

// Вид → Дроби: the same exact values written again as fractions or decimals.
// Only texts change; the grids show the run's tableau only once a step or an
// added constraint has written it, and until then keep the texts as entered.
void TMainForm::ShowFractions(bool Fractions) {
  FNumberView = Fractions ? TNumberView::Fractions : TNumberView::Decimals;
  ShowNumbersAgain();
}

void TMainForm::ShowNumbersAgain() {
  if (ExactRun.Steps() > 0 || ExactRun.Tableau().Full()) {
    ShowTableau();
  }
  ShowBasicSolutionAgain();
  ShowViewTextsAgain(this);
  emit RunChanged();
}
