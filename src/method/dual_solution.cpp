#include "method/dual_solution.h"

#include "method/row_scaling.h"

#include <stdexcept>

// The values of a solution share a denominator in the tableau: x_j = N(r, 0)
// / D for a structural x_j basic in row r, and y_i = +-N(0, n+i) L_i / (D L_0).
// A sum of products with the problem's data is therefore an integer over the
// common denominator times the data's own, reduced once at the end: big
// rationals added one by one would reduce every partial sum.

namespace {

// sum_k Value(k) * Numerators[k] / Denominator for k = 0..Count-1, exactly.
template <typename TValueOf>
TRational ScaledSum(int Count, const TValueOf& Value, const std::vector<mpz_class>& Numerators,
                    const mpz_class& Denominator) {
  mpz_class Scale = 1;
  for (int k = 0; k < Count; ++k) {
    mpz_lcm(Scale.get_mpz_t(), Scale.get_mpz_t(), Value(k).get_den_mpz_t());
  }
  mpz_class Sum;
  for (int k = 0; k < Count; ++k) {
    const mpz_class& N = Numerators[static_cast<std::size_t>(k)];
    if (sgn(N) != 0 && sgn(Value(k)) != 0) {
      const mpz_class Integer = Scaled(Value(k), Scale);
      mpz_addmul(Sum.get_mpz_t(), Integer.get_mpz_t(), N.get_mpz_t());
    }
  }
  TRational Result(Sum, Scale * Denominator);
  Result.canonicalize();
  return Result;
}

}  // namespace

mpz_class DualNumerator(const TExactRun& Run, int i) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const mpz_class Y = T.Numerator(0, n + i) * T.ColumnScale(n + i);
  return Run.Problem().AllRows()[static_cast<std::size_t>(i - 1)]->GreaterEqual ? Y : -Y;
}

TDualSolution DualSolution(const TExactRun& Run) {
  if (Run.PlanStep().Outcome != TStepOutcome::Optimal) {
    throw std::logic_error("the dual solution is read at an optimum");
  }
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  const std::vector<const TExactRow*> Rows = Run.Problem().AllRows();
  const std::vector<TRational>& Costs = Run.Problem().Costs;
  const mpz_class& D = T.Denominator();
  const mpz_class Q = D * T.RowScale(0);

  // x_j = XNumerators[j-1] / D.
  std::vector<mpz_class> XNumerators(static_cast<std::size_t>(n));
  for (int j = 1; j <= n; ++j) {
    if (T.BasicRow(j) != 0) {
      XNumerators[static_cast<std::size_t>(j - 1)] = T.Numerator(T.BasicRow(j), 0);
    }
  }
  // y_i = YNumerators[i-1] / Q.
  std::vector<mpz_class> YNumerators(static_cast<std::size_t>(m));
  for (int i = 1; i <= m; ++i) {
    YNumerators[static_cast<std::size_t>(i - 1)] = DualNumerator(Run, i);
  }

  TDualSolution Dual;
  Dual.Z = -T.Value(0, 0);
  for (int i = 1; i <= m; ++i) {
    const TExactRow& Row = *Rows[static_cast<std::size_t>(i - 1)];
    TDualRow Line;
    Line.Y = TRational(YNumerators[static_cast<std::size_t>(i - 1)], Q);
    Line.Y.canonicalize();
    Line.GreaterEqual = Row.GreaterEqual;
    Line.SignHolds = Row.GreaterEqual ? sgn(Line.Y) >= 0 : sgn(Line.Y) <= 0;
    Line.Activity = ScaledSum(
        n, [&](int k) -> const TRational& { return Row.Coefficients[static_cast<std::size_t>(k)]; },
        XNumerators, D);
    Line.Rhs = Row.Rhs;
    Line.Complementary = sgn(Line.Y) == 0 || Line.Activity == Line.Rhs;
    Dual.Rows.push_back(std::move(Line));
  }
  for (int j = 1; j <= n; ++j) {
    TDualColumn Column;
    Column.Activity = ScaledSum(
        m,
        [&](int k) -> const TRational& {
          return Rows[static_cast<std::size_t>(k)]->Coefficients[static_cast<std::size_t>(j - 1)];
        },
        YNumerators, Q);
    Column.Cost = Costs[static_cast<std::size_t>(j - 1)];
    Column.Holds = Column.Activity <= Column.Cost;
    if (T.BasicRow(j) != 0) {
      Column.X = T.Value(T.BasicRow(j), 0);
    }
    Column.Complementary = sgn(Column.X) == 0 || Column.Activity == Column.Cost;
    Dual.Columns.push_back(std::move(Column));
  }
  Dual.Value = ScaledSum(
      m, [&](int k) -> const TRational& { return Rows[static_cast<std::size_t>(k)]->Rhs; },
      YNumerators, Q);
  return Dual;
}

bool TDualSolution::Holds() const {
  for (const TDualRow& Row : Rows) {
    if (!Row.SignHolds || !Row.Complementary) {
      return false;
    }
  }
  for (const TDualColumn& Column : Columns) {
    if (!Column.Holds || !Column.Complementary) {
      return false;
    }
  }
  return Value == Z;
}
