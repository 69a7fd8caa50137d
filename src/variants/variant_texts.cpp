#include "variants/variant_texts.h"

#include <QStringList>

namespace {

// "2–4 шага", "1 шаг", "5 шагов": the number and the word as Russian counts them.
QString StepsText(int From, int To) {
  const int Last = To % 100;
  //: The word after a number of steps ("1 шаг"); the counts go no higher than 12, so only 1.
  const QString One = TVariantTexts::tr("шаг");
  //: The word after a number of steps, or a range of them, ending in 2, 3 or 4 ("2–4 шага").
  const QString Few = TVariantTexts::tr("шага");
  //: The word after any other number or range of steps ("5 шагов", "2–11 шагов").
  const QString Many = TVariantTexts::tr("шагов");
  const QString Word = Last % 10 == 1 && Last != 11                                   ? One
                       : Last % 10 >= 2 && Last % 10 <= 4 && (Last < 12 || Last > 14) ? Few
                                                                                      : Many;
  const QString Count =
      From == To ? QString::number(To) : QStringLiteral("%1–%2").arg(From).arg(To);
  return Count + QLatin1Char(' ') + Word;
}

// Each reason ends the sentence "… чаще всего потому, что %3." of VariantNotFoundText.
QString ReasonText(TVariantRejection Reason, const TVariantSettings& S) {
  switch (Reason) {
    case TVariantRejection::LargeDenominator:
      return TVariantTexts::tr("в таблицах появлялись дроби со знаменателем больше %1")
          .arg(S.MaxDenominator);
    case TVariantRejection::TooFewSteps:
      //: %1 is a number of steps with its word, "2 шага".
      return TVariantTexts::tr("оптимум находился быстрее, чем за %1")
          .arg(StepsText(S.MinSteps, S.MinSteps));
    case TVariantRejection::TooManySteps:
      return TVariantTexts::tr("решение требовало больше шагов, чем допускают настройки");
    case TVariantRejection::Tie:
      return TVariantTexts::tr(
          "ведущая строка или ведущий столбец выбирались неоднозначно (равные значения)");
    case TVariantRejection::Degenerate:
      return TVariantTexts::tr("встречались вырожденные шаги (нулевая правая часть или оценка)");
    case TVariantRejection::NoFeasibleSolution:
      return TVariantTexts::tr("у задачи не было допустимого решения");
    case TVariantRejection::OtherOptima:
      return TVariantTexts::tr("оптимум был не единственным");
    case TVariantRejection::NoAddedRow:
      return TVariantTexts::tr("не находилось дополнительного ограничения, отсекающего оптимум");
    case TVariantRejection::IntegerOptimum:
      return TVariantTexts::tr("оптимум сразу был целочисленным");
    case TVariantRejection::TooManyCuts:
      return TVariantTexts::tr("сечений Гомори требовалось больше %1").arg(S.MaxCuts);
    case TVariantRejection::NoDegenerateStep:
      return TVariantTexts::tr("в решении не было вырожденного шага");
  }
  return QString();
}

// Each piece of advice follows "Измените настройки: " at the end of VariantNotFoundText.
QString AdviceText(TVariantRejection Reason) {
  switch (Reason) {
    case TVariantRejection::LargeDenominator:
      return TVariantTexts::tr(
          "увеличьте наибольший знаменатель, уменьшите число шагов или возьмите числа поменьше");
    case TVariantRejection::TooFewSteps:
      return TVariantTexts::tr("уменьшите наименьшее число шагов или добавьте ограничений");
    case TVariantRejection::Degenerate:
      return TVariantTexts::tr("попросите вырожденный шаг или расширьте диапазон чисел");
    default:
      return TVariantTexts::tr(
          "увеличьте наибольший знаменатель, измените число шагов или диапазон чисел");
  }
}

}  // namespace

QString SettingsText(const TVariantSettings& S) {
  QStringList Parts;
  Parts << QStringLiteral("n = %1, m = %2").arg(S.Vars).arg(S.Rows)
        //: One of the parts of the settings' line, joined by "; "; %1 is "2–3 шага".
        << TVariantTexts::tr("%1 до оптимума").arg(StepsText(S.MinSteps, S.MaxSteps))
        << (S.Numbers == TVariantNumbers::Integers
                ? TVariantTexts::tr("целые числа от %1 до %2")
                : TVariantTexts::tr("числа с одним знаком после запятой от %1 до %2"))
               .arg(S.Low)
               .arg(S.High)
        << TVariantTexts::tr("знаменатели не больше %1").arg(S.MaxDenominator);
  if (S.Added) {
    //: %1 is a range of steps with its word, "1–3 шага".
    Parts << TVariantTexts::tr("дополнительное ограничение (ещё %1)")
                 .arg(StepsText(AddedMinSteps, AddedMaxSteps));
  }
  if (S.Integer) {
    Parts << TVariantTexts::tr("целочисленный ответ (сечений Гомори не больше %1)").arg(S.MaxCuts);
  }
  if (S.Degenerate) {
    Parts << TVariantTexts::tr("с вырожденным шагом");
  }
  return Parts.join(QStringLiteral("; "));
}

QString SettingsFaultText(TSettingsFault Fault, const TVariantSettings& S) {
  switch (Fault) {
    case TSettingsFault::None:
      return QString();
    case TSettingsFault::Vars:
      return TVariantTexts::tr("Число переменных должно быть от %1 до %2.")
          .arg(MinVariantVars)
          .arg(MaxVariantVars);
    case TSettingsFault::Rows:
      return TVariantTexts::tr(
                 "Число ограничений должно быть не меньше числа переменных (%1) и не больше %2.")
          .arg(S.Vars)
          .arg(MaxVariantRows);
    case TSettingsFault::Steps:
      return TVariantTexts::tr(
                 "Число шагов до оптимума задаётся диапазоном от 1 до %1, например 2-4.")
          .arg(MaxVariantSteps);
    case TSettingsFault::Range:
      return TVariantTexts::tr(
                 "Числа данных задаются диапазоном целых от -%1 до %1, например 0-9; верхняя "
                 "граница больше нижней и не меньше 1.")
          .arg(MaxVariantNumber);
    case TSettingsFault::Denominator:
      return TVariantTexts::tr("Наибольший знаменатель должен быть от 1 до %1.")
          .arg(MaxVariantDenominator);
    case TSettingsFault::Cuts:
      return TVariantTexts::tr("Число сечений Гомори должно быть от 1 до %1.").arg(MaxVariantCuts);
  }
  return QString();
}

QString VariantNotFoundText(const TVariantSettings& S, int Number, const TVariantSearch& Search) {
  const TVariantRejection Reason = Search.MostCommon();
  //: %1 the variant's number, %2 how many problems were tried, %3 the reason, a clause in
  //: lower case, %4 the advice, also in lower case.
  return TVariantTexts::tr(
             "Вариант %1 с такими настройками составить не удалось: из %2 случайных задач ни "
             "одна не подошла, чаще всего потому, что %3. Измените настройки: %4.")
      .arg(Number)
      .arg(Search.Attempts)
      .arg(ReasonText(Reason, S), AdviceText(Reason));
}

QString VariantTitle(int Number) {
  return TVariantTexts::tr("Вариант %1").arg(Number);
}
