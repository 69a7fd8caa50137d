// The cutting-plane method against GLPK's branch and cut: a hundred seeded
// integer programs with integer data, each cut the one the assistant
// proposes, until no value that must be integer is fractional; some of them
// through the real window (Gomory button, "Добавить ограничение", the mode
// button), the rest through the same functions.
#include "history/run_log.h"
#include "method/gomory_cut.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/glpk_oracle.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"

#include <QGroupBox>
#include <QPushButton>

#include <cmath>
#include <iostream>
#include <random>
#include <set>

namespace {

constexpr int Programs = 100;
constexpr int MostCuts = 50;
// Every fifth program is also solved through the window.
constexpr int InWindowEvery = 5;

// The programs for which the method does not reach the end in the 50 rows a
// problem may have (42 to 45 cuts after their own rows). Gomory's fractional
// cuts tail off on them: each cut moves the bound by less than the one before
// and the fractional parts of the chosen right-hand sides come close to 1.
// Program 25 goes from Z = 22.46 to 28.69 in 45 cuts, the last adding 0.0016,
// towards the integer optimum 35; 63 reaches Z = 215, the integer optimum,
// but at a vertex with a fractional value; 9 and 59 have no integer point,
// and their cuts have not contradicted the rows yet.
const std::set<int> OutOfRows = {3, 9, 13, 25, 35, 59, 63, 71, 77, 90};

// Program k: 2 to 6 variables, n to n + 2 rows; every tenth one infeasible
// as a linear program (k = 8 mod 10), every tenth feasible as one without an
// integer point (k = 9 mod 10), the rest feasible around an integer point.
TExactProblem IntegerProgram(int Number) {
  std::mt19937_64 Random(7000 + static_cast<unsigned>(Number));
  const int n = 2 + (Number / 10 + Number) % 5;
  const int m = n + static_cast<int>(std::uniform_int_distribution<int>(0, 2)(Random));
  switch (Number % 10) {
    case 8:
      return RandomInfeasibleProblem(Random, n, m, TDataKind::Integer);
    case 9:
      return RandomIntegerInfeasibleProblem(Random, n, std::max(m, 3));
    default:
      return RandomFeasibleProblem(Random, n, m, TDataKind::Integer);
  }
}

struct TCutResult {
  bool Optimal = false;
  bool OutOfRows = false;
  int Cuts = 0;
  TExactRun Run;
};

// The method through the functions the button and the tick use.
TCutResult CutToTheEnd(const TExactProblem& Program) {
  TCutResult Result;
  Result.Run = Loaded(Program);
  for (;;) {
    if (SolveToEnd(Result.Run) == TStepOutcome::NoFeasibleSolution) {
      return Result;
    }
    if (!HasFractionalValue(Result.Run, {})) {
      Result.Optimal = true;
      return Result;
    }
    if (Result.Run.ConCount() == MaxConstraints) {
      Result.OutOfRows = true;
      return Result;
    }
    Result.Run.AddConstraint(GomoryCut(Result.Run, GomoryRow(Result.Run)).Proposal);
    ++Result.Cuts;
  }
}

// GLPK's integer point, rounded, meets the row exactly.
bool Meets(const TExactRow& Row, const std::vector<double>& X) {
  TRational Activity = 0;
  for (std::size_t j = 0; j < Row.Coefficients.size(); ++j) {
    Activity += Row.Coefficients[j] * TRational(std::lround(X[j + 1]));
  }
  return Row.GreaterEqual ? Activity >= Row.Rhs : Activity <= Row.Rhs;
}

// The method ended where GLPK did: the same integer Z exactly, or no integer
// point; or it ran out of rows on a program named for it, with every cut
// valid for GLPK's optimum and a bound not beyond it.
void ExpectAgreement(int Number, const TExactProblem& Program, const TCutResult& Result) {
  const TLpResult Glpk = SolveIntegerWithGlpk(Program);
  if (Result.OutOfRows) {
    EXPECT_TRUE(OutOfRows.count(Number)) << "ran out of rows after " << Result.Cuts << " cuts";
    if (Glpk.Status == TLpStatus::Optimal) {
      EXPECT_LE(Objective(Result.Run), TRational(std::lround(Glpk.Z)));
      for (const TExactRow& Cut : Result.Run.Problem().Added) {
        EXPECT_TRUE(Meets(Cut, Glpk.X)) << "a cut that the integer optimum breaks";
      }
    }
    return;
  }
  EXPECT_FALSE(OutOfRows.count(Number)) << "reached the end after " << Result.Cuts << " cuts";
  EXPECT_LE(Result.Cuts, MostCuts);
  if (!Result.Optimal) {
    EXPECT_EQ(Glpk.Status, TLpStatus::Infeasible) << "no integer point, says the method";
    return;
  }
  ASSERT_EQ(Glpk.Status, TLpStatus::Optimal) << "the method found an integer optimum";
  EXPECT_TRUE(ProvesOptimum(Result.Run));
  EXPECT_TRUE(DualityHolds(Result.Run));
  const std::vector<TRational> X = BasicSolution(Result.Run);
  for (int j = 1; j <= Program.VarCount(); ++j) {
    EXPECT_EQ(X[static_cast<std::size_t>(j)].get_den(), 1) << "x" << j;
  }
  const TRational Z = Objective(Result.Run);
  EXPECT_NEAR(Glpk.Z, std::round(Glpk.Z), 1e-6);
  EXPECT_EQ(Z, TRational(std::lround(Glpk.Z)));
}

class GomoryDifferentialTest : public FormTest {
 protected:
  // The cutting-plane method as a student works it: the run to its end, then
  // while the Gomory button is on, the proposal, "Добавить ограничение" and
  // "Пошаговый режим". Each appended cut is logged with its derivation.
  TCutResult CutInTheWindow(const TExactProblem& Program) {
    Click(Form->ButRepeat);
    EnterProblem(*Form, Program);
    TCutResult Result;
    Result.Optimal = RunToOutcome();
    while (Result.Optimal && Form->Gomory->isEnabled()) {
      if (Problem.ConCount == MaxConstraints) {
        Result.OutOfRows = true;
        break;
      }
      Click(Form->Gomory);
      EXPECT_TRUE(Form->dop->isVisible());
      Click(Form->dopogr);
      ++Result.Cuts;
      const TRunEvent& Added = Session().Log.Events().back();
      EXPECT_EQ(Added.Kind, TRunEvent::TKind::AddedConstraint);
      EXPECT_TRUE(Added.Origin.startsWith(QStringLiteral("Сечение Гомори по строке")));
      Result.Optimal = RunToOutcome();
    }
    Result.Run = Session().Run;
    return Result;
  }
};

TEST_F(GomoryDifferentialTest, CuttingPlanesReachGlpksIntegerOptimum) {
  int Agreeing = 0;
  int WindowRuns = 0;
  int Infeasible = 0;
  std::pair<int, int> Most{0, -1};
  for (int Number = 0; Number < Programs; ++Number) {
    SCOPED_TRACE(Number);
    const TExactProblem Program = IntegerProgram(Number);
    const TCutResult Result = CutToTheEnd(Program);
    ExpectAgreement(Number, Program, Result);
    if (!Result.OutOfRows) {
      ++Agreeing;
      Infeasible += Result.Optimal ? 0 : 1;
      Most = std::max(Most, {Result.Cuts, Number});
    }
    if (Number % InWindowEvery == 0 && !OutOfRows.count(Number)) {
      const TCutResult Window = CutInTheWindow(Program);
      EXPECT_EQ(Window.Optimal, Result.Optimal);
      EXPECT_EQ(Window.Cuts, Result.Cuts) << "the window proposes the same cuts";
      if (Window.Optimal) {
        EXPECT_EQ(Objective(Window.Run), Objective(Result.Run));
        EXPECT_FALSE(Form->Gomory->isEnabled());
      }
      ++WindowRuns;
    }
  }
  std::cout << "glp_intopt agrees on " << Agreeing << " of " << Programs << " programs ("
            << Infeasible << " without an integer point, " << WindowRuns
            << " also through the window); most cuts " << Most.first << " (program " << Most.second
            << "); " << OutOfRows.size() << " run out of rows\n";
}

}  // namespace
