// A student's own step checked against the step the method plans: every
// kind of wrong choice with the sentence that names it, in both kinds of
// step and under the anti-cycling rule; the rule for typed values; and the
// values a step gives, against the pivot itself.
#include "method/student_check.h"
#include "platform/number_text.h"
#include "sentences/student_sentences.h"
#include "support/cycling_problems.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace {

// The typical problem after an added x1 <= 1 at its optimum: the next step is
// a full-tableau step on the added row 3 (x3 enters, ratio 2, x4 is no candidate).
TExactRun TypicalWithAddedRow() {
  TExactRun Run = Loaded(TypicalProblem());
  // The row must come after the solve: the optimum is x1 = 1.6, x2 = 1.2, so x1 <= 1 cuts it off
  // by 0.6, and the new row starts with a negative right-hand side that calls for another step.
  SolveToEnd(Run);
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  return Run;
}

// The first step of Beale's example that the anti-cycling rule makes with a
// row the ordinary rule would not take: the run stands before it.
std::optional<TExactRun> BeforeAntiCyclingRow() {
  TExactRun Run = Loaded(Beale());
  // The cap keeps the search finite. Running out of steps, like an outcome that is not a pivot,
  // gives nullopt, which the caller reports as a failed assertion.
  for (int Step = 0; Step < 50; ++Step) {
    const TStepRecord& Planned = Run.PlanStep();
    if (Planned.Outcome != TStepOutcome::Pivot) {
      return std::nullopt;
    }
    if (Planned.Rule == TChoiceRule::AntiCycling) {
      const TExactTableau& T = Run.Tableau();
      for (int i = 1; i <= T.ConCount(); ++i) {
        // The ordinary rule takes the row with the smallest right-hand side, so a row strictly
        // below the planned one shows that the two rules disagree here. An equal right-hand side
        // does not count.
        if (i != Planned.PivotRow && T.Value(i, 0) < Planned.PivotRhs) {
          return Run;
        }
      }
    }
    // CarryOut changes the run, so it is handed a copy of the record and not the reference that
    // PlanStep gave.
    Run.CarryOut(TStepRecord(Planned));
  }
  return std::nullopt;
}

// One claim of a student about a run. The case holds its run by value, so cases built from the
// same run do not share state. Row matters for a claim about a row; the claims about an outcome
// pass 0.
struct TDecisionCase {
  const char* Name;
  TExactRun Run;
  TDecisionClaim Claim;
  int Row;
  TChoiceVerdict Verdict;
  const char* Sentence;  // with the point separator, in decimals; empty: not compared
};

