#include "support/random_problems.h"

#include "solver/full_tableau_pivot.h"
#include "solver/pivot_row.h"
#include "solver/revised_pivot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Rows are generated in exact integer hundredths, so that a point meets a row
// exactly and a contradiction is exact, and converted to doubles at the end.
using TCents = long long;

struct TIntegerRow {
  std::vector<TCents> Coefficients;
  bool GreaterEqual = false;
  TCents Rhs = 0;
};

bool Chance(std::mt19937_64& Random, double Probability) {
  return std::bernoulli_distribution(Probability)(Random);
}

TCents Uniform(std::mt19937_64& Random, TCents Low, TCents High) {
  return std::uniform_int_distribution<TCents>(Low, High)(Random);
}

// An integer or a two-decimal value, zero now and then.
TCents RandomCoefficient(std::mt19937_64& Random) {
  if (Chance(Random, 0.15)) {
    return 0;
  }
  return Chance(Random, 0.5) ? 100 * Uniform(Random, -9, 9) : Uniform(Random, -999, 999);
}

TCents RandomCost(std::mt19937_64& Random) {
  if (Chance(Random, 0.1)) {
    return 0;
  }
  return Chance(Random, 0.5) ? 100 * Uniform(Random, 1, 9) : Uniform(Random, 1, 999);
}

double FromCents(TCents Value) {
  return static_cast<double>(Value) / 100.0;
}

std::vector<TIntegerRow> FeasibleRows(std::mt19937_64& Random, int n, int m) {
  std::vector<TCents> Point(n);
  for (TCents& x : Point) {
    x = Chance(Random, 0.3) ? 0 : Uniform(Random, 1, 9);
  }
  std::vector<TIntegerRow> Rows(m);
  for (TIntegerRow& Row : Rows) {
    TCents Activity = 0;
    for (int j = 0; j < n; ++j) {
      Row.Coefficients.push_back(RandomCoefficient(Random));
      Activity += Row.Coefficients[j] * Point[j];
    }
    Row.GreaterEqual = Chance(Random, 0.6);
    const TCents Slack = Chance(Random, 0.3) ? 0 : Uniform(Random, 1, 500);
    const TCents Direction = Row.GreaterEqual ? -1 : 1;
    Row.Rhs = Activity + Direction * Slack;
    if (Row.Rhs == 0) {
      Row.Rhs = Direction * Uniform(Random, 1, 500);
    }
  }
  return Rows;
}

TLinearProgram ToProblem(std::mt19937_64& Random, int n, const std::vector<TIntegerRow>& Rows) {
  TLinearProgram Problem;
  for (int j = 0; j < n; ++j) {
    Problem.Costs.push_back(FromCents(RandomCost(Random)));
  }
  for (const TIntegerRow& Row : Rows) {
    TLinearProgram::TRow Converted;
    for (TCents a : Row.Coefficients) {
      Converted.Coefficients.push_back(FromCents(a));
    }
    Converted.GreaterEqual = Row.GreaterEqual;
    Converted.Rhs = FromCents(Row.Rhs);
    Problem.Rows.push_back(std::move(Converted));
  }
  return Problem;
}

}  // namespace

TLinearProgram RandomFeasibleProblem(std::mt19937_64& Random, int n, int m) {
  return ToProblem(Random, n, FeasibleRows(Random, n, m));
}

TLinearProgram RandomInfeasibleProblem(std::mt19937_64& Random, int n, int m) {
  std::vector<TIntegerRow> Rows = FeasibleRows(Random, n, m - 1);
  // In "<=" form g . x <= h, with y >= 0 over the rows: the new row is
  // (P - sum y g) . x <= -(sum y h) - q with P >= 0 and q > 0. Adding y times
  // the rows to it gives P . x <= -q, which no x >= 0 meets.
  std::vector<TCents> Combination(n, 0);
  TCents CombinedRhs = 0;
  const int Count = static_cast<int>(Uniform(Random, 1, std::min(3, m - 1)));
  for (int c = 0; c < Count; ++c) {
    const TIntegerRow& Row = Rows[Uniform(Random, 0, m - 2)];
    const TCents y = Uniform(Random, 1, 2) * (Row.GreaterEqual ? -1 : 1);
    for (int j = 0; j < n; ++j) {
      Combination[j] += y * Row.Coefficients[j];
    }
    CombinedRhs += y * Row.Rhs;
  }
  TIntegerRow Contradiction;
  for (int j = 0; j < n; ++j) {
    const TCents Excess = Chance(Random, 0.3) ? Uniform(Random, 0, 300) : 0;
    Contradiction.Coefficients.push_back(Excess - Combination[j]);
  }
  Contradiction.Rhs = -CombinedRhs - Uniform(Random, 1, 300);
  if (Contradiction.Rhs == 0) {
    Contradiction.Rhs = -1;
  }
  if (Chance(Random, 0.5)) {
    Contradiction.GreaterEqual = true;
    for (TCents& a : Contradiction.Coefficients) {
      a = -a;
    }
    Contradiction.Rhs = -Contradiction.Rhs;
  }
  Rows.insert(Rows.begin() + Uniform(Random, 0, m - 1), std::move(Contradiction));
  return ToProblem(Random, n, Rows);
}

