// The generator of variants: its random numbers are fixed in code, a variant
// is its number and settings alone (the same LP text byte for byte, alone or
// in any batch), settings out of their limits or that cannot be met end with
// a Russian message after a bounded search, and a search can be stopped.
#include "method/variant_random.h"
#include "method/variant_search.h"
#include "platform/errors.h"
#include "support/file_problems.h"
#include "support/variant_settings.h"
#include "variants/variant_batch.h"
#include "variants/variant_files.h"
#include "variants/variant_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Pins the generator at three depths: raw random numbers, single variants from FoundVariant or
// FindVariant, and batches from MakeVariants. Expected values are literals, or come from replaying
// the answer key through TExactRun. The failure tests keep two callers apart: MakeVariants throws
// EProgramError with a text for the user, while FindVariant throws std::invalid_argument for bad
// settings and hands back an empty Variant when stopped.
TVariantSettings Settings(int n, int m, int MinSteps, int MaxSteps, int Denominator) {
  return VariantSettings(n, m, MinSteps, MaxSteps, Denominator);
}

TVariantSettings Decimal(TVariantSettings S, int Low, int High) {
  return WithNumbers(S, TVariantNumbers::OneDecimal, Low, High);
}

// The line of the row r1 in the variant's LP file.
QByteArray FirstRow(const QByteArray& Text) {
  // The colon is part of the prefix, so a row named r10 does not match. A text without the row
  // gives an empty array, which equals none of the expected rows and so fails the comparison.
  for (const QByteArray& Line : Text.split('\n')) {
    if (Line.startsWith(" r1:")) {
      return Line;
    }
  }
  return {};
}

