/*
 * Creates the journal window at the first request; later requests bring the existing one up to
 * date and raise it.
 */
#include "history/journal_window.h"
#include "platform/string_grid.h"
#include "report/clipboard.h"
#include "window/beside.h"
#include "window/dialog.h"

// Вид → Журнал решения: the journal window beside the main one, following the run.

void TMainForm::ShowJournal() {
  if (!FJournal) {
    FJournal = new TJournalWindow(FSession.Log, FSession.View, this);
    for (TStringGrid* Grid : FJournal->findChildren<TStringGrid*>()) {
      CopySelectionOnKey(Grid);
    }
    PlaceBeside(*this, *FJournal);
  } else {
    FJournal->Follow(NumberView());
  }
  FJournal->show();
  FJournal->raise();
  FJournal->activateWindow();
}

// A hidden journal is skipped here, because ShowJournal updates it before showing it again.
void TMainForm::FollowInJournal() {
  if (FJournal && FJournal->isVisible()) {
    FJournal->Follow(NumberView());
  }
}
