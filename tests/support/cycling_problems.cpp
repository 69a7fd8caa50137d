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

// Klee and Minty (1972), as Chvátal writes it: max sum_j 10^(n-j) x_j with
// 2 sum_{j<i} 10^(i-j) x_j + x_i <= 100^(i-1), i = 1..n. The simplex method
// with the largest reduced cost visits all 2^n vertices of the deformed cube,
// and the dual simplex method takes as many steps on the dual.
TExactProblem KleeMinty(int n) {
  const auto Power = [](int Base, int Exponent) {
    TRational Value = 1;
    for (int k = 0; k < Exponent; ++k) {
      Value *= Base;
    }
    return Value;
  };
  std::vector<TRational> c;
  std::vector<std::vector<TRational>> A(static_cast<std::size_t>(n));
  std::vector<TRational> b;
  for (int i = 1; i <= n; ++i) {
    c.push_back(Power(10, n - i));
    b.push_back(Power(100, i - 1));
    for (int j = 1; j <= n; ++j) {
      const TRational Entry = j < i ? TRational(2 * Power(10, i - j)) : TRational(j == i ? 1 : 0);
      A[static_cast<std::size_t>(i - 1)].push_back(Entry);
    }
  }
  return DualOf(c, A, b);
}
