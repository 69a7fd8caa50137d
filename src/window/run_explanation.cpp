#include "history/event_sentence.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "window/dialog.h"

#include <QLabel>

// The event is the last one logged, the one the window stands after.
void TMainForm::ExplainRunEvent(const QString& Sentence) {
  FExplained = {Sentence, RunLog.Position() - 1, FractionsView(), DecimalSeparator()};
  Hint->setText(Sentence);
}

void TMainForm::ExplainAgain() {
  const bool SameView =
      FExplained.Fractions == FractionsView() && FExplained.Separator == DecimalSeparator();
  // Only a sentence still shown is said again; a press or a message since has replaced it.
  if (SameView || Hint->text() != FExplained.Text || FExplained.Event < 0 ||
      FExplained.Event >= static_cast<int>(RunLog.Events().size())) {
    return;
  }
  FExplained = {ExplainEvent(RunLog, FExplained.Event), FExplained.Event, FractionsView(),
                DecimalSeparator()};
  Hint->setText(FExplained.Text);
}