TLinearProgram::TRow RandomLessEqualRow(std::mt19937_64& Random, const std::vector<double>& X,
                                        bool CutOff) {
  TLinearProgram::TRow Row;
  double Activity = 0.0;
  double Size = 1.0;
  for (double x : X) {
    Row.Coefficients.push_back(FromCents(RandomCoefficient(Random)));
    Activity += Row.Coefficients.back() * x;
    Size += std::fabs(Row.Coefficients.back() * x);
  }
  const double Shift = std::uniform_real_distribution<double>(0.01, 0.2)(Random) * Size;
  TCents Rhs = static_cast<TCents>(CutOff ? std::floor(100.0 * (Activity - Shift))
                                          : std::ceil(100.0 * (Activity + Shift)));
  // The program refuses a right-hand side of 0; one hundredth further keeps the side of X.
  if (Rhs == 0) {
    Rhs = CutOff ? -1 : 1;
  }
  Row.Rhs = FromCents(Rhs);
  return Row;
}

void LoadProblem(const TLinearProgram& Problem, TProblemState& S) {
  const int n = Problem.VarCount();
  const int m = Problem.ConCount();
  S.VarCount = n;
  S.ConCount = m;
  S.DopAdded = false;
  S.Tab[0][0] = 0.0;
  for (int j = 1; j <= n; ++j) {
    S.Tab[0][j] = Problem.Costs[j - 1];
    S.Orig[0][j] = Problem.Costs[j - 1];
    S.NF[j] = j;
  }
  for (int i = 1; i <= m; ++i) {
    const TLinearProgram::TRow& Row = Problem.Rows[i - 1];
    const double Sign = Row.GreaterEqual ? -1.0 : 1.0;
    S.Tab[i][0] = Sign * Row.Rhs;
    for (int j = 1; j <= n; ++j) {
      S.Tab[i][j] = Sign * Row.Coefficients[j - 1];
      S.Orig[i][j] = S.Tab[i][j];
    }
    S.Tab[0][n + i] = 0.0;
    for (int k = 1; k <= m; ++k) {
      S.Tab[i][n + k] = i == k ? 1.0 : 0.0;
    }
    S.NB[i] = n + i;
  }
}

TRunOutcome DualSimplexStep(TProblemState& S) {
  if (IsOptimal(S)) {
    return TRunOutcome::Optimal;
  }
  const int r = PivotRow(S);
  if (S.DopAdded) {
    const int p = FullTableauEnteringPosition(S, r);
    if (p == 0) {
      return TRunOutcome::Infeasible;
    }
    FullTableauPivot(S, r, p);
  } else {
    const int Entering = RevisedEnteringVariable(S, r);
    if (Entering == 0) {
      return TRunOutcome::Infeasible;
    }
    RevisedPivot(S, r, Entering);
  }
  return TRunOutcome::Pivoted;
}

TRunOutcome SolveToEnd(TProblemState& S,
                       const std::function<void(const TProblemState&)>& AfterPivot) {
  // Far more pivots than any problem of the data model's size takes without cycling.
  constexpr int MaxPivots = 100000;
  for (int Pivots = 0; Pivots < MaxPivots; ++Pivots) {
    const TRunOutcome Outcome = DualSimplexStep(S);
    if (Outcome != TRunOutcome::Pivoted) {
      return Outcome;
    }
    if (AfterPivot) {
      AfterPivot(S);
    }
  }
  throw std::runtime_error("the run did not end");
}

std::vector<double> BasicSolution(const TProblemState& S) {
  std::vector<double> X(S.VarCount + S.ConCount + 1, 0.0);
  for (int i = 1; i <= S.ConCount; ++i) {
    X[S.NB[i]] = S.Tab[i][0];
  }
  return X;
}
