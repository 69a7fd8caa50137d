/*
 * Turns a dual solution and the problem it belongs to into lines of text: the dual problem, the
 * check of its solution, and a note on a degenerate optimum. The verdicts on rows and columns come
 * ready in the dual solution, while the slackness products and the comparison of the objective
 * values are worked out here. Row i of the problem goes with y_i and Dual.Rows[i - 1], column j
 * with x_j and Dual.Columns[j - 1], so both inputs must describe the same problem in the same
 * order.
 */
#include "sentences/analysis_explanation.h"

#include "method/problem_text.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>

#include <vector>

namespace {

// The context of these texts for translation.
struct TAnalysisSentences {
  Q_DECLARE_TR_FUNCTIONS(TAnalysisSentences)
};

// In a long sum a line shows this many terms, then "+ …"; the dual problem
// itself is written out in full.
constexpr int ListedTerms = 4;

// Items are parted by "; ", since the locale's decimal separator may be a comma.
const QString Parting = QStringLiteral("; ");

// A factor of a product as written: a negative one in parentheses.
QString Factor(const TRational& Value, TNumberView View) {
  const QString Text = ShownText(Value, View);
  // The parentheses keep a multiplication or minus sign from standing right before a negative
  // number, as in 4·(-3); zero and positive values stay bare.
  return sgn(Value) < 0 ? QStringLiteral("(%1)").arg(Text) : Text;
}

// sum_i Coefficient(i) y_i over the rows.
template <typename TCoefficientOf>
QString DualLinearText(int RowCount, const TCoefficientOf& Coefficient, TNumberView View,
                       int MostTerms = 0) {
  std::vector<TLinearTerm> Terms;
  for (int i = 1; i <= RowCount; ++i) {
    // i counts from 1 because it is the index written after y; the callbacks subtract 1 to reach
    // their vectors.
    Terms.push_back({i, Coefficient(i), 1, QLatin1Char('y')});
  }
  return LinearText(Terms, View, MostTerms);
}

// sum_i a_ij y_i, the dual constraint of x_j.
QString ColumnText(const std::vector<const TExactRow*>& Rows, int j, TNumberView View,
                   int MostTerms = 0) {
  return DualLinearText(
      static_cast<int>(Rows.size()),
      [&](int i) -> const TRational& {
        // Rows and coefficients are both stored from 0: i = 3 and j = 2 read
        // Rows[2]->Coefficients[1]. The declared return type passes the stored number by
        // reference, where a deduced one would copy it.
        return Rows[static_cast<std::size_t>(i - 1)]->Coefficients[static_cast<std::size_t>(j - 1)];
      },
      View, MostTerms);
}

QString Verdict(bool Holds) {
  return Holds ? TAnalysisSentences::tr("выполнено") : TAnalysisSentences::tr("нарушено");
}

// "y1 = 0,4 ≥ 0 (оценка x3)".
QString DualValueItem(const TDualRow& Row, int i, int n, TNumberView View) {
  // Row i's own variable is numbered after the n variables of the problem: with n = 2, y1 comes
  // from the reduced cost of x3. For a row that is not ≥ the text adds that the sign is reversed.
  const QString Source =
      Row.GreaterEqual
          ? TAnalysisSentences::tr("оценка %1").arg(VariableName(n + i))
          : TAnalysisSentences::tr("оценка %1 с обратным знаком").arg(VariableName(n + i));
  // The inequality is printed only when SignHolds; otherwise a remark takes its place, so no false
  // ≥ 0 or ≤ 0 appears.
  const QString Sign = Row.SignHolds
                           ? (Row.GreaterEqual ? QStringLiteral(" ≥ 0") : QStringLiteral(" ≤ 0"))
                           : TAnalysisSentences::tr(" — знак нарушен");
  return QStringLiteral("y%1 = %2%3 (%4)").arg(i).arg(ShownText(Row.Y, View), Sign, Source);
}

// "b·y = 4·0,4 + 6·0,2 = 2,8 = Z: …".
QString ValueLine(const TDualSolution& Dual, TNumberView View) {
  QStringList Terms;
  for (const TDualRow& Row : Dual.Rows) {
    // A product with y_i = 0 is left out, but one with a zero right-hand side and a nonzero y_i
    // stays.
    if (sgn(Row.Y) != 0) {
      Terms << Factor(Row.Rhs, View) + QChar(0x00B7) + Factor(Row.Y, View);
    }
  }
  const QString Value = ShownText(Dual.Value, View);
  QString Sum = Terms.isEmpty() ? QStringLiteral("0") : Terms.join(QStringLiteral(" + "));
  // When every y_i is 0 the sum is a bare 0, and this test keeps the line from reading 0 = 0.
  if (Sum != Value) {
    Sum += QStringLiteral(" = ") + Value;
  }
  // The stored values are compared, not their texts, so the verdict does not depend on View.
  if (Dual.Value == Dual.Z) {
    return TAnalysisSentences::tr(
               "b·y = %1 = Z: оптимальные значения прямой и двойственной задач равны.")
        .arg(Sum);
  }
  return TAnalysisSentences::tr("b·y = %1, а Z = %2: значения не равны.")
      .arg(Sum, ShownText(Dual.Z, View));
}

}  // namespace

