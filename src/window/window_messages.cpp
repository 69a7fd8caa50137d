#include "window/window_messages.h"

QString MessageText(TWindowMessage Message) {
  switch (Message) {
    case TWindowMessage::None:
      break;
    case TWindowMessage::Solved:
      return QStringLiteral("Решение найдено! Спасибо за внимание!");
    case TWindowMessage::ZeroRightHandSide:
      return QStringLiteral("Столбец B содержит нулевые значения!!!");
    case TWindowMessage::NegativeCost:
      return QStringLiteral("Строка CP содержит отрицательные значения!!!");
    case TWindowMessage::TooManyVariables:
      return QStringLiteral("Не более 50 переменных!!!");
    case TWindowMessage::TooManyConstraints:
      return QStringLiteral("Не более 50 ограничений!!!");
  }
  return QString();
}

TWindowMessage AfterAcceptedRow(TWindowMessage Message) {
  const bool Limit =
      Message == TWindowMessage::TooManyVariables || Message == TWindowMessage::TooManyConstraints;
  return Limit ? TWindowMessage::None : Message;
}
