// The method, run to the end of random problems through the program's own
// plan and carry-out, against GLPK (its simplex method in doubles, its exact
// method on integer data) and against an exact solver written for the tests.
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"
#include "support/reference_simplex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Problems of n variables and m rows, n and m drawn from the ranges.
struct TSizeClass {
  int Count;
  int MinVariables;
  int MaxVariables;
  int MaxExtraRows;  // m - n at most, within the 50 rows the state holds
};

const TSizeClass SizeClasses[] = {
    {220, 2, 6, 6}, {60, 7, 20, 12}, {14, 30, 50, 20}, {8, 40, 47, 3}, {6, 50, 50, 0},
};

// The exact reference takes its time on large problems; it checks these.
constexpr int ReferenceUpTo = 20;

template <typename TCheck>
void ForEachSize(int FirstSeed, TCheck Check) {
  int Seed = FirstSeed;
  for (const TSizeClass& Class : SizeClasses) {
    for (int Index = 0; Index < Class.Count; ++Index, ++Seed) {
      std::mt19937_64 Random(Seed);
      const int n =
          std::uniform_int_distribution<int>(Class.MinVariables, Class.MaxVariables)(Random);
      const int m = std::min(MaxConstraints,
                             n + std::uniform_int_distribution<int>(0, Class.MaxExtraRows)(Random));
      SCOPED_TRACE("seed " + std::to_string(Seed) + ", n = " + std::to_string(n) +
                   ", m = " + std::to_string(m));
      Check(Random, n, m);
    }
  }
}

// Runs to the end and checks the outcome exactly; returns the last record.
TStepRecord Solve(TExactRun& Run) {
  const TStepOutcome Outcome = SolveToEnd(Run);
  const TStepRecord Last = Run.PlanStep();
  EXPECT_EQ(Last.Outcome, Outcome);
  if (Outcome == TStepOutcome::Optimal) {
    EXPECT_TRUE(ProvesOptimum(Run));
    EXPECT_TRUE(DualityHolds(Run));
  } else {
    EXPECT_TRUE(ProvesNoFeasibleSolution(Run, Last));
  }
  return Last;
}

bool Optimal(const TStepRecord& Last) {
  return Last.Outcome == TStepOutcome::Optimal;
}

// GLPK's simplex method agrees on the status and, within its tolerance, on Z.
void ExpectGlpkAgrees(const TExactRun& Run, const TStepRecord& Last) {
  const TLpResult Oracle = SolveWithGlpk(Run.Problem());
  ASSERT_EQ(Optimal(Last), Oracle.Status == TLpStatus::Optimal);
  if (Optimal(Last)) {
    const double Z = NearestDouble(Objective(Run));
    EXPECT_NEAR(Z, Oracle.Z, 1e-9 * std::max(1.0, std::fabs(Oracle.Z)));
  }
}

// The exact reference, with Bland's rule on its own path, finds the same
// status and exactly the same optimum.
void ExpectReferenceAgrees(const TExactRun& Run, const TStepRecord& Last) {
  TReferenceSimplex Reference(Run.Problem());
  const TReferenceStatus Status = Reference.Solve(TReferenceRule::Bland);
  ASSERT_NE(Status, TReferenceStatus::Cycling);
  ASSERT_EQ(Optimal(Last), Status == TReferenceStatus::Optimal);
  if (Optimal(Last)) {
    EXPECT_EQ(Objective(Run), Reference.Z());
  }
}

void ExpectAgreement(const TExactRun& Run, const TStepRecord& Last) {
  ExpectGlpkAgrees(Run, Last);
  if (Run.VarCount() <= ReferenceUpTo) {
    ExpectReferenceAgrees(Run, Last);
  }
}

TEST(SolverDifferential, RevisedRunsAgreeWithGlpkAndTheExactReference) {
  ForEachSize(1, [&](std::mt19937_64& Random, int n, int m) {
    const bool Feasible = std::bernoulli_distribution(0.7)(Random);
    TExactRun Run;
    Run.Load(Feasible ? RandomFeasibleProblem(Random, n, m)
                      : RandomInfeasibleProblem(Random, n, m));
    const TStepRecord Last = Solve(Run);
    EXPECT_EQ(Optimal(Last), Feasible);
    ExpectAgreement(Run, Last);
  });
}

