#include "history/event_sentence.h"
#include "window/dialog.h"
#include "window/next_step.h"
#include "window/view_texts.h"

#include <utility>

namespace {

QString Joined(const QString& First, const QString& Second) {
  return First.isEmpty() || Second.isEmpty() ? First + Second : First + QLatin1Char(' ') + Second;
}

}  // namespace

// The sentence is of the last event logged, the one the window stands after;
// in another view the log gives it again. What the state adds follows it.
void TMainForm::ExplainRunEvent(const QString& Sentence) {
  const int Event = FSession.Log.Position() - 1;
  const QString Note = std::exchange(FSession.NoteBeforeNextEvent, QString());
  const QString State = StateNote(FSession, Problem.ConCount);
  ShowInView(Hint, Joined(Joined(Note, Sentence), State), [this, Event, State] {
    return Joined(ExplainEvent(FSession.Log, Event, FSession.View), State);
  });
}
