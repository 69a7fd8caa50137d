// The status line after every tick and added constraint: what the step did
// and why, the optimum with its check, why no feasible solution exists, what
// was added; said again when the view of numbers changes.
#include "method/rational_text.h"
#include "platform/fit_label.h"
#include "platform/number_text.h"
#include "sentences/step_explanation.h"
#include "support/cycling_problems.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace {

class RunExplanationTest : public FormTest {
 protected:
  void TearDown() override {
    SetDecimalSeparator(QStringLiteral("."));
    FormTest::TearDown();
  }

  std::string Said() const { return Form->Hint->text().toStdString(); }

  // The ticks in turn, each followed by the sentence expected after it.
  void ExpectSaidOfTicks(const std::vector<const char*>& Sentences) {
    for (const char* Expected : Sentences) {
      NextTick();
      EXPECT_EQ(Said(), Expected);
    }
  }

  // What the fractions view does when it is switched: the grids shown again.
  // Through the menu item, as the student switches.
  void ShowInFractions(bool Fractions) {
    if (Form->ActFractions->isChecked() != Fractions) {
      Form->ActFractions->trigger();
    }
  }
  // The separator of another locale, the window told as a locale change tells it.
  void UseSeparator(const QString& Separator) {
    SetDecimalSeparator(Separator);
    Form->ShowNumbersAgain();
  }
};

// The worked examples: the typical problem to its optimum, x1 <= 1 added, one
// full-tableau step to the new optimum. The numbers are those the grids show.
TEST_F(RunExplanationTest, EachTickOfTheWorkedExamplesSaysWhatItDidAndWhy) {
  EnterTypicalProblem();
  Click(Form->Step);
  ExpectSaidOfTicks({
      "Шаг 1: из базиса выводится x4 (строка 2: -6 < 0 — наименьшая правая часть); вводится x1 "
      "— наименьшее из 2 отношений оценки к |элементу строки|: 0.333333333333333; ведущий "
      "элемент -3.",
      "Шаг 2: из базиса выводится x3 (строка 1: -2 < 0 — наименьшая правая часть); вводится x2 "
      "— наименьшее из 2 отношений оценки к |элементу строки|: 0.4; ведущий элемент "
      "-1.66666666666667.",
      "Оптимум: все правые части неотрицательны. x1 = 1.6; x2 = 1.2; Z = 2.8. Проверка: "
      "ограничения выполнены (1: 4 ≥ 4; 2: 6 ≥ 6), x ≥ 0, оценки неотрицательны, c·x = 2.8 = Z.",
  });
  AddConstraint({"1", ""}, "1");
  EXPECT_EQ(Said(),
            "Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: -0.2·x3 + "
            "0.4·x4 + x5 = -0.6; x5 = -0.6 < 0 — текущее решение его нарушает.");
  Click(Form->Step);
  EXPECT_EQ(Said(), "") << "a press starts with an empty status line";
  ExpectSaidOfTicks({
      "Шаг 3: из базиса выводится x5 (строка 3: -0.6 < 0 — наименьшая правая часть); вводится "
      "x3 — единственный кандидат, отношение 2; ведущий элемент -0.2 (после шага в его клетке "
      "1).",
      "Оптимум: все правые части неотрицательны. x1 = 1; x2 = 3; Z = 4. Проверка: ограничения "
      "выполнены (1: 7 ≥ 4; 2: 6 ≥ 6; 3: 1 ≤ 1), x ≥ 0, оценки неотрицательны, c·x = 4 = Z. "
      "Все x целые — оптимум целочисленный.",
  });
}

// x1 + x2 <= 1 and x1 + x2 >= 2: the reason stays in the status line while
// the box is up and after the reset that follows it.
TEST_F(RunExplanationTest, NoFeasibleSolutionIsExplainedBeforeTheBoxAndAfterTheReset) {
  EnterRow({"1", "1"}, "1", false);
  EnterRow({"1", "1"}, "2", true);
  EnterCosts({"1", "1"});
  const std::string Reason =
      "Шаг 2 не выполнен: из базиса должна выйти x3 (строка 1: -1 < 0 — наименьшая правая часть), "
      "но войти некому: все коэффициенты строки при небазисных переменных неотрицательны (x4: 1; "
      "x2: 0), поэтому x3 ≤ -1 < 0 при любых x ≥ 0 — допустимого базисного решения нет.";
  std::string SaidWithTheBox;
  SetBoxHook([&](BoxKind, const QString&, const QString&) { SaidWithTheBox = Said(); });
  Click(Form->Step);
  FireTick();
  EXPECT_EQ(Said(),
            "Шаг 1: из базиса выводится x4 (строка 2: -2 < 0 — наименьшая правая часть); вводится "
            "x1 — наименьшее из 2 отношений оценки к |элементу строки|: 1, из равных — с меньшим "
            "номером; ведущий элемент -1.");
  NextTick();
  EXPECT_EQ(SaidWithTheBox, Reason);
  ASSERT_EQ(Problem.ConCount, 0) << "the problem was reset";
  // After the reset the line says what the reset did, and what undoes it.
  const std::string Reset =
      Reason + " Задача стёрта: «Назад» вернёт её, а новую можно вводить сразу.";
  EXPECT_EQ(Said(), Reset);
  // Still the run's sentence: a change of view says it again in fractions.
  ShowInFractions(true);
  EXPECT_EQ(Said(), Reset);
  UseSeparator(QStringLiteral(","));
  EXPECT_EQ(Said(), Reset) << "no number in it has a separator";
}

