// Gomory's fractional cut from the optimal exact tableau: cuts worked by hand,
// the choice of the row, the rows scaled to integer data, and on random
// problems that every proposal is a valid cut of the current basic solution.
#include "method/gomory_cut.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "sentences/gomory_explanation.h"
#include "support/decimal_view.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class GomoryCutTest : public DecimalViewTest {};

struct TFraction {
  int Variable;
  const char* Fraction;
  int Factor;
};

struct THandCase {
  const char* Name;
  TExactProblem Problem;
  int Row;
  int Basic;
  int RowFactor;
  const char* Rhs;
  const char* RhsFraction;
  std::vector<TFraction> Fractions;
  TExactRow Proposal;
  int Divisor;
};

// Each cut worked by hand. The slack of row k is x(n+k); a ">=" row g·x >= h
// has the slack g·x - h. Writing f(a) = a - floor(a):
TEST_F(GomoryCutTest, CutsWorkedByHand) {
  const THandCase Cases[] = {
      // Minimise x1 + x2, x1 + 2 x2 >= 4, 3 x1 + x2 >= 6. At the optimum
      // x1 = 8/5 - 1/5 x3 + 2/5 x4 and x2 = 6/5 + 3/5 x3 - 1/5 x4 (solve the
      // two rows for x1, x2), so row 2 reads x1 + 1/5 x3 - 2/5 x4 = 8/5 and
      // row 1 x2 - 3/5 x3 + 1/5 x4 = 6/5. f(8/5) = 3/5 > f(6/5) = 1/5: row 2.
      // f(1/5) = 1/5, f(-2/5) = 3/5: 1/5 x3 + 3/5 x4 >= 3/5, that is
      // x3 + 3 x4 >= 3; with x3 = x1 + 2 x2 - 4, x4 = 3 x1 + x2 - 6:
      // 10 x1 + 5 x2 >= 25, in "<=" form -2 x1 - x2 <= -5 (divided by 5).
      {"typical",
       TypicalProblem(),
       2,
       1,
       1,
       "8/5",
       "3/5",
       {{3, "1/5", 1}, {4, "3/5", 1}},
       Row({"-2", "-1"}, "<=", "-5"),
       1},
      // 2 x1 >= 3, 2 x2 >= 3: x1 = 3/2 + 1/2 x3 and x2 = 3/2 + 1/2 x4, both
      // fractions 1/2: the first row. f(-1/2) = 1/2: 1/2 x3 >= 1/2, x3 >= 1,
      // 2 x1 - 3 >= 1: -x1 <= -2.
      {"a tie takes the first row",
       Lp({"1", "1"}, {Row({"2", "0"}, ">=", "3"), Row({"0", "2"}, ">=", "3")}),
       1,
       1,
       1,
       "3/2",
       "1/2",
       {{3, "1/2", 1}},
       Row({"-1", "0"}, "<=", "-2"),
       1},
      // The typical problem with row 1 halved: 0.5 x1 + x2 >= 2 has L = 2, and
      // the integer slack is 2 x3 = x1 + 2 x2 - 4, the old x3: the same row in
      // integer terms and the same cut. The tableau itself shows 2/5 for x3.
      {"a row with a decimal is doubled",
       Lp({"1", "1"}, {Row({"0.5", "1"}, ">=", "2"), Row({"3", "1"}, ">=", "6")}),
       2,
       1,
       1,
       "8/5",
       "3/5",
       {{3, "1/5", 2}, {4, "3/5", 1}},
       Row({"-2", "-1"}, "<=", "-5"),
       1},
      // The typical problem and x1 + 3 x2 <= 10, slack basic:
      // x5 = 10 - x1 - 3 x2 = 24/5 - 8/5 x3 + 1/5 x4. f(24/5) = 4/5 beats 3/5.
      // f(8/5) = 3/5, f(-1/5) = 4/5: 3 x3 + 4 x4 >= 4, then
      // 3 (x1 + 2 x2 - 4) + 4 (3 x1 + x2 - 6) >= 4: 15 x1 + 10 x2 >= 40,
      // -3 x1 - 2 x2 <= -8.
      {"a basic slack's row",
       Lp({"1", "1"},
          {Row({"1", "2"}, ">=", "4"), Row({"3", "1"}, ">=", "6"), Row({"1", "3"}, "<=", "10")}),
       3,
       5,
       1,
       "24/5",
       "4/5",
       {{3, "3/5", 1}, {4, "4/5", 1}},
       Row({"-3", "-2"}, "<=", "-8"),
       1},
      // Minimise 2 x1 + 3 x2, 3 x1 + 2 x2 >= 5, x1 + 4 x2 >= 3: x1 = 7/5 +
      // 2/5 x3 - 1/5 x4, x2 = 2/5 - 1/10 x3 + 3/10 x4; both fractions 2/5, row 1.
      // f(-2/5) = 3/5, f(1/5) = 1/5: 3 x3 + x4 >= 2, 3 (3 x1 + 2 x2 - 5) +
      // (x1 + 4 x2 - 3) >= 2: 10 x1 + 10 x2 >= 20. Substituted in "<=" form
      // -2 x1 - 2 x2 <= -4, divided by 2.
      {"lowest terms",
       Lp({"2", "3"}, {Row({"3", "2"}, ">=", "5"), Row({"1", "4"}, ">=", "3")}),
       1,
       1,
       1,
       "7/5",
       "2/5",
       {{3, "3/5", 1}, {4, "1/5", 1}},
       Row({"-1", "-1"}, "<=", "-2"),
       2},
  };
  for (const THandCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TExactRun Run = Solved(Case.Problem);
    ASSERT_TRUE(HasFractionalValue(Run, {}));
    ASSERT_EQ(GomoryRow(Run), Case.Row);
    const TGomoryCut Cut = GomoryCut(Run, Case.Row);
    EXPECT_EQ(Cut.BasicVariable, Case.Basic);
    EXPECT_EQ(Cut.RowFactor, Case.RowFactor);
    EXPECT_EQ(Cut.Rhs, Q(Case.Rhs));
    EXPECT_EQ(Cut.RhsFraction, Q(Case.RhsFraction));
    ASSERT_EQ(Cut.FractionTerms.size(), Case.Fractions.size());
    for (std::size_t k = 0; k < Case.Fractions.size(); ++k) {
      EXPECT_EQ(Cut.FractionTerms[k].Variable, Case.Fractions[k].Variable);
      EXPECT_EQ(Cut.FractionTerms[k].Coefficient, Q(Case.Fractions[k].Fraction));
      EXPECT_EQ(Cut.FractionTerms[k].Factor, Case.Fractions[k].Factor);
    }
    EXPECT_EQ(Cut.Proposal.Coefficients, Case.Proposal.Coefficients);
    EXPECT_EQ(Cut.Proposal.Rhs, Case.Proposal.Rhs);
    EXPECT_FALSE(Cut.Proposal.GreaterEqual);
    EXPECT_EQ(Cut.Divisor, Case.Divisor);
  }
}

