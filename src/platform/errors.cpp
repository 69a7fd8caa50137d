/*
 * Gives errors their message in the two forms that callers read, and stops infinities and NaN at
 * the point where arithmetic produces them, by throwing instead of returning them.
 */
#include "platform/errors.h"

#include <cmath>
#include <utility>

// FUtf8 is converted from FMessage, not from the moved-from parameter, so FMessage must stay
// declared before it.
EProgramError::EProgramError(QString Message)
    : FMessage(std::move(Message)), FUtf8(FMessage.toUtf8()) {}

void RaiseOverflow() {
  throw EMathError(QStringLiteral("Floating point overflow"));
}

double CheckFinite(double Value) {
  if (std::isnan(Value)) {
    throw EMathError(QStringLiteral("Invalid floating point operation"));
  }
  if (std::isinf(Value)) {
    RaiseOverflow();
  }
  return Value;
}

double CheckedDivide(double Numerator, double Denominator) {
  if (Denominator == 0.0) {
    if (Numerator == 0.0 || std::isnan(Numerator)) {
      throw EMathError(QStringLiteral("Invalid floating point operation"));
    }
    throw EMathError(QStringLiteral("Floating point division by zero"));
  }
  // The quotient can still overflow with a nonzero denominator: 1e308 / 0.1 is caught here.
  return CheckFinite(Numerator / Denominator);
}
