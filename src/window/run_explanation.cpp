#include "history/event_sentence.h"
#include "window/dialog.h"
#include "window/view_texts.h"

#include <utility>

// The sentence is of the last event logged, the one the window stands after;
// in another view the log gives it again.
void TMainForm::ExplainRunEvent(const QString& Sentence) {
  const int Event = FSession.Log.Position() - 1;
  const QString Note = std::exchange(FSession.NoteBeforeNextEvent, QString());
  ShowInView(Hint, Note.isEmpty() ? Sentence : Note + QLatin1Char(' ') + Sentence,
             [this, Event] { return ExplainEvent(FSession.Log, Event, FSession.View); });
}
