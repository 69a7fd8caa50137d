/*
 * Turns a run event into its explanatory sentence, either by replaying the log or from a run the
 * caller already holds. Only the path through the log can append the Gomory remark, which depends
 * on earlier events.
 */
#include "history/event_sentence.h"

#include "sentences/step_explanation.h"

#include <QCoreApplication>

QString ExplainEvent(const TRunLog& Log, int Index, TNumberView View) {
  const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(Index)];
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    // RunAfter takes a number of events, so Index + 1 includes the constraint itself, while a step
    // below is explained from RunAfter(Index), the run it started from.
    return ExplainAddedConstraint(Event.Added, Log.RunAfter(Index + 1), View);
  }
  return ExplainStep(Event.Record(), Log.RunAfter(Index), View) + CutRemark(Log, Index);
}

QString CutRemark(const TRunLog& Log, int Index) {
  const TRunEvents& Events = Log.Events();
  const TRunEvent& Event = Events[static_cast<std::size_t>(Index)];
  if (Event.Kind != TRunEvent::TKind::Step ||
      Event.Step.Outcome() != TStepOutcome::NoFeasibleSolution) {
    return {};
  }
  // The nearest earlier constraint decides: a typed one ends the search even when a cut stands
  // further back, since it may itself have removed the integer points.
  for (int k = Index - 1; k >= 0; --k) {
    const TRunEvent& Before = Events[static_cast<std::size_t>(k)];
    if (Before.Kind == TRunEvent::TKind::AddedConstraint) {
      // A proposed cut added as proposed keeps its derivation.
      if (Before.Origin.isEmpty()) {
        return {};
      }
      //: Follows the sentence of the step that found no feasible solution.
      return QLatin1Char(' ') + QCoreApplication::translate(
                                    "StepSentences",
                                    "Это сечение Гомори, а оно не отсекает ни одной целой точки: у "
                                    "задачи нет целочисленного решения.");
    }
  }
  return {};
}

QString ExplainEvent(const TRunEvent& Event, const TExactRun& After, TNumberView View) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    return ExplainAddedConstraint(Event.Added, After, View);
  }
  return ExplainStep(Event.Record(), After, View);
}
