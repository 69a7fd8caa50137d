// The sentences that say what a step did and why: pivots, ties, the
// anti-cycling rule, no feasible solution, and the optimum with its check.
#include "sentences/step_explanation.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "sentences/counts.h"
#include "support/cycling_problems.h"
#include "support/decimal_view.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Compares the sentences said about the steps of an exact run with the full expected texts. A run
// is driven by hand: PlanStep gives a record, ExplainStep words that record together with the run
// as it stands before the step, and CarryOut then makes the step. The fractions view and, where it
// matters, the separator are set before the sentences are built, because the numbers become text
// there. Further tests call ExplainOptimum at a basis that is not optimal and
// ExplainAddedConstraint after a row has joined a solved run.
class StepExplanationTest : public DecimalViewTest {};

// The sentence of every step until the run ends, the last one for its end.
std::vector<QString> Sentences(TExactRun Run, TNumberView View) {
  std::vector<QString> Said;
  for (;;) {
    const TStepRecord Record = Run.PlanStep();
    Said.push_back(ExplainStep(Record, Run, View));
    if (Record.Outcome != TStepOutcome::Pivot) {
      return Said;
    }
    Run.CarryOut(Record);
  }
}

struct TSentenceCase {
  const char* Name;
  TExactProblem Problem;
  TNumberView View;
  const char* Separator;
  std::vector<const char*> Expected;
};

TEST_F(StepExplanationTest, EachStepOfARunIsSaidWithTheNumbersAsShown) {
  const TSentenceCase Cases[] = {
      {"the typical problem in fractions",
       TypicalProblem(),
       TNumberView::Fractions,
       ".",
       {"Шаг 1: из базиса выводится x4 (строка 2: -6 < 0 — наименьшая правая часть); вводится x1 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 1/3; ведущий элемент -3.",
        "Шаг 2: из базиса выводится x3 (строка 1: -2 < 0 — наименьшая правая часть); вводится x2 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 2/5; ведущий элемент -5/3.",
        "Оптимум: все правые части неотрицательны. x1 = 8/5; x2 = 6/5; Z = 14/5. Проверка: "
        "ограничения выполнены (1: 4 ≥ 4; 2: 6 ≥ 6), x ≥ 0, оценки неотрицательны, c·x = 14/5 = "
        "Z."}},
      {"the typical problem in decimals with a comma",
       TypicalProblem(),
       TNumberView::Decimals,
       ",",
       {"Шаг 1: из базиса выводится x4 (строка 2: -6 < 0 — наименьшая правая часть); вводится x1 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 0,333333333333333; ведущий "
        "элемент -3.",
        "Шаг 2: из базиса выводится x3 (строка 1: -2 < 0 — наименьшая правая часть); вводится x2 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 0,4; ведущий элемент "
        "-1,66666666666667.",
        "Оптимум: все правые части неотрицательны. x1 = 1,6; x2 = 1,2; Z = 2,8. Проверка: "
        "ограничения выполнены (1: 4 ≥ 4; 2: 6 ≥ 6), x ≥ 0, оценки неотрицательны, c·x = 2,8 = "
        "Z."}},
      {"no feasible basic solution",
       Lp({"1", "1"}, {Row({"1", "1"}, "<=", "1"), Row({"1", "1"}, ">=", "2")}),
       TNumberView::Decimals,
       ".",
       {"Шаг 1: из базиса выводится x4 (строка 2: -2 < 0 — наименьшая правая часть); вводится x1 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 1, из равных — с меньшим "
        "номером; ведущий элемент -1.",
        "Шаг 2 не выполнен: из базиса должна выйти x3 (строка 1: -1 < 0 — наименьшая правая "
        "часть), но войти некому: все коэффициенты строки при небазисных переменных "
        "неотрицательны (x4: 1; x2: 0), поэтому x3 ≤ -1 < 0 при любых x ≥ 0 — допустимого "
        "базисного решения нет."}},
      {"one candidate and a tie of equal ratios",
       Lp({"1", "1", "2"}, {Row({"1", "1", "0"}, ">=", "2"), Row({"0", "0", "1"}, ">=", "1"),
                            Row({"1", "0", "0"}, "<=", "5")}),
       TNumberView::Fractions,
       ".",
       {"Шаг 1: из базиса выводится x4 (строка 1: -2 < 0 — наименьшая правая часть); вводится x1 "
        "— наименьшее из 2 отношений оценки к |элементу строки|: 1, из равных — с меньшим "
        "номером; ведущий элемент -1.",
        "Шаг 2: из базиса выводится x5 (строка 2: -1 < 0 — наименьшая правая часть); вводится x3 "
        "— единственный кандидат, "
        "отношение 2; ведущий элемент -1.",
        "Оптимум: все правые части неотрицательны. x1 = 2; x2 = 0; x3 = 1; Z = 4. Проверка: "
        "ограничения выполнены (1: 2 ≥ 2; 2: 1 ≥ 1; 3: 2 ≤ 5), x ≥ 0, оценки неотрицательны, c·x "
        "= 4 = Z."}},
  };
  for (const TSentenceCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    SetDecimalSeparator(QString::fromUtf8(Case.Separator));
    const std::vector<QString> Said = Sentences(Loaded(Case.Problem), Case.View);
    ASSERT_EQ(Said.size(), Case.Expected.size());
    for (std::size_t k = 0; k < Said.size(); ++k) {
      EXPECT_EQ(Said[k], QString::fromUtf8(Case.Expected[k])) << "sentence " << k + 1;
    }
  }
}

