/*
 * Writes a linear expression in one pass over its terms, placing the signs itself and handing Text
 * only the size of a coefficient.
 */
#include "method/linear_text.h"

QString LinearText(const std::vector<TLinearTerm>& Terms, TValueText Text) {
  QString Written;
  for (const TLinearTerm& Term : Terms) {
    const TRational& A = Term.Coefficient;
    if (sgn(A) == 0) {
      continue;
    }
    // An empty result marks the first term written, not the first in the list: 0·x1 - 3·x2 gives
    // "-3·x2", with no operator left over from x1.
    if (Written.isEmpty()) {
      Written = sgn(A) < 0 ? QStringLiteral("-") : QString();
    } else {
      Written += sgn(A) < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    }
    const TRational Size = abs(A);
    if (Size != 1) {
      Written += Text(Size) + QChar(0x00B7);
    }
    const QString Name = QStringLiteral("x%1").arg(Term.Variable);
    Written += Term.Factor == 1 ? Name
                                : QStringLiteral("(%1%2%3)")
                                      .arg(QString::fromStdString(Term.Factor.get_str()))
                                      .arg(QChar(0x00B7))
                                      .arg(Name);
  }
  return Written.isEmpty() ? QStringLiteral("0") : Written;
}