// Beale's example cycles under the ordinary choice. Each tick says the
// sentence of the step the window took, beside an exact run of its own.
TEST_F(RunExplanationTest, TheStepsOfTheRuleAgainstCyclingSayWhy) {
  EnterProblem(*Form, Beale());
  Click(Form->Step);
  TExactRun Beside = Loaded(Beale());
  int AntiCycling = 0;
  for (int Tick = 1; Tick < 100; ++Tick) {
    SCOPED_TRACE("tick " + std::to_string(Tick));
    const TStepRecord Record = Beside.PlanStep();
    NextTick();
    EXPECT_EQ(Form->Hint->text(), ExplainStep(Record, Beside, Form->NumberView()));
    if (Record.Rule == TChoiceRule::AntiCycling) {
      ++AntiCycling;
      EXPECT_NE(Said().find("правило против зацикливания"), std::string::npos) << Said();
    }
    if (Record.Outcome != TStepOutcome::Pivot) {
      break;
    }
    Beside.CarryOut(Record);
  }
  EXPECT_GT(AntiCycling, 0);
  EXPECT_EQ(Said().rfind("Оптимум: ", 0), 0u) << Said();
  EXPECT_NE(Said().find("Проверка: ограничения выполнены"), std::string::npos) << Said();
}

// A change of view says the sentence again in the new view, from the run log;
// a refusal or a message that replaced it since is left alone.
TEST_F(RunExplanationTest, TheSentenceFollowsTheViewOfNumbers) {
  EnterTypicalProblem();
  Click(Form->Step);
  FireTick();
  ShowInFractions(true);
  EXPECT_EQ(Said(),
            "Шаг 1: из базиса выводится x4 (строка 2: -6 < 0 — наименьшая правая часть); вводится "
            "x1 — наименьшее из 2 отношений оценки к |элементу строки|: 1/3; ведущий элемент -3.");
  NextTick();
  EXPECT_EQ(Said(),
            "Шаг 2: из базиса выводится x3 (строка 1: -2 < 0 — наименьшая правая часть); вводится "
            "x2 — наименьшее из 2 отношений оценки к |элементу строки|: 2/5; ведущий элемент "
            "-5/3.");
  ShowInFractions(false);
  UseSeparator(QStringLiteral(","));
  EXPECT_EQ(Said(),
            "Шаг 2: из базиса выводится x3 (строка 1: -2 < 0 — наименьшая правая часть); вводится "
            "x2 — наименьшее из 2 отношений оценки к |элементу строки|: 0,4; ведущий элемент "
            "-1,66666666666667.");
  NextTick();
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  ShowInFractions(true);
  EXPECT_EQ(Said(),
            "Оптимум: все правые части неотрицательны. x1 = 8/5; x2 = 6/5; Z = 14/5. Проверка: "
            "ограничения выполнены (1: 4 ≥ 4; 2: 6 ≥ 6), x ≥ 0, оценки неотрицательны, c·x = 14/5 "
            "= Z.");

  // The added constraint, and then a message of the window, which keeps its own words.
  AddConstraint({"1", ""}, "1");
  ShowInFractions(false);
  UseSeparator(QStringLiteral("."));
  EXPECT_EQ(Said(),
            "Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: -0.2·x3 + "
            "0.4·x4 + x5 = -0.6; x5 = -0.6 < 0 — текущее решение его нарушает.");
  TypeIntoCell(Form->TableGB, 2, 0, "7");
  const std::string Locked = Said();
  ASSERT_NE(Locked.find("принадлежит программе"), std::string::npos) << Locked;
  ShowInFractions(true);
  EXPECT_EQ(Said(), Locked);
}

// The longest sentences of real runs keep to the status line's three lines at
// the design's text height, at every zoom: the steps of the cycling examples
// (the rule against cycling says most), in both views.
TEST_F(RunExplanationTest, TheSentencesOfRealRunsFitTheStatusLine) {
  std::vector<QString> Sentences;
  for (const TExactProblem& Cycling : {Beale(), Chvatal(), Kuhn()}) {
    for (TNumberView View : {TNumberView::Decimals, TNumberView::Fractions}) {
      TExactRun Run = Loaded(Cycling);
      for (;;) {
        const TStepRecord Record = Run.PlanStep();
        Sentences.push_back(ExplainStep(Record, Run, View));
        if (Record.Outcome != TStepOutcome::Pivot) {
          break;
        }
        Run.CarryOut(Record);
      }
    }
  }
  auto* Hint = qobject_cast<TFitLabel*>(Form->Hint);
  ASSERT_NE(Hint, nullptr);
  for (int Percent : {100, 150, 200}) {
    Form->SetZoom(Percent);
    for (const QString& Sentence : Sentences) {
      SCOPED_TRACE(Sentence.toStdString() + " at " + std::to_string(Percent));
      Hint->setText(Sentence);
      EXPECT_EQ(Hint->ShownFont().pixelSize(), Hint->font().pixelSize());
      EXPECT_LE(Hint->heightForWidth(Hint->width()), Hint->height());
    }
  }
}

}  // namespace
