// Files the program saves, opened again and solved in the window, against
// glpsol, GLPK's own program, on the very same file.
#include "files/problem_writer.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"
#include "window/problem_files.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <random>

namespace {

// Solves problems in the real form and compares the outcome with that of glpsol on the file the
// form has read.
class ProblemFileGlpsolTest : public FormTest {
 protected:
  // A failed ASSERT here leaves only this helper and not the test that called it, so the callers
  // look at HasFailure afterwards.
  void ExpectAgreement(bool Optimal, const QString& File, TFileFormat Format) {
    const TLpResult Glpsol = SolveWithGlpsol(File, Format);
    ASSERT_EQ(Optimal, Glpsol.Status == TLpStatus::Optimal);
    if (Optimal) {
      // The tolerance is relative, but never below 1e-9: for Z = 5000 it is 5e-6. The window's
      // value is read from the text it shows.
      EXPECT_NEAR(TextToFloat(Form->Z->text()), Glpsol.Z, 1e-9 * std::max(1.0, std::abs(Glpsol.Z)));
    }
  }

  // The optimum the window found, exactly.
  std::vector<TRational> Solution(int n) const {
    // Element 0 is not one of the variables; they stand at 1 to n. For n = 2 the elements 1 and 2
    // are returned.
    const std::vector<TRational> X = BasicSolution(Session().Run);
    return std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n);
  }

  QTemporaryDir FFolder;
};

TEST_F(ProblemFileGlpsolTest, SavedFilesOpenedAndSolvedAgreeWithGlpsol) {
  // The fixed seed repeats the same cases from run to run. One more draw, or another order of
  // draws, changes every case after it.
  std::mt19937_64 Random(20261223);
  int Infeasible = 0;
  for (int Case = 0; Case < 80; ++Case) {
    const TFileFormat Format = Case % 2 ? TFileFormat::Mps : TFileFormat::Lp;
    // Cases 19, 39, 59 and 79 have 50 variables. All are odd, so the large problems are written as
    // MPS.
    const int n = Case % 20 == 19 ? 50 : std::uniform_int_distribution<int>(2, 10)(Random);
    const int m = std::min(MaxConstraints, n + std::uniform_int_distribution<int>(0, 5)(Random));
    const bool Feasible = std::bernoulli_distribution(0.75)(Random);
    SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case);
    const TExactProblem Lp =
        Feasible ? RandomFeasibleProblem(Random, n, m) : RandomInfeasibleProblem(Random, n, m);
    Click(Form->ButRepeat);
    EnterProblem(*Form, Lp);
    const QString File = FFolder.filePath(Format == TFileFormat::Lp ? "task.lp" : "task.mps");
    RunHandler([&] { SaveProblemFile(File); });
    Click(Form->ButRepeat);
    RunHandler([&] { OpenProblemFile(File); });
    // Checked after both handlers, so a message from saving fails the case just as one from
    // opening does.
    ASSERT_TRUE(TakeBoxes().empty());
    ASSERT_EQ(Problem.ConCount, m);
    const bool Optimal = RunToOutcome();
    Infeasible += Optimal ? 0 : 1;
    ExpectAgreement(Optimal, File, Format);
    // Stops at the first case that disagrees, so that one fault does not repeat through the rest.
    if (HasFailure()) {
      return;
    }
  }
  EXPECT_GT(Infeasible, 5) << "the comparison covers infeasible problems too";
}

// A file with constraints added after optima replays the run: each optimum
// offers the next one, and the end agrees with glpsol on the whole file.
TEST_F(ProblemFileGlpsolTest, AFileWithAddedConstraintsReplaysTheRun) {
  std::mt19937_64 Random(99);
  int Replayed = 0;
  for (int Case = 0; Case < 40; ++Case) {
    const TFileFormat Format = Case % 2 ? TFileFormat::Mps : TFileFormat::Lp;
    const int n = std::uniform_int_distribution<int>(2, 6)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 3)(Random);
    SCOPED_TRACE(testing::Message() << n << " x " << m << ", case " << Case);
    const TExactProblem Lp = RandomFeasibleProblem(Random, n, m);
    TExactProblem Whole = Lp;
    // The cuts are made around the optimum the program finds without them.
    Click(Form->ButRepeat);
    EnterProblem(*Form, Lp);
    ASSERT_TRUE(RunToOutcome());
    const int Cuts = std::uniform_int_distribution<int>(1, 3)(Random);
    for (int k = 0; k < Cuts; ++k) {
      // Nothing is solved between the draws, so all the cuts are made around the same optimum, the
      // one of the problem without them.
      Whole.Added.push_back(RandomLessEqualRow(Random, Solution(n), true));
    }
    const QString File = FFolder.filePath(Format == TFileFormat::Lp ? "cuts.lp" : "cuts.mps");
    // The file is written directly and not saved from the window, because the window has only Lp
    // and knows nothing of the cuts.
    WriteFile(File, ProblemFileText(Whole, {}, Format));

    RunHandler([&] { OpenProblemFile(File); });
    ASSERT_TRUE(TakeBoxes().empty());
    ASSERT_EQ(Problem.ConCount, m) << "the added constraints wait";
    bool Optimal = RunToOutcome();
    // A cut may leave no feasible point. The run then ends, and the cuts after it are not expected
    // to be offered.
    for (int k = 0; k < Cuts && Optimal; ++k) {
      // The button shows the hidden entry first, and a click with the entry open adds the
      // constraint. If the entry is already open, a click here would add it before its cells are
      // checked.
      if (Form->dop->isHidden()) {
        Click(Form->dopogr);
      }
      const TExactRow& Offered = Whole.Added[k];
      for (int j = 0; j < n; ++j) {
        ASSERT_EQ(Form->stringDop->Cell(j, 0),
                  EntryText(Offered.Coefficients[j], Form->NumberView()))
            << "cut " << k;
      }
      ASSERT_EQ(Form->b->Cell(0, 0), EntryText(Offered.Rhs, Form->NumberView())) << "cut " << k;
      Click(Form->dopogr);
      // The offered constraints join one at a time: with m = 3, the count is 4 after the first cut
      // and 5 after the second.
      ASSERT_EQ(Problem.ConCount, m + k + 1);
      Optimal = RunToOutcome();
      Replayed += 1;
    }
    // This holds even when the replay stopped early: constraints still waiting cannot make an
    // infeasible problem feasible, so glpsol must find the whole file infeasible too.
    ExpectAgreement(Optimal, File, Format);
    if (HasFailure()) {
      return;
    }
  }
  // With one to three cuts a case, 40 cases offer about 80. The check makes sure the comparison
  // above really went through the replay.
  EXPECT_GT(Replayed, 40);
}

}  // namespace
