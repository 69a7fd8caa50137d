#include "analysis/analysis_window.h"
#include "platform/string_grid.h"
#include "report/analysis_tables.h"
#include "report/clipboard.h"
#include "window/beside.h"
#include "window/dialog.h"

#include <QLabel>

// Вид → Анализ решения: the analysis window beside the main one, following
// the run and the history; Правка → Копировать анализ.

namespace {

// The run the window stands at when it is an optimum.
const TExactRun* ShownOptimum(const TSession& S) {
  return AtOptimum(S) ? &S.Run : nullptr;
}

}  // namespace

void TMainForm::ShowAnalysis() {
  if (!FAnalysis) {
    FAnalysis = new TAnalysisWindow(this);
    for (TStringGrid* Grid : FAnalysis->findChildren<TStringGrid*>()) {
      CopySelectionOnKey(Grid);
    }
    PlaceBeside(*this, *FAnalysis);
  }
  FAnalysis->Follow(ShownOptimum(FSession), NumberView());
  FAnalysis->show();
  FAnalysis->raise();
  FAnalysis->activateWindow();
}

void TMainForm::FollowInAnalysis() {
  if (FAnalysis && FAnalysis->isVisible()) {
    FAnalysis->Follow(ShownOptimum(FSession), NumberView());
  }
}

void TMainForm::CopyAnalysisClick(QObject*) {
  const TExactRun* Optimum = ShownOptimum(FSession);
  if (!Optimum) {
    Hint->setText(tr("Копировать нечего: анализ решения строится в оптимуме."));
    return;
  }
  CopyTables(CopiedAnalysis(AnalysisTexts(*Optimum, NumberView())));
  Hint->setText(
      tr("Диапазоны скопированы: вставьте их в электронную таблицу или текстовый редактор."));
}
