// The problem in algebraic form, as the picture's legend, the journal and the
// report write it: zero terms left out, unit coefficients bare, the numbers
// in the view asked for.
#include "method/problem_text.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "support/decimal_view.h"
#include "support/exact_problems.h"

#include <gtest/gtest.h>

namespace {

class ProblemTextTest : public DecimalViewTest {};

struct TLinearCase {
  std::vector<TRational> Coefficients;
  const char* Expected;
};

TEST_F(ProblemTextTest, LinearTerms) {
  const TLinearCase Cases[] = {
      {{1, 2}, "x1 + 2·x2"},
      {{-1, Q("-1/2")}, "-x1 - 0.5·x2"},
      {{0, 3}, "3·x2"},
      {{0, 0}, "0"},
      {{0, -1, 0, Q("1/3")}, "-x2 + 0.333333333333333·x4"},
      {{Q("1E-20"), 1}, "1E-20·x1 + x2"},
  };
  for (const TLinearCase& Case : Cases) {
    EXPECT_EQ(LinearText(Case.Coefficients, TNumberView::Decimals),
              QString::fromUtf8(Case.Expected))
        << Case.Expected;
  }
}

TEST_F(ProblemTextTest, RowsAndTheObjectiveInBothViews) {
  EXPECT_EQ(ConstraintText(Row({"1", "2"}, ">=", "4"), TNumberView::Decimals),
            QStringLiteral("x1 + 2·x2 ≥ 4"));
  EXPECT_EQ(ConstraintText(Row({"3", "-1"}, "<=", "-1/4"), TNumberView::Decimals),
            QStringLiteral("3·x1 - x2 ≤ -0.25"));
  EXPECT_EQ(ObjectiveText(Values({"1", "1"}), TNumberView::Decimals),
            QStringLiteral("Z = x1 + x2 → min"));
  // Read while the separator is still ".".
  const TExactRow Decimals = Row({"1.5", "0"}, "<=", "2.25");
  const TExactRow Fractions = Row({"1.5", "2/3"}, ">=", "0.1");
  const std::vector<TRational> Costs = Values({"2/3", "1"});
  SetDecimalSeparator(QStringLiteral(","));
  EXPECT_EQ(ConstraintText(Decimals, TNumberView::Decimals), QStringLiteral("1,5·x1 ≤ 2,25"));
  EXPECT_EQ(ConstraintText(Fractions, TNumberView::Fractions),
            QStringLiteral("3/2·x1 + 2/3·x2 ≥ 1/10"));
  EXPECT_EQ(ObjectiveText(Costs, TNumberView::Fractions), QStringLiteral("Z = 2/3·x1 + x2 → min"));
}

}  // namespace
