#include "support/cycling_problems.h"

#include "support/exact_problems.h"

#include <vector>

namespace {

// The dual of max c . x subject to A x <= b, x >= 0: min b . y subject to
// A^T y >= c, y >= 0. The dual simplex method on it takes the steps that the
// simplex method takes on the primal, so the primal's cycling examples (with
// b >= 0, which makes the costs here nonnegative) cycle here.
TExactProblem DualOf(const std::vector<TRational>& c, const std::vector<std::vector<TRational>>& A,
                     const std::vector<TRational>& b) {
  TExactProblem Dual;
  Dual.Costs = b;
  for (std::size_t j = 0; j < c.size(); ++j) {
    TExactRow Row;
    for (const std::vector<TRational>& Line : A) {
      Row.Coefficients.push_back(Line[j]);
    }
    Row.GreaterEqual = true;
    Row.Rhs = c[j];
    Dual.Rows.push_back(Row);
  }
  return Dual;
}

}  // namespace

// Beale (1955): max 3/4 x1 - 20 x2 + 1/2 x3 - 6 x4 with
// 1/4 x1 - 8 x2 - x3 + 9 x4 <= 0, 1/2 x1 - 12 x2 - 1/2 x3 + 3 x4 <= 0, x3 <= 1.
TExactProblem Beale() {
  return DualOf({Q("3/4"), -20, Q("1/2"), -6},
                {{Q("1/4"), -8, -1, 9}, {Q("1/2"), -12, Q("-1/2"), 3}, {0, 0, 1, 0}}, {0, 0, 1});
}

// Chvátal (Linear Programming, 1983): max 10 x1 - 57 x2 - 9 x3 - 24 x4 with
// 1/2 x1 - 11/2 x2 - 5/2 x3 + 9 x4 <= 0, 1/2 x1 - 3/2 x2 - 1/2 x3 + x4 <= 0, x1 <= 1.
TExactProblem Chvatal() {
  return DualOf(
      {10, -57, -9, -24},
      {{Q("1/2"), Q("-11/2"), Q("-5/2"), 9}, {Q("1/2"), Q("-3/2"), Q("-1/2"), 1}, {1, 0, 0, 0}},
      {0, 0, 1});
}

// Kuhn (1951): max 2 x1 + 3 x2 - x3 - 12 x4 with -2 x1 - 9 x2 + x3 + 9 x4 <= 0,
// 1/3 x1 + x2 - 1/3 x3 - 2 x4 <= 0, 2 x1 + 3 x2 - x3 - 12 x4 <= 2.
TExactProblem Kuhn() {
  return DualOf({2, 3, -1, -12}, {{-2, -9, 1, 9}, {Q("1/3"), 1, Q("-1/3"), -2}, {2, 3, -1, -12}},
                {0, 0, 2});
}
