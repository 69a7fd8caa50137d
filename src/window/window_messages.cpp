/*
 * Gives the translated text for each message kind, and decides which messages an accepted row
 * clears.
 */
#include "window/window_messages.h"

#include <QCoreApplication>

QString MessageText(TWindowMessage Message) {
  // None falls out of the switch to the empty string at the end, which blanks the label.
  switch (Message) {
    case TWindowMessage::None:
      break;
    case TWindowMessage::Solved:
      return QCoreApplication::translate("WindowMessages", "Решение найдено! Спасибо за внимание!");
    case TWindowMessage::ZeroRightHandSide:
      return QCoreApplication::translate("WindowMessages",
                                         "Столбец B содержит нулевые значения!!!");
    case TWindowMessage::NegativeCost:
      return QCoreApplication::translate("WindowMessages",
                                         "Строка CP содержит отрицательные значения!!!");
    case TWindowMessage::TooManyVariables:
      // The 50 here and below is part of the text, not read from the limits, so it must be changed
      // along with them.
      return QCoreApplication::translate("WindowMessages", "Не более 50 переменных!!!");
    case TWindowMessage::TooManyConstraints:
      return QCoreApplication::translate("WindowMessages", "Не более 50 ограничений!!!");
  }
  return QString();
}

TWindowMessage AfterAcceptedRow(TWindowMessage Message) {
  // TooManyVariables becomes None, for example, while ZeroRightHandSide comes back unchanged.
  const bool Limit =
      Message == TWindowMessage::TooManyVariables || Message == TWindowMessage::TooManyConstraints;
  return Limit ? TWindowMessage::None : Message;
}