TEST_F(GomoryCutTest, TheDerivationSaysWhereTheCutComesFrom) {
  const TGomoryCut Cut = GomoryCut(Solved(TypicalProblem()), 2);
  EXPECT_EQ(CutDerivation(Cut, TNumberView::Fractions),
            QStringLiteral(
                "Сечение Гомори по строке 2 оптимальной таблицы: x1 + 1/5·x3 - 2/5·x4 = 8/5; "
                "дробная часть правой части 3/5 — наибольшая (из равных — первая строка). Все "
                "переменные целые, поэтому дробные части коэффициентов дают сечение 1/5·x3 + "
                "3/5·x4 ≥ 3/5. Подстановка x3 = x1 + 2·x2 - 4; x4 = 3·x1 + x2 - 6 даёт -2·x1 - "
                "x2 ≤ -5. Предложено ограничение -2·x1 - x2 ≤ -5."));
  EXPECT_EQ(CutHint(Cut, TNumberView::Decimals),
            QStringLiteral(
                "Сечение Гомори по строке 2: x1 = 1.6, дробная часть 0.6 — наибольшая; дробные "
                "части: x3 — 0.2; x4 — 0.6, сечение 0.2·x3 + 0.6·x4 ≥ 0.6. Подстановка x3 = x1 "
                "+ 2·x2 - 4; x4 = 3·x1 + x2 - 6 даёт -2·x1 - x2 ≤ -5. Оно записано через x1, x2 "
                "в дополнительное ограничение — нажмите «Добавить ограничение»."));

  const TGomoryCut Halved = GomoryCut(
      Solved(Lp({"1", "1"}, {Row({"0.5", "1"}, ">=", "2"), Row({"3", "1"}, ">=", "6")})), 2);
  const QString Scaled = QStringLiteral(
      "Ограничение 1 умножено на 2, чтобы данные стали целыми: тогда и дополнительные "
      "переменные целые; в строке они стоят как (множитель·x).");
  EXPECT_TRUE(CutHint(Halved, TNumberView::Fractions).contains(Scaled));
  EXPECT_TRUE(CutDerivation(Halved, TNumberView::Fractions)
                  .contains(QStringLiteral("(2·x3) = x1 + 2·x2 - 4")));

  const TGomoryCut Lowest = GomoryCut(
      Solved(Lp({"2", "3"}, {Row({"3", "2"}, ">=", "5"), Row({"1", "4"}, ">=", "3")})), 1);
  EXPECT_TRUE(
      CutDerivation(Lowest, TNumberView::Fractions)
          .endsWith(QStringLiteral("даёт -2·x1 - 2·x2 ≤ -4. Разделив на 2, получаем предложенное "
                                   "ограничение -x1 - x2 ≤ -2.")));
}

