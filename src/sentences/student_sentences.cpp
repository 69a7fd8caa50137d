/*
 * Turns the verdicts on a student's own choices into the sentences shown in reply. The dialogue
 * runs in order: ChooseRowText asks for a row or a claim, DecisionSentence answers it,
 * EnteringSentence answers the column, and NumbersSentence answers the typed values. A right
 * answer ends with what to do next, a wrong one with the reason. The judging is done beforehand
 * and arrives in TChoiceCheck or as counts; nothing is kept between calls.
 */
#include "sentences/student_sentences.h"

#include "sentences/counts.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>

namespace {

// The context of these texts for translation.
struct TSentence {
  // The catalogue finds these texts under this context name, so it has to change together with the
  // translations.
  Q_DECLARE_TR_FUNCTIONS(StudentSentences)
};

// Appended to the answer for a right row, since the entering column is the next choice.
QString ChooseColumn() {
  return TSentence::tr(
      "Теперь выберите входящую переменную: щёлкните её столбец в C | П или G | B⁻¹.");
}

QString PressNext() {
  return TSentence::tr("Нажмите «Далее», чтобы выполнить шаг.");
}

QString TypeNumbers() {
  return TSentence::tr(
      "Впишите новые значения таблицы и нажмите «Проверить» (Ctrl+Enter) или сразу «Далее».");
}

QString Text(const TRational& Value, TNumberView View) {
  return ShownText(Value, View);
}

// Uses the same condition as the tie phrase in step_explanation.cpp. The two must change together,
// or the reply to the student and the step's explanation would name different rules for one tie.
QString TieRule(const TChoiceCheck& Check) {
  return Check.Kind == TStepKind::FullTableau && Check.Rule == TChoiceRule::Ordinary
             ? TSentence::tr("первая в списке NF")
             : TSentence::tr("переменная с меньшим номером");
}

}  // namespace