TEST(VariantRandom, TheNumbersAreFixedInCode) {
  // SplitMix64 from seed 0 (its published first outputs), then integers in ranges.
  TVariantRandom Random(0);
  EXPECT_EQ(Random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(Random.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(Random.Next(), 0x06C45D188009454Fu);
  TVariantRandom Ranges(2026);
  std::vector<long long> Drawn;
  for (int k = 0; k < 8; ++k) {
    // Pins how a raw number is mapped into a range. Another mapping could still pass the coverage
    // test below and yet change the variants drawn from the same seed.
    Drawn.push_back(Ranges.Between(-3, 9));
  }
  EXPECT_EQ(Drawn, (std::vector<long long>{-2, -1, 2, -2, -1, 7, -2, -3}));
}

TEST(VariantRandom, IntegersInARangeCoverItAndStayInIt) {
  TVariantRandom Random(7);
  std::set<long long> Seen;
  // The seed is fixed, so the outcome is the same on every run. 2000 draws over seven values leave
  // ample room for each value to turn up.
  for (int k = 0; k < 2000; ++k) {
    const long long Value = Random.Between(-2, 4);
    ASSERT_GE(Value, -2);
    ASSERT_LE(Value, 4);
    Seen.insert(Value);
  }
  // Both ends are included: 4 - (-2) + 1 = 7 values.
  EXPECT_EQ(Seen.size(), 7u);
  EXPECT_EQ(Random.Between(5, 5), 5);
}

// A change of the generator changes these rows.
struct TFixedVariant {
  const char* Name;
  TVariantSettings Settings;
  int Number;
  // Compared as a whole line, leading space included. A variable absent from the row, such as x3
  // in the 5 x 5 case, is pinned as well.
  const char* FirstRow;
};

// Filled during static initialization, before main runs, so the helpers called here must not rely
// on objects of other source files that are set up the same way.
const TFixedVariant FixedVariants[] = {
    {"2 x 2", Settings(2, 2, 1, 2, 10), 1, " r1: + 6 x1 + 4 x2 <= 6"},
    {"3 x 4", Settings(3, 4, 2, 3, 10), 7, " r1: + 3 x1 + 3 x2 + 5 x3 >= 6"},
    {"5 x 5", Settings(5, 5, 2, 4, 10), 30, " r1: + 4 x1 + 9 x2 + 4 x4 + 6 x5 >= 1"},
    {"8 x 10", Settings(8, 10, 2, 4, 10), 2,
     " r1: + 9 x1 + 6 x2 + 3 x3 + 4 x4 + 3 x5 + 6 x6 + 1 x7 + 1 x8 >= 3"},
    {"one decimal place", Decimal(Settings(3, 3, 2, 3, 10), 0, 5), 12, " r1: + 2.5 x1 + 2 x2 >= 5"},
    {"with an added row", WithAdded(Settings(3, 4, 2, 3, 10)), 5, " r1: + 2 x1 + 4 x2 <= 1"},
    {"integer answer", WithCuts(Settings(3, 4, 2, 3, 10), 3), 9, " r1: + 8 x1 + 4 x2 + 8 x3 >= 9"},
};

TEST(VariantGenerator, TheSameNumberAndSettingsGiveTheSameFileByteForByte) {
  for (const TFixedVariant& Case : FixedVariants) {
    SCOPED_TRACE(Case.Name);
    const QByteArray Text = VariantFileText(FoundVariant(Case.Settings, Case.Number));
    EXPECT_EQ(FirstRow(Text), QByteArray(Case.FirstRow));
    // The search is run a second time instead of reusing the first result, so state left behind by
    // an earlier search would show.
    EXPECT_EQ(VariantFileText(FoundVariant(Case.Settings, Case.Number)), Text);
    // The same variant in a batch that starts elsewhere.
    const std::optional<std::vector<TVariant>> Batch =
        MakeVariants(Case.Settings, Case.Number - 1 > 0 ? Case.Number - 1 : Case.Number, 2);
    ASSERT_TRUE(Batch.has_value());
    // The batch of two starts one number early where it can. For number 7 it holds 6 and 7, and
    // the variant is at the back; number 1 has no predecessor, so the batch holds 1 and 2 and the
    // variant is at the front.
    const TVariant& InBatch = Batch->front().Number == Case.Number ? Batch->front() : Batch->back();
    EXPECT_EQ(VariantFileText(InBatch), Text);
  }
}

TEST(VariantGenerator, OtherNumbersAndOtherSettingsGiveOtherProblems) {
  const TVariantSettings S = Settings(3, 4, 2, 3, 10);
  std::set<QByteArray> Texts;
  for (int Number = 1; Number <= 30; ++Number) {
    Texts.insert(VariantFileText(FoundVariant(S, Number)));
  }
  // The set drops equal texts, so a size of 30 means that no two of the files are the same.
  EXPECT_EQ(Texts.size(), 30u);
  TVariantSettings Wider = S;
  Wider.MaxDenominator = 12;
  EXPECT_NE(VariantSeed(Wider, 1), VariantSeed(S, 1));
  // The number of cuts shapes only an integer answer.
  TVariantSettings Cuts = S;
  Cuts.MaxCuts = 5;
  EXPECT_EQ(VariantSeed(Cuts, 1), VariantSeed(S, 1));
}

TEST(VariantGenerator, TheKeyIsTheRunOfTheVariantsOwnProblem) {
  // Both an added row and an integer answer are asked for, so that the key has all its parts:
  // First, Second and Cuts.
  const TVariant V = FoundVariant(WithCuts(WithAdded(Settings(3, 4, 2, 3, 10)), 3), 4);
  TExactRun Run;
  TExactProblem Entered = V.Problem;
  // The first part of the key solves the problem without its added row. That row joins only after
  // the first optimum is reached.
  Entered.Added.clear();
  Run.Load(Entered);
  for (const TVariantStep& Step : V.First.Steps) {
    // The plan has to be compared before CarryOut, which changes the tableau the plan was made
    // from.
    EXPECT_EQ(Run.PlanStep().PivotRow, Step.Record.PivotRow);
    Run.CarryOut(Run.TakePlan());
    // The corner of the tableau holds Z with the opposite sign. Step.Z is the value after the
    // pivot, so it is read once the step is carried out.
    EXPECT_EQ(-Run.Tableau().Value(0, 0), Step.Z);
  }
  // The key must end exactly where the run does: a key that is one step short would still find a
  // pivot planned here.
  EXPECT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
  EXPECT_EQ(-Run.Tableau().Value(0, 0), V.First.Z);
  ASSERT_TRUE(V.Second.has_value());
  // The row is added to the tableau of the first optimum, not to a fresh run, because the steps of
  // the second part continue from there.
  Run.AddConstraint(V.Problem.Added.front());
  for (const TVariantStep& Step : V.Second->Steps) {
    EXPECT_EQ(Run.PlanStep().EnteringVariable, Step.Record.EnteringVariable);
    Run.CarryOut(Run.TakePlan());
  }
  ASSERT_FALSE(V.Cuts.empty());
  // GomoryRow reads the run as it stands, so this check is valid only after the loop above has
  // brought the run to the second optimum.
  EXPECT_EQ(GomoryRow(Run), V.Cuts.front().Cut.Row) << "the cut the button proposes";
  EXPECT_EQ(GomoryCut(Run, GomoryRow(Run)).Proposal, V.Cuts.front().Cut.Proposal);
}

struct TUnmetCase {
  const char* Name;
  TVariantSettings Settings;
  const char* Reason;
};

TEST(VariantGenerator, SettingsThatCannotBeMetEndWithARussianMessageAfterABoundedSearch) {
  // Eight steps on two variables stay in no denominator of 2; the window's
  // test has another reason (an integer answer with integer tableaux).
  const TUnmetCase Cases[] = {
      {"8 steps, 2 variables, denominator 2", Settings(2, 2, 8, 8, 2),
       "в таблицах появлялись дроби со знаменателем больше 2"},
  };
  for (const TUnmetCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    try {
      // Thirty variants are asked for, but the first one that cannot be made ends the batch, which
      // is why the message names variant 1.
      MakeVariants(Case.Settings, 1, 30);
      ADD_FAILURE() << "no error";
    } catch (const EProgramError& Error) {
      // The count comes from MaxVariantAttempts, so the expected text follows a change of the
      // limit.
      EXPECT_TRUE(
          Error.Message().startsWith(QStringLiteral("Вариант 1 с такими настройками составить не "
                                                    "удалось: из %1 случайных задач ни одна не "
                                                    "подошла, чаще всего потому, что ")
                                         .arg(MaxVariantAttempts)))
          << Error.Message().toStdString();
      EXPECT_TRUE(Error.Message().contains(QString::fromUtf8(Case.Reason)))
          << Error.Message().toStdString();
      EXPECT_TRUE(Error.Message().contains(QStringLiteral("Измените настройки")));
    }
  }
}

TEST(VariantGenerator, SettingsOutOfTheirLimitsAreRefusedBeforeAnySearch) {
  struct TFaultCase {
    TVariantSettings Settings;
    TSettingsFault Fault;
    const char* Message;
  };
  // Each case breaks one limit and keeps the others, so the result does not hang on the order of
  // the checks: 3 rows for 4 variables, steps from 3 down to 2, a range 5-5 without width.
  const TFaultCase Cases[] = {
      {Settings(9, 10, 2, 3, 10), TSettingsFault::Vars, "Число переменных должно быть от 2 до 8."},
      {Settings(4, 3, 2, 3, 10), TSettingsFault::Rows,
       "Число ограничений должно быть не меньше числа переменных (4) и не больше 10."},
      {Settings(3, 4, 3, 2, 10), TSettingsFault::Steps,
       "Число шагов до оптимума задаётся диапазоном от 1 до 12, например 2-4."},
      {Decimal(Settings(3, 4, 2, 3, 10), 5, 5), TSettingsFault::Range,
       "Числа данных задаются диапазоном целых от -99 до 99, например 0-9; верхняя граница больше "
       "нижней и не меньше 1."},
      {Settings(3, 4, 2, 3, 0), TSettingsFault::Denominator,
       "Наибольший знаменатель должен быть от 1 до 1000."},
      {WithCuts(Settings(3, 4, 2, 3, 10), 0), TSettingsFault::Cuts,
       "Число сечений Гомори должно быть от 1 до 10."},
  };
  for (const TFaultCase& Case : Cases) {
    SCOPED_TRACE(Case.Message);
    EXPECT_EQ(SettingsFault(Case.Settings), Case.Fault);
    try {
      MakeVariants(Case.Settings, 1, 1);
      ADD_FAILURE() << "no error";
    } catch (const EProgramError& Error) {
      EXPECT_EQ(Error.Message(), QString::fromUtf8(Case.Message));
    }
    EXPECT_THROW(FindVariant(Case.Settings, 1), std::invalid_argument);
  }
  // The default settings have no fault, so the two refusals below can come only from the count and
  // the numbers: 61 is one above the limit of 60, and the other batch would run up to 99990 + 30 -
  // 1 = 100019.
  EXPECT_EQ(SettingsFault(TVariantSettings()), TSettingsFault::None);
  EXPECT_THROW(MakeVariants(TVariantSettings(), 1, 61), EProgramError);
  EXPECT_THROW(MakeVariants(TVariantSettings(), 99990, 30), EProgramError);
}

TEST(VariantGenerator, AnyAnswerOfProgressStopsTheWork) {
  const TVariantSettings Unmet = Settings(2, 2, 8, 8, 2);
  int Asked = 0;
  // True means go on. The first four calls return true and the fifth false; settings that cannot
  // be met keep the search from ending earlier with a find.
  const TVariantSearch Search = FindVariant(Unmet, 1, [&] { return ++Asked < 5; });
  EXPECT_TRUE(Search.Stopped);
  EXPECT_FALSE(Search.Variant.has_value());
  // Also checks that progress is asked often: five calls must fit into less than a tenth of the
  // allowed attempts.
  EXPECT_LT(Search.Attempts, MaxVariantAttempts / 10);

  std::vector<int> Told;
  const TVariantSettings S = Settings(3, 4, 2, 3, 10);
  // A stopped batch gives back nothing, even though two variants were already done.
  EXPECT_FALSE(MakeVariants(S, 1, 5, [&](int Done) {
                 Told.push_back(Done);
                 return Done < 2;
               }).has_value());
  // The refusal was given at 2, so a later entry would mean that work went on after it.
  EXPECT_EQ(Told.back(), 2);
  Told.clear();
  const std::optional<std::vector<TVariant>> All = MakeVariants(S, 4, 3, [&](int Done) {
    Told.push_back(Done);
    return true;
  });
  ASSERT_TRUE(All.has_value());
  ASSERT_EQ(All->size(), 3u);
  EXPECT_EQ(All->front().Number, 4);
  EXPECT_EQ(All->back().Number, 6);
  // Progress is told once before the first variant is done, as 0, and last with the full count.
  EXPECT_EQ(Told.front(), 0);
  EXPECT_EQ(Told.back(), 3);
}

}  // namespace
