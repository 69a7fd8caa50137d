#include "method/problem_text.h"

#include "method/rational_text.h"

QString LinearText(const std::vector<TRational>& Coefficients) {
  QString Text;
  for (size_t j = 0; j < Coefficients.size(); ++j) {
    const TRational& A = Coefficients[j];
    if (sgn(A) == 0) {
      continue;
    }
    if (Text.isEmpty()) {
      Text = sgn(A) < 0 ? QStringLiteral("-") : QString();
    } else {
      Text += sgn(A) < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    }
    const TRational Size = abs(A);
    if (Size != 1) {
      Text += ShownText(Size) + QChar(0x00B7);
    }
    Text += QStringLiteral("x%1").arg(j + 1);
  }
  return Text.isEmpty() ? QStringLiteral("0") : Text;
}

QString ConstraintText(const TExactRow& Row) {
  const QChar Sign = Row.GreaterEqual ? QChar(0x2265) : QChar(0x2264);
  return QStringLiteral("%1 %2 %3").arg(LinearText(Row.Coefficients), Sign, ShownText(Row.Rhs));
}

QString ObjectiveText(const std::vector<TRational>& Costs) {
  return QStringLiteral("Z = %1 \u2192 min").arg(LinearText(Costs));
}