// Check holds what was judged, while Planned supplies the pivot row for a right claim of no
// solution and the reason for the anti-cycling rule. The switch has no default and lists the
// verdicts on a column too; those give an empty string.
QString DecisionSentence(const TChoiceCheck& Check, TDecisionClaim Claim,
                         const TStepRecord& Planned, TNumberView View) {
  switch (Check.Verdict) {
    case TChoiceVerdict::Right:
      if (Claim == TDecisionClaim::Optimum) {
        return TSentence::tr(
            "Верно: все правые части неотрицательны — это оптимум. Нажмите «Далее».");
      }
      if (Claim == TDecisionClaim::NoFeasibleSolution) {
        return TSentence::tr(
                   "Верно: в строке %1 нет отрицательных коэффициентов при небазисных "
                   "переменных, а её правая часть %2 < 0 — допустимого решения нет. Нажмите "
                   "«Далее».")
            .arg(Planned.PivotRow)
            .arg(Text(Planned.PivotRhs, View));
      }
      // Under the anti-cycling rule the reason is added, because the right row need not be the one
      // with the smallest right-hand side.
      return (Planned.Rule == TChoiceRule::AntiCycling
                  ? TSentence::tr("Строка %1 — верно (%2).")
                        .arg(Check.Row)
                        .arg(AntiCyclingRule(Planned))
                  : TSentence::tr("Строка %1 — верно.").arg(Check.Row)) +
             QLatin1Char(' ') + ChooseColumn();
    case TChoiceVerdict::RowNotNegative:
      return TSentence::tr(
                 "Строка %1 не подходит: её правая часть %2 ≥ 0, а выводится строка с "
                 "отрицательной правой частью.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View));
    // Other is the row that beats the chosen one: for row 1 with -2 against row 3 with -6, the
    // sentence names both rows and both values.
    case TChoiceVerdict::RowNotSmallest:
      return TSentence::tr("Строка %1 не подходит: её правая часть %2, а в строке %3 меньше: %4.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View))
          .arg(Check.Other)
          .arg(Text(Check.OtherRhs, View));
    case TChoiceVerdict::RowNotFirst:
      return TSentence::tr(
                 "Строка %1 не подходит: её правая часть %2 такая же, как в строке %3, а из "
                 "равных выводится первая.")
          .arg(Check.Row)
          .arg(Text(Check.Rhs, View))
          .arg(Check.Other);
    // The reason is read from Planned, which must be a step under the anti-cycling rule. Other is
    // the expected row and OtherVariable its basic variable, whose number decided the choice.
    case TChoiceVerdict::RowNotByAntiCycling:
      return TSentence::tr(
                 "Строка %1 не подходит: действует %2, и из строк с отрицательной правой "
                 "частью выводится та, у которой номер базисной переменной наименьший: строка "
                 "%3 (%4).")
          .arg(Check.Row)
          .arg(AntiCyclingRule(Planned))
          .arg(Check.Other)
          .arg(VariableName(Check.OtherVariable));
    // The claim named no row, so the sentence points to Other, a row whose negative right-hand
    // side disproves it.
    case TChoiceVerdict::NotYetOptimum:
      return TSentence::tr("Ещё не оптимум: в строке %1 правая часть %2 < 0.")
          .arg(Check.Other)
          .arg(Text(Check.OtherRhs, View));
    // One verdict answers two mistakes: a claim that there is no solution is told that one exists,
    // and any other claim that no row needs choosing.
    case TChoiceVerdict::AlreadyOptimum:
      return Claim == TDecisionClaim::NoFeasibleSolution
                 ? TSentence::tr(
                       "Допустимое решение есть: все правые части неотрицательны — это оптимум.")
                 : TSentence::tr(
                       "Строку выбирать не нужно: все правые части неотрицательны — это "
                       "оптимум.");
    // Here Other is a variable and not a row, and OtherRatio carries its negative coefficient in
    // the pivot row rather than a ratio.
    case TChoiceVerdict::FeasibleYet:
      return TSentence::tr(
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

// NumbersNext selects the ending of a right answer: type the new table values, or go straight on
// to the step. Verdicts on rows and claims belong to DecisionSentence and give an empty string
// here.
QString EnteringSentence(const TChoiceCheck& Check, bool NumbersNext, TNumberView View) {
  const QString Name = VariableName(Check.Variable);
  switch (Check.Verdict) {
    case TChoiceVerdict::Right:
      return TSentence::tr("%1 — верно: её отношение %2 наименьшее.")
                 .arg(Name, Text(Check.Ratio, View)) +
             QLatin1Char(' ') + (NumbersNext ? TypeNumbers() : PressNext());
    // Other is the row in which the variable is basic; in the two ratio verdicts below it is the
    // variable to compare with.
    case TChoiceVerdict::BasicVariable:
      return TSentence::tr("%1 не может войти: она базисная (строка %2), а входит небазисная.")
          .arg(Name)
          .arg(Check.Other);
    case TChoiceVerdict::EntryNotNegative:
      return TSentence::tr(
                 "%1 не может войти: её коэффициент в ведущей строке %2 равен %3, а входит "
                 "переменная с отрицательным коэффициентом.")
          .arg(Name)
          .arg(Check.Row)
          .arg(Text(Check.Entry, View));
    case TChoiceVerdict::RatioLarger:
      return TSentence::tr("%1 не подходит: её отношение %2 больше, чем у %3: %4.")
          .arg(Name, Text(Check.Ratio, View), VariableName(Check.Other),
               Text(Check.OtherRatio, View));
    // Equal ratios cannot show why the choice is wrong, so the sentence adds the tie rule in force
    // for this kind of step.
    case TChoiceVerdict::TieLost:
      return TSentence::tr(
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
  return TSentence::tr(
      "Решаю сам: выберите ведущую строку — щёлкните её в B, G | B⁻¹ или NB, — или нажмите "
      "«Оптимум» (Ctrl+1) либо «Нет допустимого решения» (Ctrl+2).");
}

// All three forms are passed and CountText picks one: 21 gives "21 ошибка", 12 gives "12 ошибок".
QString MistakesText(int Count) {
  //: The count of wrong values: "1 ошибка", "3 ошибки", "5 ошибок".
  return CountText(Count, TSentence::tr("ошибка"), TSentence::tr("ошибки"),
                   TSentence::tr("ошибок"));
}

// The counts cover the values entered, so a partly filled table can be all right. FirstWrong and
// Why are used only when Wrong is above 0.
QString NumbersSentence(int Right, int Wrong, const QString& FirstWrong, TNumberVerdict Why) {
  // Must come before the test for no mistakes, which would otherwise praise an empty table with a
  // count of 0.
  if (Right + Wrong == 0) {
    return TSentence::tr(
        "Проверять нечего: впишите новые значения в клетки таблицы, базисного решения или −Z.");
  }
  if (Wrong == 0) {
    return TSentence::tr("Все вписанные значения верны (%1).").arg(Right) + QLatin1Char(' ') +
           PressNext();
  }
  // Stays empty for a value that is simply wrong, and the sentence then ends right after the
  // place.
  QString Reason;
  switch (Why) {
    case TNumberVerdict::WrongSign:
      //: Why the first wrong value is wrong.
      Reason = QStringLiteral(" — ") + TSentence::tr("неверный знак");
      break;
    case TNumberVerdict::TooFewDigits:
      Reason = QStringLiteral(" — ") + TSentence::tr("нужно не меньше трёх значащих цифр");
      break;
    case TNumberVerdict::NotANumber:
      Reason = QStringLiteral(" — ") + TSentence::tr("это не число");
      break;
    case TNumberVerdict::Right:
    case TNumberVerdict::Wrong:
      break;
  }
  //: %3 is the place of the first wrong value, %4 either nothing or " — " and why it is wrong.
  return TSentence::tr("Верно %1, неверно %2; первая ошибка: %3%4.")
      .arg(Right)
      .arg(Wrong)
      .arg(FirstWrong, Reason);
}
