// The window against independent solvers: random problems typed into the
// grids, run by the real buttons and ticks, and compared with GLPK and the
// exact reference; every number the grids show is checked against the exact
// value it stands for.
#include "method/rational_text.h"
#include "support/exact_checks.h"
#include "support/form_fixture.h"
#include "support/glpk_oracle.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"
#include "support/reference_simplex.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <random>

namespace {

// The exact reference takes its time on large problems.
constexpr int ReferenceUpTo = 20;
// Checking every shown cell is exact arithmetic on each; on large problems
// only the first and the last tableau are checked.
constexpr int EveryTickUpTo = 12;

// Drives the form as a user would and then judges what it shows. Enter types a problem in, Run
// carries it to its outcome while comparing the grids with the run, and ExpectAgreement holds that
// outcome against outside solvers, so the three must be called in this order. AddConstraint may
// follow an optimum, after which Run and ExpectAgreement are due again.
class WindowDifferentialTest : public FormTest {
 protected:
  // The reset comes first because one form serves many problems in a row. A failed ASSERT leaves
  // only this helper, not the test, so the tests' loops look at HasFailure themselves.
  void Enter(const TExactProblem& Lp) {
    Click(Form->ButRepeat);
    EnterProblem(*Form, Lp);
    ASSERT_EQ(Problem.VarCount, Lp.VarCount());
    ASSERT_EQ(Problem.ConCount, Lp.ConCount());
  }

  // The same button has two roles here: with the entry group hidden a click opens it, and once the
  // cells are filled a second click hands the row over. The row's sense is not entered, so callers
  // pass rows of the "<=" kind.
  void AddConstraint(const TExactRow& Row) {
    if (Form->dop->isHidden()) {
      Click(Form->dopogr);
    }
    for (int j = 0; j < int(Row.Coefficients.size()); ++j) {
      Form->stringDop->SetCell(j, 0, EntryText(Row.Coefficients[j], Form->NumberView()));
    }
    Form->b->SetCell(0, 0, EntryText(Row.Rhs, Form->NumberView()));
    Click(Form->dopogr);
  }

  // Every number of the tableau grids is the 15-digit rounding of the run's
  // exact value, and an exact zero shows "0".
  testing::AssertionResult ShowsTheRun() {
    const TExactTableau& T = Session().Run.Tableau();
    const int n = T.VarCount();
    const int m = T.ConCount();
    const auto Differs = [&](const QString& Shown, int i, int j) {
      const QString Expected = ExpectedText(T.Value(i, j));
      return Shown == Expected ? testing::AssertionSuccess()
                               : testing::AssertionFailure()
                                     << "Tab[" << i << "][" << j << "] = " << T.Value(i, j)
                                     << " shows '" << Shown.toStdString() << "', not '"
                                     << Expected.toStdString() << "'";
    };
    // Result carries the first mismatch through all the loops, whose conditions stop as soon as it
    // turns false, so the message names the earliest wrong cell. The grids take the column first:
    // entry (2, 3) of the tableau is read from TableGB at Cell(2, 1).
    testing::AssertionResult Result = Differs(Form->TableZ->Cell(0, 0), 0, 0);
    for (int i = 1; Result && i <= m; ++i) {
      Result = Differs(Form->TableB->Cell(0, i - 1), i, 0);
    }
    for (int j = 1; Result && j <= n + m; ++j) {
      Result = Differs(Form->TableCP->Cell(j - 1, 0), 0, j);
    }
    for (int i = 1; Result && i <= m; ++i) {
      for (int j = 1; Result && j <= n + m; ++j) {
        Result = Differs(Form->TableGB->Cell(j - 1, i - 1), i, j);
      }
    }
    return Result;
  }

  // Runs to the end; true at an optimum, false at "no feasible basic solution".
  // Small runs show the run after every step; large ones after the first.
  bool Run() {
    const bool CheckEveryTick = Problem.VarCount <= EveryTickUpTo;
    int Shown = 0;
    const bool Optimal = RunToOutcome([&] {
      // A tick that finishes no step leaves Steps() equal to Shown and is passed over. For 13
      // variables or more the check needs Shown == 0, which holds only until the first step has
      // been noted below.
      if (Session().Run.Steps() > Shown && (CheckEveryTick || Shown == 0)) {
        EXPECT_TRUE(ShowsTheRun()) << "after step " << Session().Run.Steps();
      }
      Shown = Session().Run.Steps();
    });
    // A problem that is optimal as entered takes no step, and its grids are then not compared.
    if (Optimal && Session().Run.Steps() > 0) {
      EXPECT_TRUE(ShowsTheRun()) << "at the optimum";
    }
    return Optimal;
  }

