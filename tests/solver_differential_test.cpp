#include "additional/constraint_row.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The arithmetic of both steps, run to the end of random problems, against GLPK.

namespace {

constexpr double Tolerance = 1e-9;

// |Value - Expected| within the tolerance relative to Scale (at least 1).
bool Close(double Value, double Expected, double Scale) {
  return std::fabs(Value - Expected) <= Tolerance * std::max(1.0, Scale);
}

// The problem as a complete starting tableau: row 0 the costs, rows 1..m the
// rows in "<=" form with their slack columns, column 0 the right-hand sides.
std::vector<std::vector<double>> StartingTableau(const TLinearProgram& Problem) {
  const int n = Problem.VarCount();
  const int m = Problem.ConCount();
  std::vector<std::vector<double>> M(m + 1, std::vector<double>(n + m + 1, 0.0));
  for (int j = 1; j <= n; ++j) {
    M[0][j] = Problem.Costs[j - 1];
  }
  for (int i = 1; i <= m; ++i) {
    const TLinearProgram::TRow& Row = Problem.Rows[i - 1];
    const double Sign = Row.GreaterEqual ? -1.0 : 1.0;
    M[i][0] = Sign * Row.Rhs;
    for (int j = 1; j <= n; ++j) {
      M[i][j] = Sign * Row.Coefficients[j - 1];
    }
    M[i][n + i] = 1.0;
  }
  return M;
}

// Checks the state against what its basis NB implies, computed afresh from the
// problem: B x = b for column 0, B T_v = A_v for the columns the phase keeps
// (the inverse basis in the revised phase, every column in the full tableau),
// the reduced costs from the multipliers, zero for basic variables and never
// negative, -Z = -c_B x_B, and NF with NB holding 1..n+m once.
testing::AssertionResult ConsistentWithBasis(const TLinearProgram& Problem,
                                             const TProblemState& S) {
  const int n = S.VarCount;
  const int m = S.ConCount;
  const std::vector<std::vector<double>> M = StartingTableau(Problem);
  std::vector<int> Seen(n + m + 1, 0);
  for (int k = 1; k <= n; ++k) {
    ++Seen.at(S.NF[k]);
  }
  for (int i = 1; i <= m; ++i) {
    ++Seen.at(S.NB[i]);
  }
  for (int v = 1; v <= n + m; ++v) {
    if (Seen[v] != 1) {
      return testing::AssertionFailure() << "variable " << v << " listed " << Seen[v] << " times";
    }
  }

  std::vector<int> Columns{0};
  for (int v = S.DopAdded ? 1 : n + 1; v <= n + m; ++v) {
    Columns.push_back(v);
  }
  for (int v : Columns) {
    for (int k = 1; k <= m; ++k) {
      double Sum = 0.0;
      double Scale = std::fabs(M[k][v]);
      for (int l = 1; l <= m; ++l) {
        Sum += M[k][S.NB[l]] * S.Tab[l][v];
        Scale += std::fabs(M[k][S.NB[l]] * S.Tab[l][v]);
      }
      if (!Close(Sum, M[k][v], Scale)) {
        return testing::AssertionFailure()
               << "row " << k << " of B T_" << v << " is " << Sum << ", expected " << M[k][v];
      }
    }
  }

  for (int v = 1; v <= n + m; ++v) {
    double Reduced = M[0][v];
    double Scale = std::fabs(M[0][v]);
    for (int k = 1; k <= m; ++k) {
      Reduced += S.Tab[0][n + k] * M[k][v];
      Scale += std::fabs(S.Tab[0][n + k] * M[k][v]);
    }
    const bool Basic = std::find(S.NB + 1, S.NB + m + 1, v) != S.NB + m + 1;
    if (!Close(S.Tab[0][v], Reduced, Scale) || (Basic && !Close(Reduced, 0.0, Scale)) ||
        Reduced < -Tolerance * std::max(1.0, Scale)) {
      return testing::AssertionFailure()
             << "reduced cost of x" << v << ": Tab holds " << S.Tab[0][v]
             << ", the multipliers give " << Reduced << (Basic ? " (basic)" : "");
    }
  }

  double Objective = 0.0;
  double Scale = 0.0;
  for (int l = 1; l <= m; ++l) {
    Objective += M[0][S.NB[l]] * S.Tab[l][0];
    Scale += std::fabs(M[0][S.NB[l]] * S.Tab[l][0]);
  }
  if (!Close(-S.Tab[0][0], Objective, Scale)) {
    return testing::AssertionFailure() << "Z is " << -S.Tab[0][0] << ", c_B x_B is " << Objective;
  }
  return testing::AssertionSuccess();
}

// Runs to the end, checking the state after every pivot, and compares the
// outcome with GLPK's. Returns the outcome.
TRunOutcome SolveAndCompare(const TLinearProgram& Problem, TProblemState& S) {
  bool Consistent = true;
  const TRunOutcome Outcome = SolveToEnd(S, [&](const TProblemState& State) {
    // The first inconsistency tells; the later ones follow from it.
    if (Consistent) {
      const testing::AssertionResult Result = ConsistentWithBasis(Problem, State);
      Consistent = Result;
      EXPECT_TRUE(Result);
    }
  });
  const TLpResult Oracle = SolveWithGlpk(Problem);
  EXPECT_EQ(Outcome == TRunOutcome::Optimal, Oracle.Status == TLpStatus::Optimal);
  if (Outcome != TRunOutcome::Optimal || Oracle.Status != TLpStatus::Optimal) {
    return Outcome;
  }

  const double Z = -S.Tab[0][0];
  EXPECT_TRUE(Close(Z, Oracle.Z, std::fabs(Oracle.Z))) << "Z = " << Z << ", GLPK " << Oracle.Z;
  const std::vector<double> X = BasicSolution(S);
  const int n = Problem.VarCount();
  for (int j = 1; j <= n; ++j) {
    EXPECT_GE(X[j], -Tolerance) << "x" << j;
  }
  for (int i = 0; i < Problem.ConCount(); ++i) {
    const TLinearProgram::TRow& Row = Problem.Rows[i];
    double Activity = 0.0;
    double Scale = std::fabs(Row.Rhs);
    for (int j = 1; j <= n; ++j) {
      Activity += Row.Coefficients[j - 1] * X[j];
      Scale += std::fabs(Row.Coefficients[j - 1] * X[j]);
    }
    const double Excess = Row.GreaterEqual ? Row.Rhs - Activity : Activity - Row.Rhs;
    EXPECT_LE(Excess, Tolerance * std::max(1.0, Scale)) << "row " << i + 1;
  }
  return Outcome;
}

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

template <typename TCheck>
void ForEachRandomProblem(int FirstSeed, TCheck Check) {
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

TEST(SolverDifferential, RevisedStepsAgreeWithGlpk) {
  ForEachRandomProblem(1, [&](std::mt19937_64& Random, int n, int m) {
    const bool Feasible = std::bernoulli_distribution(0.7)(Random);
    const TLinearProgram Problem =
        Feasible ? RandomFeasibleProblem(Random, n, m) : RandomInfeasibleProblem(Random, n, m);
    TProblemState S;
    LoadProblem(Problem, S);
    const TRunOutcome Outcome = SolveAndCompare(Problem, S);
    EXPECT_EQ(Outcome == TRunOutcome::Optimal, Feasible);
  });
}

TEST(SolverDifferential, FullTableauStepsAfterAddedConstraintsAgreeWithGlpk) {
  ForEachRandomProblem(100001, [&](std::mt19937_64& Random, int n, int m) {
    TLinearProgram Problem = RandomFeasibleProblem(Random, n, m);
    TProblemState S;
    LoadProblem(Problem, S);
    ASSERT_EQ(SolveAndCompare(Problem, S), TRunOutcome::Optimal);
    // Up to three constraints, one at a time, while the state has rows for them.
    const int Additions = std::uniform_int_distribution<int>(1, 3)(Random);
    for (int Added = 0; Added < Additions && S.ConCount < MaxConstraints; ++Added) {
      const std::vector<double> X = BasicSolution(S);
      // Most of them cut the optimum off.
      const bool CutOff = std::bernoulli_distribution(0.85)(Random);
      const TLinearProgram::TRow Row =
          RandomLessEqualRow(Random, std::vector<double>(X.begin() + 1, X.begin() + 1 + n), CutOff);
      AppendConstraintRow(S, Row.Coefficients, Row.Rhs);
      Problem.Rows.push_back(Row);
      SCOPED_TRACE("after " + std::to_string(Added + 1) + " added constraints");
      if (SolveAndCompare(Problem, S) == TRunOutcome::Infeasible) {
        break;
      }
    }
  });
}

}  // namespace
