/*
 * Puts a finished Gomory cut into words; no part of the cut is computed or changed here. CutHint
 * gives the short status-line text and CutDerivation the full one, and both build their sentences
 * from the same helpers for scaled rows, the fractional inequality and the substitution of slacks.
 * Numbers of the problem pass through ShownText or LinearText with the caller's View, while the
 * integer multipliers and the divisor are printed exactly. The optional sentences are left out
 * when the cut has no scaled rows or no slack rows.
 */
#include "sentences/gomory_explanation.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The context of these texts for translation.
struct TSentence {
  // tr() looks the texts up under this context name, so changing it would detach them from their
  // entries in the translation catalogue.
  Q_DECLARE_TR_FUNCTIONS(GomorySentences)
};

// Beyond this many fractional parts the status line names a count.
constexpr int ListedParts = 6;
// Beyond this many slacks in the cut the status line leaves their rows to the journal.
constexpr int ListedSlackRows = 2;

// A one-term sum with coefficient 1, so that a scaled variable is written by LinearText just as it
// is inside a longer row.
QString Term(int Variable, const mpz_class& Factor, TNumberView View) {
  return LinearText(std::vector<TLinearTerm>{{Variable, 1, Factor}}, View);
}

// "x1 + 2·x2 - 4": the terms, then the constant when it is not 0.
QString ExpressionText(const std::vector<TLinearTerm>& Terms, const TRational& Constant,
                       TNumberView View) {
  // Stays true for an empty list as well, so an expression without terms is handled like one whose
  // coefficients are all 0.
  bool AllZero = true;
  for (const TLinearTerm& T : Terms) {
    AllZero = AllZero && sgn(T.Coefficient) == 0;
  }
  // The constant then stands alone, and is written even when it is 0, so the right side of "x3 =
  // …" is never blank.
  if (AllZero) {
    return ShownText(Constant, View);
  }
  const QString Linear = LinearText(Terms, View);
  if (sgn(Constant) == 0) {
    return Linear;
  }
  // The sign becomes the operator between the two parts, so the constant is written by its
  // absolute value: -4 gives " - " and then "4", not "+ -4".
  return Linear + (sgn(Constant) < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
         ShownText(abs(Constant), View);
}

// "Ограничение 1 умножено на 10, ограничение 3 — на 4, …", or empty when
// every row whose slack is in the cut's row has integer data.
QString ScaledRows(const TGomoryCut& Cut, int VarCount) {
  std::vector<TLinearTerm> Slacks;
  // RowTerms does not bring in the basic variable here, so its multiplier is checked separately. A
  // factor other than 1 is taken to belong to a slack.
  if (Cut.RowFactor != 1) {
    Slacks.push_back({Cut.BasicVariable, 1, Cut.RowFactor});
  }
  for (const TLinearTerm& T : Cut.RowTerms) {
    if (T.Factor != 1) {
      Slacks.push_back(T);
    }
  }
  // By variable number, which for slacks is also the order of their constraints; the basic
  // variable, pushed first, moves to its place.
  std::sort(Slacks.begin(), Slacks.end(),
            [](const TLinearTerm& A, const TLinearTerm& B) { return A.Variable < B.Variable; });
  QStringList Parts;
  for (const TLinearTerm& T : Slacks) {
    const QString Factor = QString::fromStdString(T.Factor.get_str());
    // The first item opens the sentence and names the action; later ones are shortened. Slack
    // x(n+i) belongs to constraint i, hence the subtraction: with VarCount 2, x4 is constraint 2.
    Parts << (Parts.isEmpty() ? TSentence::tr("Ограничение %1 умножено на %2")
                              : /*: Follows "Ограничение 1 умножено на 10, " in a list. */
                  TSentence::tr("ограничение %1 — на %2"))
                 .arg(T.Variable - VarCount)
                 .arg(Factor);
  }
  if (Parts.isEmpty()) {
    return QString();
  }
  //: %1 lists the constraints multiplied and their factors.
  return TSentence::tr(
             "%1, чтобы данные стали целыми: тогда и дополнительные переменные целые; в "
             "строке они стоят как (множитель·x).")
      .arg(Parts.join(QStringLiteral(", ")));
}

QString Variables(int VarCount) {
  return VarCount == 2 ? QStringLiteral("x1, x2") : QStringLiteral("x1 … x%1").arg(VarCount);
}

// "-2·x1 - x2 ≤ -5": a "<=" row in x1 … xn.
QString RowText(const TExactRow& Row, TNumberView View) {
  return QStringLiteral("%1 ≤ %2").arg(LinearText(Row.Coefficients, View),
                                       ShownText(Row.Rhs, View));
}

QString FractionCutText(const TGomoryCut& Cut, TNumberView View) {
  return QStringLiteral("%1 ≥ %2").arg(LinearText(Cut.FractionTerms, View),
                                       ShownText(Cut.RhsFraction, View));
}

// "Подстановка x3 = x1 + 2·x2 - 4 даёт …": the slacks of the cut through x.
QString SubstitutionText(const TGomoryCut& Cut, TNumberView View) {
  QStringList Rows;
  for (const TSlackRow& Slack : Cut.SlackRows) {
    Rows << QStringLiteral("%1 = %2").arg(Term(Slack.Variable, Slack.Factor, View),
                                          ExpressionText(Slack.Terms, Slack.Constant, View));
  }
  // Both texts go into one arg() call, which fills the two places at once and does not search the
  // inserted text for place markers.
  return TSentence::tr("Подстановка %1 даёт %2.")
      .arg(Rows.join(QStringLiteral("; ")), RowText(Cut.Substituted, View));
}

}  // namespace

