#include "method/gomory_cut.h"

namespace {

// Constraint k as typed: the rows of the problem, then the added constraints.
const TExactRow& ConstraintRow(const TExactProblem& Problem, int k) {
  const int Rows = Problem.ConCount();
  return k <= Rows ? Problem.Rows[static_cast<std::size_t>(k - 1)]
                   : Problem.Added[static_cast<std::size_t>(k - Rows - 1)];
}

// L·x(n+k) = L·h - L·g·x for the stored row g·x <= h (a ">=" row negated).
TSlackRow SlackRow(const TExactRun& Run, int k) {
  const int n = Run.VarCount();
  const TExactRow& Row = ConstraintRow(Run.Problem(), k);
  const mpz_class& Scale = Run.Tableau().ColumnScale(n + k);
  const TRational Stored = Row.GreaterEqual ? TRational(-Scale) : TRational(Scale);
  TSlackRow Slack{n + k, Scale, Stored * Row.Rhs, {}};
  for (int j = 1; j <= n; ++j) {
    Slack.Terms.push_back({j, -Stored * Row.Coefficients[static_cast<std::size_t>(j - 1)]});
  }
  return Slack;
}

// The substituted row in lowest terms: its coefficients and right-hand side
// are integers, divided by their greatest common divisor.
void LowestTerms(TGomoryCut& Cut) {
  Cut.Proposal = Cut.Substituted;
  mpz_class& Divisor = Cut.Divisor;
  Divisor = Cut.Substituted.Rhs.get_num();
  for (const TRational& a : Cut.Substituted.Coefficients) {
    mpz_gcd(Divisor.get_mpz_t(), Divisor.get_mpz_t(), a.get_num_mpz_t());
  }
  // Not all are 0: the basic solution breaks the cut.
  for (TRational& a : Cut.Proposal.Coefficients) {
    a /= Divisor;
  }
  Cut.Proposal.Rhs /= Divisor;
}

}  // namespace

TRational FractionalPart(const TRational& Value) {
  mpz_class Remainder;
  mpz_fdiv_r(Remainder.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  TRational Fraction(Remainder, Value.get_den());
  Fraction.canonicalize();
  return Fraction;
}

bool MustBeInteger(const std::vector<bool>& Integer, int j) {
  return Integer.empty() || (j <= static_cast<int>(Integer.size()) && Integer[j - 1]);
}

bool HasFractionalValue(const TExactRun& Run, const std::vector<bool>& Integer) {
  const TExactTableau& T = Run.Tableau();
  for (int i = 1; i <= T.ConCount(); ++i) {
    // A structural variable has the row scale 1: its value is the numerator over D.
    const int v = T.NB(i);
    if (v <= T.VarCount() && MustBeInteger(Integer, v) &&
        !mpz_divisible_p(T.Numerator(i, 0).get_mpz_t(), T.Denominator().get_mpz_t())) {
      return true;
    }
  }
  return false;
}

int GomoryRow(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  // In integer terms every right-hand side is a numerator over D, so the
  // remainders compare as the fractional parts do.
  int Best = 0;
  mpz_class BestRemainder = 0;
  mpz_class Remainder;
  for (int i = 1; i <= T.ConCount(); ++i) {
    mpz_fdiv_r(Remainder.get_mpz_t(), T.Numerator(i, 0).get_mpz_t(), T.Denominator().get_mpz_t());
    if (Remainder > BestRemainder) {
      Best = i;
      BestRemainder = Remainder;
    }
  }
  return Best;
}

TGomoryCut GomoryCut(const TExactRun& Run, int Row) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  std::vector<mpz_class> Numerators;
  T.RowNumerators(Row, Numerators);
  const auto InIntegerTerms = [&](int j) {
    TRational w(Numerators[static_cast<std::size_t>(j)], T.Denominator());
    w.canonicalize();
    return w;
  };

  TGomoryCut Cut;
  Cut.Row = Row;
  Cut.BasicVariable = T.NB(Row);
  Cut.RowFactor = T.RowScale(Row);
  Cut.Rhs = InIntegerTerms(0);
  Cut.RhsFraction = FractionalPart(Cut.Rhs);
  Cut.Substituted.Coefficients.assign(static_cast<std::size_t>(n), TRational(0));
  Cut.Substituted.Rhs = -Cut.RhsFraction;
  for (int j = 1; j <= n + m; ++j) {
    if (T.BasicRow(j) != 0 || sgn(Numerators[static_cast<std::size_t>(j)]) == 0) {
      continue;
    }
    const TRational w = InIntegerTerms(j);
    const mpz_class& Factor = T.ColumnScale(j);
    Cut.RowTerms.push_back({j, w, Factor});
    const TRational f = FractionalPart(w);
    if (sgn(f) == 0) {
      continue;
    }
    Cut.FractionTerms.push_back({j, f, Factor});
    // f·y_j >= ... as -f·y_j <= ..., y_j = x_j or the slack's row.
    if (j <= n) {
      Cut.Substituted.Coefficients[static_cast<std::size_t>(j - 1)] -= f;
      continue;
    }
    TSlackRow Slack = SlackRow(Run, j - n);
    Cut.Substituted.Rhs += f * Slack.Constant;
    for (const TLinearTerm& Term : Slack.Terms) {
      Cut.Substituted.Coefficients[static_cast<std::size_t>(Term.Variable - 1)] -=
          f * Term.Coefficient;
    }
    Cut.SlackRows.push_back(std::move(Slack));
  }
  LowestTerms(Cut);
  return Cut;
}