QStringList DualProblemLines(const TExactProblem& Problem, TNumberView View) {
  const std::vector<const TExactRow*> Rows = Problem.AllRows();
  const int m = static_cast<int>(Rows.size());
  QStringList Lines;
  // MostTerms keeps its default here and in the constraints below, so that these sums are not
  // shortened.
  Lines << QStringLiteral("W = %1 \u2192 max")
               .arg(DualLinearText(
                   m,
                   [&](int i) -> const TRational& {
                     return Rows[static_cast<std::size_t>(i - 1)]->Rhs;
                   },
                   View));
  for (int j = 1; j <= Problem.VarCount(); ++j) {
    Lines << QStringLiteral("(x%1) %2 ≤ %3")
                 .arg(j)
                 .arg(ColumnText(Rows, j, View),
                      ShownText(Problem.Costs[static_cast<std::size_t>(j - 1)], View));
  }
  QStringList NonNegative;
  QStringList NonPositive;
  // The kind of the row fixes the sign of its y_i: rows ≥, ≤, ≥ give "y1, y3 ≥ 0; y2 ≤ 0".
  for (int i = 1; i <= m; ++i) {
    (Rows[static_cast<std::size_t>(i - 1)]->GreaterEqual ? NonNegative : NonPositive)
        << QStringLiteral("y%1").arg(i);
  }
  QStringList Signs;
  // A group without members is skipped, so no sign stands without a variable; a problem with no
  // rows ends in an empty line.
  if (!NonNegative.isEmpty()) {
    Signs << NonNegative.join(QStringLiteral(", ")) + QStringLiteral(" ≥ 0");
  }
  if (!NonPositive.isEmpty()) {
    Signs << NonPositive.join(QStringLiteral(", ")) + QStringLiteral(" ≤ 0");
  }
  Lines << Signs.join(Parting);
  return Lines;
}

QStringList DualCheckLines(const TDualSolution& Dual, const TExactProblem& Problem,
                           TNumberView View) {
  const std::vector<const TExactRow*> Rows = Problem.AllRows();
  // n and m come from Problem but also index Dual, unchecked: Dual needs at least m rows and n
  // columns.
  const int n = Problem.VarCount();
  const int m = static_cast<int>(Rows.size());
  QStringList Lines;

  QStringList Values;
  for (int i = 1; i <= m; ++i) {
    Values << DualValueItem(Dual.Rows[static_cast<std::size_t>(i - 1)], i, n, View);
  }
  Lines << TAnalysisSentences::tr("Решение двойственной задачи из строки оценок: %1.")
               .arg(Values.join(Parting));
  Lines << ValueLine(Dual, View);

  for (int j = 1; j <= n; ++j) {
    const TDualColumn& Column = Dual.Columns[static_cast<std::size_t>(j - 1)];
    // The first arg fills %1 and the second call fills %2 to %6 in order, so its arguments must
    // follow the numbering of the text. The relation sign and the verdict both follow Column.Holds
    // and cannot contradict each other.
    Lines << TAnalysisSentences::tr("Ограничение (x%1): %2 = %3 %4 %5 — %6.")
                 .arg(j)
                 .arg(ColumnText(Rows, j, View, ListedTerms), ShownText(Column.Activity, View),
                      Column.Holds ? QStringLiteral("≤") : QStringLiteral(">"),
                      ShownText(Column.Cost, View), Verdict(Column.Holds));
  }
  for (int i = 1; i <= m; ++i) {
    const TDualRow& Row = Dual.Rows[static_cast<std::size_t>(i - 1)];
    const TExactRow& Typed = *Rows[static_cast<std::size_t>(i - 1)];
    // Slackness of a row: y_i or the gap between activity and right-hand side must be 0. With y1 =
    // 0,4 and both at 4, the product is 0,4·(4 - 4) = 0. It is computed from the stored numbers,
    // not from the written ones.
    Lines << TAnalysisSentences::tr("Строка %1: y%1·(%2 - %3) = %4·(%5 - %3) = %6 — %7.")
                 .arg(i)
                 .arg(LinearText(Typed.Coefficients, View, ListedTerms), Factor(Row.Rhs, View),
                      Factor(Row.Y, View), ShownText(Row.Activity, View),
                      ShownText(Row.Y * (Row.Activity - Row.Rhs), View),
                      Verdict(Row.Complementary));
  }
  for (int j = 1; j <= n; ++j) {
    const TDualColumn& Column = Dual.Columns[static_cast<std::size_t>(j - 1)];
    // The same for x_j and the gap in its dual constraint: x1 = 2 with cost and activity both 1
    // gives 2·(1 - 1) = 0. The column's sum is subtracted whole, hence the parentheses around %3.
    Lines << TAnalysisSentences::tr("x%1·(%2 - (%3)) = %4·(%2 - %5) = %6 — %7.")
                 .arg(j)
                 .arg(ShownText(Column.Cost, View), ColumnText(Rows, j, View, ListedTerms),
                      Factor(Column.X, View), Factor(Column.Activity, View),
                      ShownText(Column.X * (Column.Cost - Column.Activity), View),
                      Verdict(Column.Complementary));
  }
  return Lines;
}

QString DegeneracyNote(const TBasisRanges& Ranges) {
  if (!Ranges.Degenerate()) {
    return {};
  }
  QStringList Names;
  for (int Variable : Ranges.ZeroBasic) {
    Names << VariableName(Variable);
  }
  // One variable takes the singular wording; several are joined, as in "x3, x5", and take the
  // plural. ZeroBasic must not be empty when Degenerate() is true, or the plural would name
  // nothing.
  const QString Zero =
      Names.size() == 1
          ? TAnalysisSentences::tr("базисная переменная %1 равна 0").arg(Names.front())
          : TAnalysisSentences::tr("базисные переменные %1 равны 0")
                .arg(Names.join(QStringLiteral(", ")));
  return TAnalysisSentences::tr(
             "Оптимум вырожденный: %1. Диапазоны ниже относятся к этому базису: у той же "
             "точки может быть другой оптимальный базис, и его диапазоны могут быть иными.")
      .arg(Zero);
}
