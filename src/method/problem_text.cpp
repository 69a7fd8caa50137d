/*
 * Builds the algebraic text of constraints and objectives. The constraint and objective writers
 * pass plain coefficients to the second LinearText, which turns them into terms for the first,
 * where signs, unit coefficients and shortening are handled.
 */
#include "method/problem_text.h"

QString LinearText(const std::vector<TLinearTerm>& Terms, TNumberView View, int MostTerms) {
  QString Written;
  int Listed = 0;
  for (const TLinearTerm& Term : Terms) {
    const TRational& A = Term.Coefficient;
    if (sgn(A) == 0) {
      continue;
    }
    // Only nonzero terms are counted, so the ellipsis appears only if another one follows: with
    // MostTerms 2, coefficients 1, 0, 3, 0 give "x1 + 3·x3" uncut.
    if (Listed++ == MostTerms && MostTerms > 0) {
      Written += QStringLiteral(" + …");
      break;
    }
    if (Written.isEmpty()) {
      Written = sgn(A) < 0 ? QStringLiteral("-") : QString();
    } else {
      Written += sgn(A) < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    }
    // The sign is already written, so only the magnitude follows: -1 gives "-x1", not "-1·x1".
    const TRational Size = abs(A);
    if (Size != 1) {
      Written += ShownText(Size, View) + QChar(0x00B7);
    }
    const QString Name = QStringLiteral("%1%2").arg(Term.Letter).arg(Term.Variable);
    Written += Term.Factor == 1 ? Name
                                : QStringLiteral("(%1%2%3)")
                                      .arg(QString::fromStdString(Term.Factor.get_str()))
                                      .arg(QChar(0x00B7))
                                      .arg(Name);
  }
  return Written.isEmpty() ? QStringLiteral("0") : Written;
}

QString LinearText(const std::vector<TRational>& Coefficients, TNumberView View, int MostTerms) {
  std::vector<TLinearTerm> Terms;
  for (std::size_t j = 0; j < Coefficients.size(); ++j) {
    // Zero coefficients are passed on too, so each variable keeps its number.
    Terms.push_back({static_cast<int>(j) + 1, Coefficients[j]});
  }
  return LinearText(Terms, View, MostTerms);
}

QString ConstraintText(const TExactRow& Row, TNumberView View) {
  const QChar Sign = Row.GreaterEqual ? QChar(0x2265) : QChar(0x2264);
  // In the decimals view the numbers are rounded to 15 digits, so this text may not be exact.
  return QStringLiteral("%1 %2 %3")
      .arg(LinearText(Row.Coefficients, View), Sign, ShownText(Row.Rhs, View));
}

QString ObjectiveText(const std::vector<TRational>& Costs, TNumberView View) {
  return QStringLiteral("Z = %1 \u2192 min").arg(LinearText(Costs, View));
}