TEST(StudentCheckTest, DecisionsAreHeldToEveryRuleAndNamedWithTheirNumbers) {
  // The separator is a setting shared by the whole process, and the expected sentences below
  // contain numbers with the point, so it is set before any sentence is built.
  SetDecimalSeparator(QStringLiteral("."));
  TExactRun Optimal = Loaded(TypicalProblem());
  SolveToEnd(Optimal);
  TExactRun Infeasible =
      Loaded(Lp({"1", "1"}, {Row({"1", "1"}, "<=", "1"), Row({"1", "1"}, ">=", "3")}));
  // Row 2 (-3) leaves and x1 enters, its ratio 1 tying with that of x2. Adding row 2 to row 1
  // cancels x1 and x2 and leaves x3 + x4 = -2, which no nonnegative values satisfy. The assertion
  // after this step makes sure that the cases below start from that state.
  Infeasible.CarryOut(TStepRecord(Infeasible.PlanStep()));
  ASSERT_EQ(Infeasible.PlanStep().Outcome, TStepOutcome::NoFeasibleSolution);
  // Two rows with the same smallest right-hand side; a third that is positive.
  const TExactRun Tied =
      Loaded(Lp({"1", "1"}, {Row({"1", "0"}, "<=", "5"), Row({"1", "2"}, ">=", "4"),
                             Row({"3", "1"}, ">=", "4")}));
  const std::optional<TExactRun> Beale = BeforeAntiCyclingRow();
  ASSERT_TRUE(Beale) << "Beale's example has a step where the rule takes another row";
  // The plan is taken from the run inside the optional, which lives to the end of the test, so the
  // plan can be used again after the loop over the cases.
  const TStepRecord& BealePlan = Beale->PlanStep();
  int BealeOther = 0;
  // Finds a row the ordinary rule would prefer to the planned one; if there are several, the last
  // one stays. BeforeAntiCyclingRow stops just where such a row exists, so BealeOther does not
  // remain 0.
  for (int i = 1; i <= Beale->ConCount(); ++i) {
    if (i != BealePlan.PivotRow && Beale->Tableau().Value(i, 0) < BealePlan.PivotRhs) {
      BealeOther = i;
    }
  }

  // Right-hand sides are those of the stored rows, where a ">=" row is negated: the typical
  // problem starts with -4 and -6, and Tied with 5, -4, -4. Row 3 of Tied is thus as small as row
  // 2 and wrong merely because it comes later, while row 1 is wrong because it is not negative.
  const TDecisionCase Cases[] = {
      {"the right row", Loaded(TypicalProblem()), TDecisionClaim::Row, 2, TChoiceVerdict::Right,
       "Строка 2 — верно. Теперь выберите входящую переменную: щёлкните её столбец в C | П или "
       "G | B⁻¹."},
      {"a larger right-hand side", Loaded(TypicalProblem()), TDecisionClaim::Row, 1,
       TChoiceVerdict::RowNotSmallest,
       "Строка 1 не подходит: её правая часть -4, а в строке 2 меньше: -6."},
      {"an optimum too soon", Loaded(TypicalProblem()), TDecisionClaim::Optimum, 0,
       TChoiceVerdict::NotYetOptimum, "Ещё не оптимум: в строке 2 правая часть -6 < 0."},
      {"no feasible solution too soon", Loaded(TypicalProblem()),
       TDecisionClaim::NoFeasibleSolution, 0, TChoiceVerdict::FeasibleYet,
       "Допустимое решение ещё может быть: в ведущей строке 2 у x1 отрицательный коэффициент "
       "-3, и эта переменная может войти в базис."},
      {"the second of equal rows", Tied, TDecisionClaim::Row, 3, TChoiceVerdict::RowNotFirst,
       "Строка 3 не подходит: её правая часть -4 такая же, как в строке 2, а из равных "
       "выводится первая."},
      {"a positive right-hand side", Tied, TDecisionClaim::Row, 1, TChoiceVerdict::RowNotNegative,
       "Строка 1 не подходит: её правая часть 5 ≥ 0, а выводится строка с отрицательной правой "
       "частью."},
      {"the optimum", Optimal, TDecisionClaim::Optimum, 0, TChoiceVerdict::Right,
       "Верно: все правые части неотрицательны — это оптимум. Нажмите «Далее»."},
      {"a row at the optimum", Optimal, TDecisionClaim::Row, 1, TChoiceVerdict::AlreadyOptimum,
       "Строку выбирать не нужно: все правые части неотрицательны — это оптимум."},
      {"no feasible solution at the optimum", Optimal, TDecisionClaim::NoFeasibleSolution, 0,
       TChoiceVerdict::AlreadyOptimum,
       "Допустимое решение есть: все правые части неотрицательны — это оптимум."},
      {"no feasible solution", Infeasible, TDecisionClaim::NoFeasibleSolution, 0,
       TChoiceVerdict::Right,
       "Верно: в строке 1 нет отрицательных коэффициентов при небазисных переменных, а её "
       "правая часть -2 < 0 — допустимого решения нет. Нажмите «Далее»."},
      {"an optimum where none is", Infeasible, TDecisionClaim::Optimum, 0,
       TChoiceVerdict::NotYetOptimum, "Ещё не оптимум: в строке 1 правая часть -2 < 0."},
      {"the row the anti-cycling rule does not take", *Beale, TDecisionClaim::Row, BealeOther,
       TChoiceVerdict::RowNotByAntiCycling, ""},
      {"the row the anti-cycling rule takes", *Beale, TDecisionClaim::Row, BealePlan.PivotRow,
       TChoiceVerdict::Right, ""},
      {"a row of the full tableau", TypicalWithAddedRow(), TDecisionClaim::Row, 3,
       TChoiceVerdict::Right, ""},
      {"a nonnegative row of the full tableau", TypicalWithAddedRow(), TDecisionClaim::Row, 1,
       TChoiceVerdict::RowNotNegative, ""},
  };
  for (const TDecisionCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The case is const, so planning cannot move its run on: the claim is checked against the same
    // state that the plan describes.
    const TStepRecord& Planned = Case.Run.PlanStep();
    const TChoiceCheck Check = CheckDecision(Planned, Case.Run, Case.Claim, Case.Row);
    EXPECT_EQ(Check.Verdict, Case.Verdict);
    const QString Sentence = DecisionSentence(Check, Case.Claim, Planned, TNumberView::Decimals);
    EXPECT_FALSE(Sentence.isEmpty());
    // Tests the first character, so an empty expected text skips the comparison. The sentence must
    // still not be empty, which the line above has checked.
    if (*Case.Sentence) {
      EXPECT_EQ(Sentence, QString::fromUtf8(Case.Sentence));
    }
  }
  // Under the rule the sentence says why it is in force and which row it takes.
  const TChoiceCheck Check = CheckDecision(BealePlan, *Beale, TDecisionClaim::Row, BealeOther);
  const QString Said =
      DecisionSentence(Check, TDecisionClaim::Row, BealePlan, TNumberView::Decimals);
  EXPECT_TRUE(Said.contains(QStringLiteral("правило против зацикливания"))) << Said.toStdString();
  // The row and the variable are taken from the plan and not written out, because the step at
  // which Beale's run stands was found by search.
  EXPECT_TRUE(Said.contains(
      QStringLiteral("строка %1 (x%2)").arg(BealePlan.PivotRow).arg(BealePlan.LeavingVariable)))
      << Said.toStdString();
}