  // The run holds exactly the problem that was typed, and its result agrees
  // with GLPK and the exact reference.
  void ExpectAgreement(const TExactProblem& Lp, bool Optimal) {
    const TLpResult Oracle = SolveWithGlpk(Lp);
    ASSERT_EQ(Optimal, Oracle.Status == TLpStatus::Optimal);
    if (!Optimal) {
      return;
    }
    const TExactProblem& Typed = Session().Run.Problem();
    ASSERT_EQ(Typed.Costs, Lp.Costs);
    // The run keeps constraints added later apart from the loaded ones, while Lp holds them all in
    // one list. With 3 loaded rows and 1 added, index 3 reads Added[0].
    ASSERT_EQ(Typed.Rows.size() + Typed.Added.size(), Lp.Rows.size());
    for (std::size_t i = 0; i < Lp.Rows.size(); ++i) {
      const TExactRow& Row =
          i < Typed.Rows.size() ? Typed.Rows[i] : Typed.Added[i - Typed.Rows.size()];
      EXPECT_EQ(Row.Coefficients, Lp.Rows[i].Coefficients) << "row " << i + 1;
      EXPECT_EQ(Row.GreaterEqual, Lp.Rows[i].GreaterEqual) << "row " << i + 1;
      EXPECT_EQ(Row.Rhs, Lp.Rows[i].Rhs) << "row " << i + 1;
    }
    EXPECT_TRUE(ProvesOptimum(Session().Run));
    EXPECT_TRUE(DualityHolds(Session().Run));
    const TRational Z = Objective(Session().Run);
    EXPECT_EQ(Form->Z->text(), ExpectedText(Z));
    // GLPK works in floating point, so its value is compared within a tolerance that grows with
    // it: 1e-9 up to a magnitude of 1, and 5e-6 at 5000. The exact reference below must match
    // without one.
    EXPECT_NEAR(NearestDouble(Z), Oracle.Z, 1e-9 * std::max(1.0, std::abs(Oracle.Z)));
    for (int j = 0; j < Lp.VarCount(); ++j) {
      const TExactTableau& T = Session().Run.Tableau();
      // Row 0 is the cost row and never a basic variable's row, so BasicRow can use 0 for a
      // nonbasic variable, whose value is zero.
      const int Row = T.BasicRow(j + 1);
      EXPECT_EQ(Form->TableBR->Cell(j, 0),
                Row == 0 ? QStringLiteral("0") : ExpectedText(T.Value(Row, 0)))
          << "x" << j + 1;
    }
    if (Lp.VarCount() <= ReferenceUpTo) {
      // Bland's rule cannot cycle, so the reference also comes to an end on degenerate problems.
      TReferenceSimplex Reference(Typed);
      ASSERT_EQ(Reference.Solve(TReferenceRule::Bland), TReferenceStatus::Optimal);
      EXPECT_EQ(Z, Reference.Z());
    }
  }

  void SolveAndCompare(const TExactProblem& Lp) {
    Enter(Lp);
    ExpectAgreement(Lp, Run());
  }
};

// Both bounds on n are inclusive; the number of rows runs from n to n + ExtraRows, and Count is
// the number of problems drawn.
struct SizeRange {
  int MinN, MaxN, ExtraRows, Count;
};

// One generator runs through all the sizes, so a case depends on every draw before it, and
// changing a count or a range changes the problems that follow. The last group, with 40 to 50
// variables, lies above ReferenceUpTo and is compared with GLPK and the exact optimality checks
// alone.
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
      // The helpers' failures do not end the test by themselves; stopping here keeps the first bad
      // case from being buried under later ones.
      if (HasFailure()) {
        return;
      }
    }
  }
}

TEST_F(WindowDifferentialTest, DegenerateAndFifteenDigitProblemsAgree) {
  std::mt19937_64 Random(4711);
  for (int Case = 0; Case < 60; ++Case) {
    const int n = std::uniform_int_distribution<int>(2, 8)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 6)(Random);
    // Even cases are degenerate and odd ones have 15-digit data, 30 of each.
    const bool Degenerate = Case % 2 == 0;
    SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case
                                    << (Degenerate ? ", degenerate" : ", 15 digits"));
    SolveAndCompare(Degenerate ? RandomDegenerateProblem(Random, n, m)
                               : RandomFeasibleProblem(Random, n, m, TDataKind::FifteenDigit));
    if (HasFailure()) {
      return;
    }
  }
}

// The window continues from its optimum after each new row, while GLPK and the reference solve the
// enlarged problem from the beginning.
TEST_F(WindowDifferentialTest, AddedConstraintsAgreeWithGlpkOnTheWholeProblem) {
  std::mt19937_64 Random(7);
  int Added = 0;
  for (int Case = 0; Case < 120; ++Case) {
    const int n = std::uniform_int_distribution<int>(2, Case % 10 == 0 ? 20 : 6)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 4)(Random);
    TExactProblem Lp = RandomFeasibleProblem(Random, n, m);
    SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case);
    Enter(Lp);
    bool Optimal = Run();
    ExpectAgreement(Lp, Optimal);
    const int Rows = std::uniform_int_distribution<int>(1, 3)(Random);
    for (int k = 0; k < Rows && Optimal; ++k) {
      const std::vector<TRational> X = BasicSolution(Session().Run);
      // X has one entry ahead of the variables, so x1 to xn are the n values from index 1 on.
      const TExactRow Row =
          RandomLessEqualRow(Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n),
                             std::bernoulli_distribution(0.8)(Random));
      AddConstraint(Row);
      ASSERT_TRUE(Problem.DopAdded);
      EXPECT_TRUE(ShowsTheRun()) << "after the added constraint";
      // Lp must grow along with the window, or ExpectAgreement would compare the run with the
      // problem as it was before the row.
      Lp.Rows.push_back(Row);
      ++Added;
      Optimal = Run();
      ExpectAgreement(Lp, Optimal);
    }
    if (HasFailure()) {
      return;
    }
  }
  // One row in each of the 120 cases makes exactly 120, so passing needs some cases to have gone
  // on to a second row after re-solving.
  EXPECT_GT(Added, 120);
}

}  // namespace