TEST(SolverDifferential, FullTableauRunsAfterAddedConstraintsAgree) {
  ForEachSize(100001, [&](std::mt19937_64& Random, int n, int m) {
    TExactRun Run;
    Run.Load(RandomFeasibleProblem(Random, n, m));
    ASSERT_TRUE(Optimal(Solve(Run)));
    // Up to three constraints, one at a time, while the state has rows for them.
    const int Additions = std::uniform_int_distribution<int>(1, 3)(Random);
    for (int Added = 0; Added < Additions && Run.ConCount() < MaxConstraints; ++Added) {
      const std::vector<TRational> X = BasicSolution(Run);
      // Most of them cut the optimum off.
      const bool CutOff = std::bernoulli_distribution(0.85)(Random);
      Run.AddConstraint(RandomLessEqualRow(
          Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n), CutOff));
      SCOPED_TRACE("after " + std::to_string(Added + 1) + " added constraints");
      const TStepRecord Last = Solve(Run);
      ExpectAgreement(Run, Last);
      if (!Optimal(Last)) {
        break;
      }
    }
  });
}

TEST(SolverDifferential, IntegerProblemsReachGlpksExactOptimum) {
  // GLPK's exact method stores doubles, which hold integer data exactly. Its
  // solution comes back truncated to doubles, each within one unit in the
  // last place of the exact value, so c . x of those doubles is within
  // sum c_j ulp(x_j) of GLPK's exact optimum.
  ForEachSize(200001, [&](std::mt19937_64& Random, int n, int m) {
    if (n > ReferenceUpTo) {
      return;
    }
    const bool Feasible = std::bernoulli_distribution(0.7)(Random);
    TExactRun Run;
    Run.Load(Feasible ? RandomFeasibleProblem(Random, n, m, TDataKind::Integer)
                      : RandomInfeasibleProblem(Random, n, m, TDataKind::Integer));
    const TStepRecord Last = Solve(Run);
    const TLpResult Oracle = SolveExactlyWithGlpk(Run.Problem());
    ASSERT_EQ(Optimal(Last), Oracle.Status == TLpStatus::Optimal);
    if (Optimal(Last)) {
      TRational Cost = 0;
      TRational Bound = 0;
      for (int j = 1; j <= n; ++j) {
        const TRational& c = Run.Problem().Costs[j - 1];
        const double x = Oracle.X[j];
        Cost += c * TRational(x);
        Bound += c * TRational(std::nextafter(x, 1e300) - x);
      }
      EXPECT_LE(abs(Objective(Run) - Cost), Bound)
          << "Z = " << Objective(Run) << ", GLPK " << Oracle.Z;
    }
  });
}

TEST(SolverDifferential, DegenerateProblemsAgree) {
  ForEachSize(300001, [&](std::mt19937_64& Random, int n, int m) {
    TExactRun Run;
    Run.Load(RandomDegenerateProblem(Random, n, m));
    ExpectAgreement(Run, Solve(Run));
  });
}

struct TPath {
  TStepOutcome Outcome;
  std::vector<std::tuple<int, int, TChoiceRule>> Steps;  // row, entering, rule
};

TPath SolvedPath(TExactRun& Run) {
  TPath Path;
  Path.Outcome = SolveToEnd(Run, [&](const TExactRun&, const TStepRecord& Record) {
    Path.Steps.emplace_back(Record.PivotRow, Record.EnteringVariable, Record.Rule);
  });
  if (Path.Outcome == TStepOutcome::Optimal) {
    EXPECT_TRUE(ProvesOptimum(Run));
    EXPECT_TRUE(DualityHolds(Run));
  }
  return Path;
}