// One variable a student proposes to enter. As in the decision cases, an empty Sentence asks
// merely for some text, not for a particular one.
struct TEnteringCase {
  const char* Name;
  TExactRun Run;
  int Variable;
  TChoiceVerdict Verdict;
  const char* Sentence;
};

TEST(StudentCheckTest, EnteringVariablesAreHeldToTheRatioTestAndItsTies) {
  SetDecimalSeparator(QStringLiteral("."));
  // Row 1 (-2) leaves; x1 and x2 both have ratio 1, x3 a positive entry.
  const TExactRun Tie =
      Loaded(Lp({"1", "1", "1"}, {Row({"1", "1", "-1"}, ">=", "2"), Row({"1", "0", "0"}, "<=", "9"),
                                  Row({"0", "1", "0"}, "<=", "9")}));
  // In the typical problem row 2 leaves; x1 has the entry -3 and the reduced cost 1, hence the
  // ratio 1/3 against 1 for x2. The slacks x3 and x4 are basic in rows 1 and 2. The leaving x4 is
  // refused for the same reason as x3, since it is still in the basis when the step is planned.
  const TEnteringCase Cases[] = {
      {"the smallest ratio", Loaded(TypicalProblem()), 1, TChoiceVerdict::Right,
       "x1 — верно: её отношение 0.333333333333333 наименьшее. Нажмите «Далее», чтобы "
       "выполнить шаг."},
      {"a larger ratio", Loaded(TypicalProblem()), 2, TChoiceVerdict::RatioLarger,
       "x2 не подходит: её отношение 1 больше, чем у x1: 0.333333333333333."},
      {"a basic slack", Loaded(TypicalProblem()), 3, TChoiceVerdict::BasicVariable,
       "x3 не может войти: она базисная (строка 1), а входит небазисная."},
      {"the leaving variable", Loaded(TypicalProblem()), 4, TChoiceVerdict::BasicVariable, ""},
      {"a tie lost to the smaller number", Tie, 2, TChoiceVerdict::TieLost,
       "x2 не подходит: её отношение 1 такое же, как у x1, а из равных входит переменная с "
       "меньшим номером."},
      {"a positive entry", Tie, 3, TChoiceVerdict::EntryNotNegative,
       "x3 не может войти: её коэффициент в ведущей строке 1 равен 1, а входит переменная с "
       "отрицательным коэффициентом."},
      {"a slack of the full tableau", TypicalWithAddedRow(), 3, TChoiceVerdict::Right, ""},
      {"a positive entry of the full tableau", TypicalWithAddedRow(), 4,
       TChoiceVerdict::EntryNotNegative, ""},
  };
  for (const TEnteringCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TStepRecord& Planned = Case.Run.PlanStep();
    // An entering variable has a meaning only in a pivot step. If a case planned another outcome,
    // the assertion would end the whole test there, and the cases after it would not run.
    ASSERT_EQ(Planned.Outcome, TStepOutcome::Pivot);
    const TChoiceCheck Check = CheckEntering(Planned, Case.Run, Case.Variable);
    EXPECT_EQ(Check.Verdict, Case.Verdict);
    const QString Sentence = EnteringSentence(Check, false, TNumberView::Decimals);
    EXPECT_FALSE(Sentence.isEmpty());
    if (*Case.Sentence) {
      EXPECT_EQ(Sentence, QString::fromUtf8(Case.Sentence));
    }
  }
}