// Beale's example cycles under the ordinary rule; the steps the rule against
// cycling took say so, the first one which basis would have come back.
TEST_F(StepExplanationTest, TheAntiCyclingStepsSayWhy) {
  TExactRun Run = Loaded(Beale());
  int Said = 0;
  for (;;) {
    const TStepRecord Record = Run.PlanStep();
    if (Record.Outcome != TStepOutcome::Pivot) {
      break;
    }
    const QString Sentence = ExplainStep(Record, Run, TNumberView::Decimals);
    if (Record.Rule == TChoiceRule::AntiCycling) {
      ++Said;
      EXPECT_TRUE(
          Sentence.contains(QStringLiteral("из отрицательных строк — с наименьшим номером "
                                           "базисной переменной)")))
          << Sentence.toStdString();
      const QString Why = Record.RepeatedBasisStep == 0
                              ? QStringLiteral("обычный выбор вернул бы начальный базис")
                          : Record.RepeatedBasisStep > 0
                              ? QStringLiteral("обычный выбор вернул бы базис после шага %1")
                                    .arg(Record.RepeatedBasisStep)
                              : QStringLiteral("правило против зацикливания, принятое на шаге %1")
                                    .arg(Record.AntiCyclingSince);
      EXPECT_TRUE(Sentence.contains(Why)) << Sentence.toStdString();
    } else {
      EXPECT_FALSE(Sentence.contains(QStringLiteral("зацикливания"))) << Sentence.toStdString();
    }
    Run.CarryOut(Record);
  }
  EXPECT_GT(Said, 0) << "the example reaches the rule";
}

// A basic solution that is not optimal fails the check, part by part.
TEST_F(StepExplanationTest, ACheckThatFailsSaysWhichPart) {
  const QString Said = ExplainOptimum(Loaded(TypicalProblem()), TNumberView::Decimals);
  EXPECT_EQ(Said, QStringLiteral("Оптимум: все правые части неотрицательны. x1 = 0; x2 = 0; Z = 0. "
                                 "Проверка не сходится: не выполнено ограничение 1: 0 ≥ 4; не "
                                 "выполнено ограничение 2: 0 ≥ 6; есть отрицательная переменная."));
}

// Minimise x1 + ... + x8 with x1 >= 1, x2 >= 1 and x3 ... x8 <= 7: optimal at
// x1 = x2 = 1, the rest 0; more variables and rows than a sentence lists.
TExactProblem EightVariables() {
  std::vector<TExactRow> Rows;
  for (int i = 0; i < 8; ++i) {
    TExactRow Row;
    Row.Coefficients.assign(8, TRational(0));
    // Row i holds the single variable x(i+1): i = 0 gives x1 ≥ 1, i = 7 gives x8 ≤ 7.
    Row.Coefficients[static_cast<std::size_t>(i)] = 1;
    Row.GreaterEqual = i < 2;
    Row.Rhs = i < 2 ? 1 : 7;
    Rows.push_back(Row);
  }
  return Lp({"1", "1", "1", "1", "1", "1", "1", "1"}, Rows);
}

