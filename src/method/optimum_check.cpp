/*
 * Reads the basic solution off the exact tableau and tests it against the problem as entered.
 * CheckOptimum fills X and Z first, because the row activities, the sign test and the cost are all
 * computed from them. Every comparison is between exact rationals, so no tolerance is involved.
 */
#include "method/optimum_check.h"

#include <utility>

TOptimumCheck CheckOptimum(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  TOptimumCheck Check;
  Check.X.resize(static_cast<std::size_t>(n + m + 1));
  for (int i = 1; i <= m; ++i) {
    // Value divides by the row scale, so a basic slack comes out in the units of its row as typed.
    Check.X[static_cast<std::size_t>(T.NB(i))] = T.Value(i, 0);
  }
  Check.Z = -T.Value(0, 0);

  for (const TExactRow* Row : Run.Problem().AllRows()) {
    TRowCheck Line;
    for (int j = 1; j <= n; ++j) {
      Line.Activity +=
          Row->Coefficients[static_cast<std::size_t>(j - 1)] * Check.X[static_cast<std::size_t>(j)];
    }
    Line.GreaterEqual = Row->GreaterEqual;
    Line.Rhs = Row->Rhs;
    // For x1 + 2·x2 >= 4 at x = (1, 1) the activity is 3 and the row fails.
    Line.Holds = Row->GreaterEqual ? Line.Activity >= Row->Rhs : Line.Activity <= Row->Rhs;
    Check.Rows.push_back(std::move(Line));
  }

  Check.NonNegative = true;
  for (std::size_t v = 1; v < Check.X.size(); ++v) {
    Check.NonNegative = Check.NonNegative && Check.X[v] >= 0;
  }
  Check.ReducedCostsNonNegative = true;
  for (int j = 1; j <= n + m; ++j) {
    Check.ReducedCostsNonNegative = Check.ReducedCostsNonNegative && T.Value(0, j) >= 0;
  }
  const std::vector<TRational>& Costs = Run.Problem().Costs;
  for (int j = 1; j <= n; ++j) {
    // Summed from the entered costs, not from row 0, so that the comparison with Z tests the
    // tableau against the problem.
    Check.Cost += Costs[static_cast<std::size_t>(j - 1)] * Check.X[static_cast<std::size_t>(j)];
  }
  Check.CostIsZ = Check.Cost == Check.Z;
  return Check;
}

bool TOptimumCheck::Holds() const {
  for (const TRowCheck& Row : Rows) {
    if (!Row.Holds) {
      return false;
    }
  }
  return NonNegative && ReducedCostsNonNegative && CostIsZ;
}