// In the full tableau equal ratios go to the first in NF: at the typical
// problem's optimum NF is (x4, x3), so x4 wins a tie against the smaller x3.
TEST(StudentCheckTest, TheFullTableauBreaksTiesByTheOrderOfNF) {
  // Counts the rows that really produce a tie. Without it the test would pass even if the loops
  // met none, since rows without a tie are skipped.
  int Seen = 0;
  for (int a1 = -2; a1 <= 2; ++a1) {
    for (int a2 = -2; a2 <= 2; ++a2) {
      TExactRun Run = Loaded(TypicalProblem());
      SolveToEnd(Run);
      // The expectations below rest on x4 standing before x3 in NF, so this is confirmed before a
      // row is added.
      ASSERT_EQ(Run.Tableau().NF(1), 4);
      const std::string A1 = std::to_string(a1);
      const std::string A2 = std::to_string(a2);
      // Below the optimum's value of the row, which the row then cuts off.
      const std::string Rhs = std::to_string(static_cast<int>(std::floor(1.6 * a1 + 1.2 * a2)) - 1);
      // With a1 = a2 = -1 the bound is floor(-2.8) - 1 = -4, that is x1 + x2 >= 4. The left side
      // is the cost itself, so at the optimum the row's entries for x3 and x4 are their reduced
      // costs negated, and both ratios are 1.
      Run.AddConstraint(Row({A1.c_str(), A2.c_str()}, "<=", Rhs.c_str()));
      const TStepRecord& Planned = Run.PlanStep();
      // Most choices of a1 and a2 give no tie and are passed over; a1 = a2 = 0 gives 0 <= -1,
      // which has no pivot at all. The count is tested before the two elements are read, and the
      // ratios are exact, so != needs no tolerance.
      if (Planned.Outcome != TStepOutcome::Pivot || Planned.Candidates.size() != 2 ||
          Planned.Candidates[0].Ratio != Planned.Candidates[1].Ratio) {
        continue;
      }
      ++Seen;
      EXPECT_EQ(Planned.EnteringVariable, 4) << "the first in NF";
      // x3 has the smaller number and would win under the tie rule of the other kind of step, so
      // TieLost here shows that the order of NF decides.
      const TChoiceCheck Check = CheckEntering(Planned, Run, 3);
      EXPECT_EQ(Check.Verdict, TChoiceVerdict::TieLost);
      EXPECT_TRUE(EnteringSentence(Check, false, TNumberView::Fractions)
                      .endsWith(QStringLiteral("а из равных входит первая в списке NF.")));
    }
  }
  EXPECT_GT(Seen, 0) << "a row with both slacks tied cuts the optimum off";
}

// Typed is what the student enters, written with the point; Exact is the true value as a fraction
// or an integer, read by Q.
struct TNumberCase {
  const char* Typed;
  const char* Exact;
  TNumberVerdict Verdict;
};

TEST(StudentCheckTest, TypedValuesAreRightExactlyOrRoundedAtThreeDigitsOrMore) {
  // An exact value is right however short it is: 0.5 for 1/2. Otherwise the text must be the
  // correct rounding to its own digits, with at least three significant ones: for 1/3, 0.333
  // passes, 0.33 is rounded correctly but too short, and 0.334 is wrong. Cutting off is not
  // rounding, so 0.666 fails for 2/3. Leading zeros do not count, which makes 0.000 too short for
  // 1/100000. A value that would be right but for its sign gets WrongSign.
  const TNumberCase Cases[] = {
      {"1/3", "1/3", TNumberVerdict::Right},
      {"2/6", "1/3", TNumberVerdict::Right},
      {"0.333", "1/3", TNumberVerdict::Right},
      {"0.3333", "1/3", TNumberVerdict::Right},
      {"0.333333333333333", "1/3", TNumberVerdict::Right},
      {"0.33", "1/3", TNumberVerdict::TooFewDigits},
      {"0.3", "1/3", TNumberVerdict::TooFewDigits},
      {"0.334", "1/3", TNumberVerdict::Wrong},
      {"0.3334", "1/3", TNumberVerdict::Wrong},
      {"0.667", "2/3", TNumberVerdict::Right},
      {"0.666", "2/3", TNumberVerdict::Wrong},
      {"-0.333", "1/3", TNumberVerdict::WrongSign},
      {"-1/3", "1/3", TNumberVerdict::WrongSign},
      {"0.5", "1/2", TNumberVerdict::Right},
      {"0", "0", TNumberVerdict::Right},
      {"-0", "0", TNumberVerdict::Right},
      {"0.000", "1/100000", TNumberVerdict::TooFewDigits},
      {"2", "2", TNumberVerdict::Right},
      {"2.00", "2", TNumberVerdict::Right},
      {"1235", "12345678/10000", TNumberVerdict::Right},
      {"1234", "12345678/10000", TNumberVerdict::Wrong},
      {"-1.67E-3", "-1/600", TNumberVerdict::Right},
      {"-1.7E-3", "-1/600", TNumberVerdict::TooFewDigits},
      {"1.67e-3", "-1/600", TNumberVerdict::WrongSign},
      {"abc", "1", TNumberVerdict::NotANumber},
      {"", "1", TNumberVerdict::NotANumber},
      {"1/0", "1", TNumberVerdict::NotANumber},
      // Exponents far beyond any tableau's value are compared as read, at once.
      {"0e99999999999", "0", TNumberVerdict::Right},
      {"0e99999999999999999999", "1/3", TNumberVerdict::Wrong},
      {"1e-99999999999", "1/3", TNumberVerdict::Wrong},
      {"1e-999999999", "0", TNumberVerdict::Right},
  };
  // The whole table runs under both separators, since the verdict must depend on the value and not
  // on how the fraction is marked off.
  for (const QString& Separator : {QStringLiteral("."), QStringLiteral(",")}) {
    SetDecimalSeparator(Separator);
    for (const TNumberCase& Case : Cases) {
      QString Typed = QString::fromUtf8(Case.Typed);
      // Only the typed text follows the separator. Texts without a point, such as 1/3, stay as
      // they are.
      Typed.replace(QLatin1Char('.'), Separator);
      SCOPED_TRACE(Typed.toStdString() + " for " + Case.Exact);
      EXPECT_EQ(CheckTypedNumber(Typed, Q(Case.Exact)), Case.Verdict);
    }
  }
  // Puts the point back, both for the check that follows and for later tests in the same process.
  SetDecimalSeparator(QStringLiteral("."));
  EXPECT_EQ(CheckTypedNumber(QStringLiteral("0,333"), Q("1/3")), TNumberVerdict::NotANumber)
      << "the comma is no separator under the point";
}

