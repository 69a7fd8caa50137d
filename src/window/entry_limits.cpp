/*
 * Holds the two size refusals and removes them from a label by comparing its whole text with these
 * constants.
 */
#include "window/entry_limits.h"

#include <QLabel>

const QString TooManyVariables = QStringLiteral("Не более 50 переменных!!!");
const QString TooManyConstraints = QStringLiteral("Не более 50 ограничений!!!");

void ClearLimitRefusal(QLabel* Label) {
  if (Label->text() == TooManyVariables || Label->text() == TooManyConstraints) {
    Label->clear();
  }
}
