#include "history/event_sentence.h"

#include "sentences/step_explanation.h"

QString ExplainEvent(const TRunLog& Log, int Index, TNumberView View) {
  const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(Index)];
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    return ExplainAddedConstraint(Event.Added, Log.RunAfter(Index + 1), View);
  }
  return ExplainStep(Event.Record(), Log.RunAfter(Index), View);
}

QString ExplainEvent(const TRunEvent& Event, const TExactRun& After, TNumberView View) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    return ExplainAddedConstraint(Event.Added, After, View);
  }
  return ExplainStep(Event.Record(), After, View);
}
