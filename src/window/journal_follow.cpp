#include "history/journal_window.h"
#include "platform/string_grid.h"
#include "report/clipboard.h"
#include "window/dialog.h"

#include <QScreen>

// Вид → Журнал решения: the journal window beside the main one, following the run.

void TMainForm::ShowJournal() {
  if (!FJournal) {
    FJournal = new TJournalWindow(FSession.Log, FSession.View, this);
    for (TStringGrid* Grid : FJournal->findChildren<TStringGrid*>()) {
      CopySelectionOnKey(Grid);
    }
    // Beside the main window where the screen has room, else as far right as it goes.
    QPoint Place = frameGeometry().topRight() + QPoint(8, 0);
    if (const QScreen* Screen = screen()) {
      const QRect Room = Screen->availableGeometry();
      Place.setX(std::max(Room.left(), std::min(Place.x(), Room.right() - FJournal->width())));
      Place.setY(std::max(Room.top(), Place.y()));
    }
    FJournal->move(Place);
  } else {
    FJournal->Follow(NumberView());
  }
  FJournal->show();
  FJournal->raise();
  FJournal->activateWindow();
}

void TMainForm::FollowInJournal() {
  if (FJournal && FJournal->isVisible()) {
    FJournal->Follow(NumberView());
  }
}
