// The window against an independent LP solver: random problems typed into the
// grids, run by the real buttons and ticks, and compared with GLPK.
#include "platform/number_text.h"
#include "support/form_fixture.h"
#include "support/glpk_oracle.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <random>

namespace {

class WindowDifferentialTest : public FormTest {
 protected:
  void Enter(const TLinearProgram& Lp) {
    Click(Form->ButRepeat);
    EnterProblem(*Form, Lp);
    ASSERT_EQ(Problem.VarCount, Lp.VarCount());
    ASSERT_EQ(Problem.ConCount, Lp.ConCount());
  }

  void AddConstraint(const TLinearProgram::TRow& Row) {
    if (Form->dop->isHidden()) {
      Click(Form->dopogr);
    }
    for (int j = 0; j < int(Row.Coefficients.size()); ++j) {
      Form->stringDop->SetCell(j, 0, FloatToText(Row.Coefficients[j]));
    }
    Form->b->SetCell(0, 0, FloatToText(Row.Rhs));
    Click(Form->dopogr);
  }

  // The result in the window agrees with GLPK on the same problem.
  void ExpectAgreement(const TLinearProgram& Lp, bool Optimal) {
    const TLpResult Oracle = SolveWithGlpk(Lp);
    ASSERT_EQ(Optimal, Oracle.Status == TLpStatus::Optimal);
    if (!Optimal) {
      return;
    }
    const double Z = TextToFloat(Form->Z->text());
    EXPECT_NEAR(Z, Oracle.Z, 1e-9 * std::max(1.0, std::abs(Oracle.Z)));
    std::vector<double> X;
    for (int j = 0; j < Lp.VarCount(); ++j) {
      X.push_back(TextToFloat(Form->TableBR->Cell(j, 0)));
      EXPECT_GE(X[j], -1e-9) << "x" << j + 1;
    }
    for (std::size_t i = 0; i < Lp.Rows.size(); ++i) {
      const TLinearProgram::TRow& Row = Lp.Rows[i];
      double Activity = 0.0;
      double Scale = 1.0 + std::abs(Row.Rhs);
      for (int j = 0; j < Lp.VarCount(); ++j) {
        Activity += Row.Coefficients[j] * X[j];
        Scale += std::abs(Row.Coefficients[j] * X[j]);
      }
      const double Excess = Row.GreaterEqual ? Row.Rhs - Activity : Activity - Row.Rhs;
      EXPECT_LE(Excess, 1e-9 * Scale) << "row " << i + 1;
    }
  }

  void SolveAndCompare(const TLinearProgram& Lp) {
    Enter(Lp);
    ExpectAgreement(Lp, RunToOutcome());
  }
};

struct SizeRange {
  int MinN, MaxN, ExtraRows, Count;
};

TEST_F(WindowDifferentialTest, RandomProblemsAgreeWithGlpk) {
  std::mt19937_64 Random(20261222);
  const SizeRange Sizes[] = {{2, 6, 4, 240}, {7, 20, 10, 40}, {40, 50, 0, 6}};
  for (const SizeRange& Size : Sizes) {
    for (int Case = 0; Case < Size.Count; ++Case) {
      const int n = std::uniform_int_distribution<int>(Size.MinN, Size.MaxN)(Random);
      const int m = std::min(MaxConstraints,
                             n + std::uniform_int_distribution<int>(0, Size.ExtraRows)(Random));
      const bool Feasible = std::bernoulli_distribution(0.75)(Random);
      SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case
                                      << (Feasible ? ", feasible" : ", infeasible"));
      SolveAndCompare(Feasible ? RandomFeasibleProblem(Random, n, m)
                               : RandomInfeasibleProblem(Random, n, m));
      if (HasFailure()) {
        return;
      }
    }
  }
}

TEST_F(WindowDifferentialTest, AddedConstraintsAgreeWithGlpkOnTheWholeProblem) {
  std::mt19937_64 Random(7);
  int Added = 0;
  for (int Case = 0; Case < 120; ++Case) {
    const int n = std::uniform_int_distribution<int>(2, Case % 10 == 0 ? 20 : 6)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 4)(Random);
    TLinearProgram Lp = RandomFeasibleProblem(Random, n, m);
    SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case);
    Enter(Lp);
    bool Optimal = RunToOutcome();
    ExpectAgreement(Lp, Optimal);
    const int Rows = std::uniform_int_distribution<int>(1, 3)(Random);
    for (int k = 0; k < Rows && Optimal; ++k) {
      std::vector<double> X;
      for (int j = 0; j < n; ++j) {
        X.push_back(TextToFloat(Form->TableBR->Cell(j, 0)));
      }
      const TLinearProgram::TRow Row =
          RandomLessEqualRow(Random, X, std::bernoulli_distribution(0.8)(Random));
      AddConstraint(Row);
      ASSERT_TRUE(Problem.DopAdded);
      Lp.Rows.push_back(Row);
      ++Added;
      Optimal = RunToOutcome();
      ExpectAgreement(Lp, Optimal);
    }
    if (HasFailure()) {
      return;
    }
  }
  EXPECT_GT(Added, 120);
}

}  // namespace
