#include "sentences/student_sentences.h"

#include "sentences/counts.h"
#include "sentences/step_explanation.h"

namespace {

const QString ChooseColumn =
    QStringLiteral("Теперь выберите входящую переменную: щёлкните её столбец в C | П или G | B⁻¹.");
const QString PressNext = QStringLiteral("Нажмите «Далее», чтобы выполнить шаг.");
const QString TypeNumbers = QStringLiteral(
    "Впишите новые значения таблицы и нажмите «Проверить» (Ctrl+Enter) или сразу «Далее».");

QString Text(const TRational& Value, TNumberView View) {
  return ShownText(Value, View);
}

QString TieRule(const TChoiceCheck& Check) {
  return Check.Kind == TStepKind::FullTableau && Check.Rule == TChoiceRule::Ordinary
             ? QStringLiteral("первая в списке NF")
             : QStringLiteral("переменная с меньшим номером");
}

}  // namespace

QString DecisionSentence(const TChoiceCheck& Check, TDecisionClaim Claim,
                         const TStepRecord& Planned, TNumberView View) {
  switch (Check.Verdict) {
    case TChoiceVerdict::Right:
      if (Claim == TDecisionClaim::Optimum) {
        return QStringLiteral("Верно: все правые части неотрицательны — это оптимум. ") +
               QStringLiteral("Нажмите «Далее».");
      }
      if (Claim == TDecisionClaim::NoFeasibleSolution) {
        return QStringLiteral(
                   "Верно: в строке %1 нет отрицательных коэффициентов при небазисных "
                   "переменных, а её правая часть %2 < 0 — допустимого решения нет. Нажмите "
                   "«Далее».")
            .arg(Planned.PivotRow)
            .arg(Text(Planned.PivotRhs, View));
      }
      return (Planned.Rule == TChoiceRule::AntiCycling
                  ? QStringLiteral("Строка %1 — верно (%2). ")
                        .arg(Check.Row)
                        .arg(AntiCyclingRule(Planned))
                  : QStringLiteral("Строка %1 — верно. ").arg(Check.Row)) +
             ChooseColumn;
    case TChoiceVerdict::RowNotNegative:
      return QStringLiteral(
                 "Строка %1 не подходит: её правая часть %2 ≥ 0, а выводится строка с "
                 "отрицательной правой частью.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View));
    case TChoiceVerdict::RowNotSmallest:
      return QStringLiteral("Строка %1 не подходит: её правая часть %2, а в строке %3 меньше: %4.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View))
          .arg(Check.Other)
          .arg(Text(Check.OtherRhs, View));
    case TChoiceVerdict::RowNotFirst:
      return QStringLiteral(
                 "Строка %1 не подходит: её правая часть %2 такая же, как в строке %3, а из "
                 "равных выводится первая.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View))
          .arg(Check.Other);
    case TChoiceVerdict::RowNotByAntiCycling:
      return QStringLiteral(
                 "Строка %1 не подходит: действует %2, и из строк с отрицательной правой "
                 "частью выводится та, у которой номер базисной переменной наименьший: строка "
                 "%3 (%4).")
          .arg(Check.Row)
          .arg(AntiCyclingRule(Planned))
          .arg(Check.Other)
          .arg(VariableName(Check.OtherVariable));
    case TChoiceVerdict::NotYetOptimum:
      return QStringLiteral("Ещё не оптимум: в строке %1 правая часть %2 < 0.")
          .arg(Check.Other)
          .arg(Text(Check.OtherRhs, View));
    case TChoiceVerdict::AlreadyOptimum:
      return Claim == TDecisionClaim::NoFeasibleSolution
                 ? QStringLiteral(
                       "Допустимое решение есть: все правые части неотрицательны — это оптимум.")
                 : QStringLiteral(
                       "Строку выбирать не нужно: все правые части неотрицательны — это "
                       "оптимум.");
    case TChoiceVerdict::FeasibleYet:
      return QStringLiteral(
                 "Допустимое решение ещё может быть: в ведущей строке %1 у %2 отрицательный "
                 "коэффициент %3, и эта переменная может войти в базис.")
          .arg(Check.Row)
          .arg(VariableName(Check.Other), Text(Check.OtherRatio, View));
    case TChoiceVerdict::BasicVariable:
    case TChoiceVerdict::EntryNotNegative:
    case TChoiceVerdict::RatioLarger:
    case TChoiceVerdict::TieLost:
      break;
  }
  return QString();
}

QString EnteringSentence(const TChoiceCheck& Check, bool NumbersNext, TNumberView View) {
  const QString Name = VariableName(Check.Variable);
  switch (Check.Verdict) {
    case TChoiceVerdict::Right:
      return QStringLiteral("%1 — верно: её отношение %2 наименьшее. ")
                 .arg(Name, Text(Check.Ratio, View)) +
             (NumbersNext ? TypeNumbers : PressNext);
    case TChoiceVerdict::BasicVariable:
      return QStringLiteral("%1 не может войти: она базисная (строка %2), а входит небазисная.")
          .arg(Name)
          .arg(Check.Other);
    case TChoiceVerdict::EntryNotNegative:
      return QStringLiteral(
                 "%1 не может войти: её коэффициент в ведущей строке %2 равен %3, а входит "
                 "переменная с отрицательным коэффициентом.")
          .arg(Name)
          .arg(Check.Row)
          .arg(Text(Check.Entry, View));
    case TChoiceVerdict::RatioLarger:
      return QStringLiteral("%1 не подходит: её отношение %2 больше, чем у %3: %4.")
          .arg(Name, Text(Check.Ratio, View), VariableName(Check.Other),
               Text(Check.OtherRatio, View));
    case TChoiceVerdict::TieLost:
      return QStringLiteral(
                 "%1 не подходит: её отношение %2 такое же, как у %3, а из равных входит %4.")
          .arg(Name, Text(Check.Ratio, View), VariableName(Check.Other), TieRule(Check));
    case TChoiceVerdict::RowNotNegative:
    case TChoiceVerdict::RowNotSmallest:
    case TChoiceVerdict::RowNotFirst:
    case TChoiceVerdict::RowNotByAntiCycling:
    case TChoiceVerdict::NotYetOptimum:
    case TChoiceVerdict::AlreadyOptimum:
    case TChoiceVerdict::FeasibleYet:
      break;
  }
  return QString();
}

QString ChooseRowText() {
  return QStringLiteral(
      "Решаю сам: выберите ведущую строку — щёлкните её в B, G | B⁻¹ или NB, — или нажмите "
      "«Оптимум» (Ctrl+1) либо «Нет допустимого решения» (Ctrl+2).");
}

QString MistakesText(int Count) {
  return CountText(Count, QStringLiteral("ошибка"), QStringLiteral("ошибки"),
                   QStringLiteral("ошибок"));
}

QString NumbersSentence(int Right, int Wrong, const QString& FirstWrong, TNumberVerdict Why) {
  if (Right + Wrong == 0) {
    return QStringLiteral(
        "Проверять нечего: впишите новые значения в клетки таблицы, базисного решения или −Z.");
  }
  if (Wrong == 0) {
    return QStringLiteral("Все вписанные значения верны (%1). ").arg(Right) + PressNext;
  }
  QString Reason;
  switch (Why) {
    case TNumberVerdict::WrongSign:
      Reason = QStringLiteral(" — неверный знак");
      break;
    case TNumberVerdict::TooFewDigits:
      Reason = QStringLiteral(" — нужно не меньше трёх значащих цифр");
      break;
    case TNumberVerdict::NotANumber:
      Reason = QStringLiteral(" — это не число");
      break;
    case TNumberVerdict::Right:
    case TNumberVerdict::Wrong:
      break;
  }
  return QStringLiteral("Верно %1, неверно %2; первая ошибка: %3%4.")
      .arg(Right)
      .arg(Wrong)
      .arg(FirstWrong, Reason);
}