// The values a step gives, worked out cell by cell, are the tableau the pivot
// makes, in both kinds of step.
TEST(StudentCheckTest, TheStepsValuesAreThoseOfThePivot) {
  // The fixed seed gives the same sequence of problems in each run of the test, so a failure can
  // be repeated.
  std::mt19937_64 Random(23);
  int Checked = 0;
  for (int Trial = 0; Trial < 12; ++Trial) {
    TExactRun Run = Loaded(RandomFeasibleProblem(Random, 4, 6, TDataKind::TwoDecimal));
    bool Added = false;
    for (int Step = 0; Step < 40; ++Step) {
      const TStepRecord Planned = Run.PlanStep();
      // The first optimum is not the end of a trial: a row is added there, and the loop goes on
      // with steps in the full tableau. It has four coefficients, one for each variable of the
      // problem. Added lets this happen once, so a second optimum falls through to the break
      // below.
      if (Planned.Outcome == TStepOutcome::Optimal && !Added) {
        Run.AddConstraint(Row({"1", "1", "1", "1"}, "<=", "1"));
        Added = true;
        continue;
      }
      if (Planned.Outcome != TStepOutcome::Pivot) {
        break;
      }
      const TStepValues Values(Planned, Run);
      // The pivot is made on a copy, so Run stays in the state from which Values works out its
      // cells while the two are compared.
      TExactRun After = Run;
      After.CarryOut(Planned);
      const TExactTableau& T = After.Tableau();
      for (int i = 0; i <= T.ConCount(); ++i) {
        for (int j = 0; j <= T.VarCount() + T.ConCount(); ++j) {
          // A step does not give every cell, and those that Kept turns down are left out. Checked
          // counts the compared ones, so that the final expectation notices if Kept turned down
          // nearly everything.
          if (Values.Kept(i, j)) {
            // Both sides are exact rationals, so equality is demanded without a tolerance. Reduced
            // brings the worked-out entry to the form that the tableau's value is compared in.
            ASSERT_EQ(Values.Entry(i, j).Reduced(), T.Value(i, j)) << i << ", " << j;
            ++Checked;
          }
        }
      }
      for (int v = 1; v <= T.VarCount() + T.ConCount(); ++v) {
        // BasicRow gives 0 for a nonbasic variable, whose value is 0. Without this case the lookup
        // would read the objective row in place of a right-hand side.
        const int Row = T.BasicRow(v);
        ASSERT_EQ(Values.Solution(v).Reduced(), Row == 0 ? TRational(0) : T.Value(Row, 0))
            << "x" << v;
      }
      Run = After;
    }
    EXPECT_TRUE(Added) << "each run reaches its optimum and goes on with the full tableau";
  }
  EXPECT_GT(Checked, 1000);
}

}  // namespace
