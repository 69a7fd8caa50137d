/*
 * Picks the explanation by the kind of event and hands it the run that explanation is told from.
 */
#include "history/event_sentence.h"

#include "method/step_explanation.h"

QString ExplainEvent(const TRunLog& Log, int Index) {
  const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(Index)];
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    // RunAfter(n) covers the first n events, so Index + 1 includes this one.
    return ExplainAddedConstraint(Event.Added, Log.RunAfter(Index + 1));
  }
  return ExplainStep(Event.Record, Log.RunAfter(Index));
}

QString ExplainEvent(const TRunEvent& Event, const TExactRun& After) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    return ExplainAddedConstraint(Event.Added, After);
  }
  return ExplainStep(Event.Record, After);
}