// Rescaled by powers of ten from 1E-9 to 1E9. Every right-hand side by one
// factor and every cost by another scale all values of a basic solution
// alike and all ratios alike: the run takes the same path, and Z is scaled
// by both factors. A row (its coefficients and right-hand side) or a column
// (its coefficients and cost) on its own keeps the feasible set, or scales
// one variable, but changes the right-hand sides the pivot row is chosen
// from: the optimum Z stays exactly, the path may not.
TEST(SolverDifferential, RescaledProblemsKeepTheirOptimumAndUniformlyTheirPath) {
  ForEachSize(500001, [&](std::mt19937_64& Random, int n, int m) {
    if (n > ReferenceUpTo) {
      return;
    }
    const int Kind = std::uniform_int_distribution<int>(0, 2)(Random);
    const TExactProblem Problem = Kind == 0   ? RandomFeasibleProblem(Random, n, m)
                                  : Kind == 1 ? RandomInfeasibleProblem(Random, n, m)
                                              : RandomDegenerateProblem(Random, n, m);
    TExactRun Run = Loaded(Problem);
    const TPath Path = SolvedPath(Run);
    const TRational Z = Objective(Run);

    const TRational RhsFactor = RandomScales(Random, 1)[0];
    const TRational CostFactor = RandomScales(Random, 1)[0];
    TExactProblem Uniform = Problem;
    for (TExactRow& Row : Uniform.Rows) {
      Row.Rhs *= RhsFactor;
    }
    for (TRational& Cost : Uniform.Costs) {
      Cost *= CostFactor;
    }
    TExactRun Same = Loaded(Uniform);
    const TPath UniformPath = SolvedPath(Same);
    EXPECT_EQ(UniformPath.Steps, Path.Steps)
        << "right-hand sides by " << RhsFactor << ", costs by " << CostFactor;
    ASSERT_EQ(UniformPath.Outcome, Path.Outcome);

    TExactRun Rows = Loaded(ScaleRows(Problem, RandomScales(Random, m)));
    ASSERT_EQ(SolvedPath(Rows).Outcome, Path.Outcome) << "scaled rows";
    TExactRun Columns = Loaded(ScaleColumns(Problem, RandomScales(Random, n)));
    ASSERT_EQ(SolvedPath(Columns).Outcome, Path.Outcome) << "scaled columns";
    if (Path.Outcome == TStepOutcome::Optimal) {
      EXPECT_EQ(Objective(Same), RhsFactor * CostFactor * Z);
      EXPECT_EQ(Objective(Rows), Z);
      EXPECT_EQ(Objective(Columns), Z);
    }
  });
}

// Every pivot of small runs, followed on plain rationals by the reference:
// the fraction-free tableau keeps the same values, and the record holds the
// values the reference has before the pivot.
TEST(SolverDifferential, EveryPivotMatchesPlainRationals) {
  ForEachSize(400001, [&](std::mt19937_64& Random, int n, int m) {
    if (n > 8) {
      return;
    }
    TExactRun Run;
    Run.Load(std::bernoulli_distribution(0.5)(Random) ? RandomDegenerateProblem(Random, n, m)
                                                      : RandomFeasibleProblem(Random, n, m));
    TReferenceSimplex Reference(Run.Problem());
    const auto Follow = [&](const TExactRun& State, const TStepRecord& Record) {
      const int r = Record.PivotRow;
      EXPECT_EQ(Record.PivotRhs, Reference.At(r, 0));
      for (int v = 1; v <= State.VarCount() + State.ConCount(); ++v) {
        EXPECT_EQ(Record.RowEntries[v], Reference.At(r, v)) << "entry " << v;
      }
      for (const TRatioCandidate& Candidate : Record.Candidates) {
        EXPECT_EQ(Candidate.ReducedCost, Reference.At(0, Candidate.Variable));
        EXPECT_EQ(Candidate.Ratio,
                  Reference.At(0, Candidate.Variable) / -Reference.At(r, Candidate.Variable));
      }
      Reference.Pivot(r, Record.EnteringVariable);
      EXPECT_TRUE(SameTableau(State, Reference)) << "after step " << Record.Number;
    };
    if (SolveToEnd(Run, Follow) != TStepOutcome::Optimal || testing::Test::HasFailure()) {
      return;
    }
    const std::vector<TRational> X = BasicSolution(Run);
    Run.AddConstraint(
        RandomLessEqualRow(Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n), true));
    Reference.Append(Run.Problem().Added.back());
    EXPECT_TRUE(SameTableau(Run, Reference)) << "after the added constraint";
    SolveToEnd(Run, Follow);
  });
}

}  // namespace