// Large problems name counts, not every value and row.
TEST_F(StepExplanationTest, ALargeOptimumNamesCountsInsteadOfEveryItem) {
  const std::vector<QString> Said = Sentences(Loaded(EightVariables()), TNumberView::Decimals);
  EXPECT_EQ(Said.back(), QStringLiteral("Оптимум: все правые части неотрицательны. x1 = 1; x2 = 1; "
                                        "остальные x = 0; Z = 2. Проверка: все 8 ограничений "
                                        "выполнены, x ≥ 0, оценки неотрицательны, c·x = 2 = Z."));
}

// The constraint added at the optimum of a problem, as typed and as the new
// row of the tableau reads in the current basis, each rewritten by hand from
// the optimal tableau (in the worked example x2 and x1 are basic in rows 1
// and 2, x3 and x4 nonbasic).
TEST_F(StepExplanationTest, AnAddedConstraintIsSaidAsTypedAndAsItReadsInTheBasis) {
  struct TAddedCase {
    const char* Name;
    TExactProblem Problem;
    TExactRow Added;
    TNumberView View;
    const char* Expected;
  };
  const TAddedCase Cases[] = {
      {"the worked example: the optimum is cut off", TypicalProblem(), Row({"1", "0"}, "<=", "1"),
       TNumberView::Decimals,
       "Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: -0.2·x3 + 0.4·x4 + "
       "x5 = -0.6; x5 = -0.6 < 0 — текущее решение его нарушает."},
      {"the same in fractions", TypicalProblem(), Row({"1", "0"}, "<=", "1"),
       TNumberView::Fractions,
       "Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: -1/5·x3 + 2/5·x4 + "
       "x5 = -3/5; x5 = -3/5 < 0 — текущее решение его нарушает."},
      {"a constraint the optimum satisfies", TypicalProblem(), Row({"1", "1"}, "<=", "5"),
       TNumberView::Decimals,
       "Добавлено ограничение x1 + x2 ≤ 5, записанное в текущем базисе строкой 3: 0.4·x3 + "
       "0.2·x4 + x5 = 2.2; x5 = 2.2 ≥ 0 — текущее решение его выполняет."},
      {"signs, a unit and a fraction", TypicalProblem(), Row({"-1", "2/3"}, "<=", "1/2"),
       TNumberView::Fractions,
       "Добавлено ограничение -x1 + 2/3·x2 ≤ 1/2, записанное в текущем базисе строкой 3: "
       "3/5·x3 - 8/15·x4 + x5 = 13/10; x5 = 13/10 ≥ 0 — текущее решение его выполняет."},
      {"a long row names six terms", EightVariables(),
       Row({"1", "2", "3", "4", "5", "6", "7", "8"}, "<=", "100"), TNumberView::Decimals,
       "Добавлено ограничение x1 + 2·x2 + 3·x3 + 4·x4 + 5·x5 + 6·x6 + … ≤ 100, записанное в "
       "текущем базисе строкой 9: 3·x3 + 4·x4 + 5·x5 + 6·x6 + 7·x7 + 8·x8 + … = 97; x17 = 97 ≥ 0 — "
       "текущее решение его выполняет."},
  };
  for (const TAddedCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run = Loaded(Case.Problem);
    ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
    Run.AddConstraint(Case.Added);
    EXPECT_EQ(ExplainAddedConstraint(Case.Added, Run, Case.View).toStdString(), Case.Expected);
  }
}

}  // namespace

namespace {

// A count names its noun in the form Russian gives it after that number.
TEST(CountText, TheNounTakesTheFormOfItsNumber) {
  const std::pair<int, const char*> Cases[] = {
      {0, "0 строк"},     {1, "1 строка"},    {2, "2 строки"},     {4, "4 строки"},
      {5, "5 строк"},     {11, "11 строк"},   {12, "12 строк"},    {14, "14 строк"},
      {21, "21 строка"},  {22, "22 строки"},  {25, "25 строк"},    {101, "101 строка"},
      {111, "111 строк"}, {112, "112 строк"}, {123, "123 строки"},
  };
  for (const auto& [Count, Expected] : Cases) {
    EXPECT_EQ(CountText(Count, QStringLiteral("строка"), QStringLiteral("строки"),
                        QStringLiteral("строк")),
              QString::fromUtf8(Expected));
  }
}

}  // namespace