TEST_F(GomoryCutTest, FractionalPartsAndTheVariablesThatMustBeInteger) {
  const std::pair<const char*, const char*> Parts[] = {{"8/5", "3/5"}, {"-2/5", "3/5"}, {"3", "0"},
                                                       {"-3", "0"},    {"-7/2", "1/2"}, {"0", "0"}};
  for (const auto& [Value, Part] : Parts) {
    EXPECT_EQ(FractionalPart(Q(Value)), Q(Part)) << Value;
  }
  // x1 = 8/5 and x2 = 6/5 at the typical optimum.
  const TExactRun Run = Solved(TypicalProblem());
  const std::pair<std::vector<bool>, bool> Marks[] = {{{}, true},
                                                      {{true, true}, true},
                                                      {{true, false}, true},
                                                      {{false, true}, true},
                                                      {{false, false}, false}};
  for (const auto& [Integer, Fractional] : Marks) {
    EXPECT_EQ(HasFractionalValue(Run, Integer), Fractional) << Integer.size();
  }
  EXPECT_TRUE(MustBeInteger({}, 7));
  EXPECT_FALSE(MustBeInteger({true}, 2)) << "beyond the marks";

  // x1 + x2 >= 3, x1 - x2 <= 1: the optimum x = (0, 3) is integer, and so are the slacks.
  const TExactRun Integral =
      Solved(Lp({"1", "1"}, {Row({"1", "1"}, ">=", "3"), Row({"1", "-1"}, "<=", "1")}));
  EXPECT_FALSE(HasFractionalValue(Integral, {}));
  EXPECT_EQ(GomoryRow(Integral), 0);
}

// The integer points of the box 0..Size in every coordinate that meet the problem's rows.
std::vector<std::vector<TRational>> IntegerPoints(const TExactProblem& Problem, int Size) {
  const int n = Problem.VarCount();
  std::vector<std::vector<TRational>> Points;
  std::vector<int> X(static_cast<std::size_t>(n), 0);
  for (;;) {
    std::vector<TRational> Point(X.begin(), X.end());
    bool Feasible = true;
    for (const std::vector<TExactRow>* Rows : {&Problem.Rows, &Problem.Added}) {
      for (const TExactRow& Row : *Rows) {
        TRational Activity = 0;
        for (int j = 0; j < n; ++j) {
          Activity +=
              Row.Coefficients[static_cast<std::size_t>(j)] * Point[static_cast<std::size_t>(j)];
        }
        Feasible = Feasible && (Row.GreaterEqual ? Activity >= Row.Rhs : Activity <= Row.Rhs);
      }
    }
    if (Feasible) {
      Points.push_back(Point);
    }
    int j = 0;
    while (j < n && ++X[static_cast<std::size_t>(j)] > Size) {
      X[static_cast<std::size_t>(j++)] = 0;
    }
    if (j == n) {
      return Points;
    }
  }
}

TRational Activity(const TExactRow& Row, const std::vector<TRational>& X) {
  TRational Sum = 0;
  for (std::size_t j = 0; j < X.size(); ++j) {
    Sum += Row.Coefficients[j] * X[j];
  }
  return Sum;
}

// On random problems with integer and with two-decimal data, and after cuts
// were added: each proposal is integer in lowest terms, the basic solution
// breaks it, and no integer point of the problem does.
TEST_F(GomoryCutTest, EveryProposalCutsOffTheBasicSolutionAndNoIntegerPoint) {
  std::mt19937_64 Random(20260112);
  int Proposals = 0;
  int Scaled = 0;
  for (int Case = 0; Case < 60; ++Case) {
    SCOPED_TRACE(Case);
    const int n = 2 + Case % 3;
    const TDataKind Kind = Case % 2 == 0 ? TDataKind::Integer : TDataKind::TwoDecimal;
    TExactRun Run = Loaded(RandomFeasibleProblem(Random, n, n + Case % 3, Kind));
    for (int Cut = 0; Cut < 4 && SolveToEnd(Run) == TStepOutcome::Optimal; ++Cut) {
      const int Row = GomoryRow(Run);
      if (Row == 0) {
        break;
      }
      const TGomoryCut Proposed = GomoryCut(Run, Row);
      const TExactRow& P = Proposed.Proposal;
      mpz_class Divisor = P.Rhs.get_num();
      for (const TRational& a : P.Coefficients) {
        ASSERT_EQ(a.get_den(), 1);
        mpz_gcd(Divisor.get_mpz_t(), Divisor.get_mpz_t(), a.get_num_mpz_t());
      }
      ASSERT_EQ(P.Rhs.get_den(), 1);
      EXPECT_EQ(Divisor, 1) << "lowest terms";
      const std::vector<TRational> Basic = BasicSolution(Run);
      EXPECT_GT(Activity(P, std::vector<TRational>(Basic.begin() + 1, Basic.begin() + 1 + n)),
                P.Rhs);
      for (const std::vector<TRational>& Point : IntegerPoints(Run.Problem(), 5)) {
        ASSERT_LE(Activity(P, Point), P.Rhs);
      }
      for (const TSlackRow& Slack : Proposed.SlackRows) {
        Scaled += Slack.Factor != 1 ? 1 : 0;
      }
      ++Proposals;
      Run.AddConstraint(P);
    }
  }
  EXPECT_GT(Proposals, 80);
  EXPECT_GT(Scaled, 10) << "two-decimal rows are scaled to integer data";
}

}  // namespace