QString CutHint(const TGomoryCut& Cut, TNumberView View) {
  // The number of x is taken from the proposal, which must therefore hold one coefficient for each
  // of them.
  const int n = static_cast<int>(Cut.Proposal.Coefficients.size());
  QStringList Parts;
  for (const TLinearTerm& T : Cut.FractionTerms) {
    // Tested before adding, so exactly six parts are listed whole; with seven, the seventh place
    // takes "… (всего 7)" and the loop ends.
    if (Parts.size() == ListedParts) {
      Parts << TSentence::tr("… (всего %1)").arg(Cut.FractionTerms.size());
      break;
    }
    Parts << QStringLiteral("%1 — %2").arg(Term(T.Variable, T.Factor, View),
                                           ShownText(T.Coefficient, View));
  }
  QString Hint = TSentence::tr(
                     "Сечение Гомори по строке %1: %2 = %3, дробная часть %4 — наибольшая; "
                     "дробные части: %5")
                     .arg(Cut.Row)
                     .arg(Term(Cut.BasicVariable, Cut.RowFactor, View), ShownText(Cut.Rhs, View),
                          ShownText(Cut.RhsFraction, View), Parts.join(QStringLiteral("; ")));
  // The same limit as for the list above: the inequality repeats every fractional part, so it is
  // written only when none was dropped.
  if (Cut.FractionTerms.size() <= ListedParts) {
    //: Follows the list of fractional parts.
    Hint += TSentence::tr(", сечение %1").arg(FractionCutText(Cut, View));
  }
  // Ends the first sentence. Each optional sentence below brings its own trailing space, so the
  // closing one can follow whichever of them are present.
  Hint += QStringLiteral(". ");
  // The slacks written through x, when the line has room for them.
  if (!Cut.SlackRows.empty() && static_cast<int>(Cut.SlackRows.size()) <= ListedSlackRows) {
    Hint += SubstitutionText(Cut, View) + QLatin1Char(' ');
  }
  const QString Scaled = ScaledRows(Cut, n);
  if (!Scaled.isEmpty()) {
    Hint += Scaled + QLatin1Char(' ');
  }
  return Hint + TSentence::tr(
                    "Оно записано через %1 в дополнительное ограничение — нажмите «Добавить "
                    "ограничение».")
                    .arg(Variables(n));
}

QString CutDerivation(const TGomoryCut& Cut, TNumberView View) {
  const int n = static_cast<int>(Cut.Proposal.Coefficients.size());
  // The basic variable has coefficient 1 in its own row, so it is put before the other terms to
  // show the whole equation. Unlike in CutHint, nothing is shortened.
  std::vector<TLinearTerm> Row{{Cut.BasicVariable, 1, Cut.RowFactor}};
  Row.insert(Row.end(), Cut.RowTerms.begin(), Cut.RowTerms.end());
  QString Derivation =
      TSentence::tr(
          "Сечение Гомори по строке %1 оптимальной таблицы: %2 = %3; дробная часть правой "
          "части %4 — наибольшая (из равных — первая строка).")
          .arg(Cut.Row)
          .arg(LinearText(Row, View), ShownText(Cut.Rhs, View), ShownText(Cut.RhsFraction, View));
  const QString Scaled = ScaledRows(Cut, n);
  if (!Scaled.isEmpty()) {
    Derivation += QLatin1Char(' ') + Scaled;
  }
  Derivation += QLatin1Char(' ') + TSentence::tr(
                                       "Все переменные целые, поэтому дробные части "
                                       "коэффициентов дают сечение %1.")
                                       .arg(FractionCutText(Cut, View));
  if (!Cut.SlackRows.empty()) {
    Derivation += QLatin1Char(' ') + SubstitutionText(Cut, View);
  }
  // With a divisor of 1 the proposal is the substituted row undivided, so the sentence about
  // dividing would say nothing.
  if (Cut.Divisor != 1) {
    return Derivation + QLatin1Char(' ') +
           TSentence::tr("Разделив на %1, получаем предложенное ограничение %2.")
               .arg(QString::fromStdString(Cut.Divisor.get_str()), RowText(Cut.Proposal, View));
  }
  return Derivation + QLatin1Char(' ') +
         TSentence::tr("Предложено ограничение %1.").arg(RowText(Cut.Proposal, View));
}
