#include "method/variant_data.h"

#include <algorithm>

namespace {

// The denominator of the next number: 1 for integers; 1, 2 or 10 for one decimal place.
long long NextDenominator(TVariantRandom& Random, const TVariantSettings& S) {
  if (S.Numbers == TVariantNumbers::Integers) {
    return 1;
  }
  const long long Drawn = Random.Between(0, 9);
  return Drawn < 5 ? 1 : Drawn < 8 ? 2 : 10;
}

// k / d for k uniform in [Low, High], skipping 0.
TRational NonZeroBetween(TVariantRandom& Random, long long Low, long long High, long long d) {
  const bool HoldsZero = Low <= 0 && High >= 0;
  long long k = Random.Between(Low, HoldsZero ? High - 1 : High);
  if (HoldsZero && k >= 0) {
    ++k;
  }
  TRational Value(mpz_class(static_cast<long>(k)), mpz_class(static_cast<long>(d)));
  Value.canonicalize();
  return Value;
}

bool AllIntegers(const TExactProblem& Problem) {
  const auto Integer = [](const TRational& Value) { return Value.get_den() == 1; };
  if (!std::all_of(Problem.Costs.begin(), Problem.Costs.end(), Integer)) {
    return false;
  }
  return std::all_of(Problem.Rows.begin(), Problem.Rows.end(), [&](const TExactRow& Row) {
    return Integer(Row.Rhs) &&
           std::all_of(Row.Coefficients.begin(), Row.Coefficients.end(), Integer);
  });
}

// Coefficients of the data, not all 0.
std::vector<TRational> Coefficients(TVariantRandom& Random, const TVariantSettings& S) {
  std::vector<TRational> Row;
  do {
    Row.clear();
    for (int j = 0; j < S.Vars; ++j) {
      Row.push_back(DataNumber(Random, S, TDataNeed::Any));
    }
  } while (std::all_of(Row.begin(), Row.end(), [](const TRational& a) { return sgn(a) == 0; }));
  return Row;
}

}  // namespace

TRational DataNumber(TVariantRandom& Random, const TVariantSettings& S, TDataNeed Need) {
  const long long d = NextDenominator(Random, S);
  const long long Low = S.Low * d;
  const long long High = S.High * d;
  if (Need == TDataNeed::NonNegative && Random.Chance(1, 4)) {
    return 0;
  }
  if (Need == TDataNeed::Positive || Need == TDataNeed::NonNegative) {
    return NonZeroBetween(Random, std::max(Low, 1LL), High, d);
  }
  if (Need == TDataNeed::Any && Low <= 0 && Random.Chance(1, 4)) {
    return 0;
  }
  return NonZeroBetween(Random, Low, High, d);
}

TExactProblem CandidateProblem(TVariantRandom& Random, const TVariantSettings& S) {
  TExactProblem Problem;
  do {
    Problem = TExactProblem();
    for (int j = 0; j < S.Vars; ++j) {
      Problem.Costs.push_back(
          DataNumber(Random, S, S.Degenerate ? TDataNeed::NonNegative : TDataNeed::Positive));
    }
    for (int i = 0; i < S.Rows; ++i) {
      TExactRow Row;
      Row.Coefficients = Coefficients(Random, S);
      Row.GreaterEqual = Random.Chance(3, 4);
      Row.Rhs = DataNumber(Random, S, TDataNeed::NonZero);
      Problem.Rows.push_back(std::move(Row));
    }
  } while (S.Numbers == TVariantNumbers::OneDecimal && AllIntegers(Problem));
  return Problem;
}

std::optional<TExactRow> CandidateAddedRow(TVariantRandom& Random, const TVariantSettings& S,
                                           const std::vector<TRational>& X) {
  // Few terms, as such a row usually has, each on a variable that is
  // positive at X (on the others no row cuts X off): each term of the
  // current basis adds to the denominators of the row rewritten in it.
  std::vector<int> Positive;
  for (int j = 0; j < S.Vars; ++j) {
    if (sgn(X[static_cast<std::size_t>(j)]) > 0) {
      Positive.push_back(j);
    }
  }
  if (Positive.empty()) {
    return std::nullopt;
  }
  TExactRow Row;
  Row.Coefficients.assign(static_cast<std::size_t>(S.Vars), TRational(0));
  const int Terms = static_cast<int>(Random.Between(1, std::min<int>(Positive.size(), 3)));
  for (int Placed = 0; Placed < Terms;) {
    const int j = Positive[static_cast<std::size_t>(Random.Between(0, Positive.size() - 1))];
    TRational& a = Row.Coefficients[static_cast<std::size_t>(j)];
    if (sgn(a) == 0) {
      a = DataNumber(Random, S, TDataNeed::NonZero);
      ++Placed;
    }
  }
  TRational Activity = 0;
  for (int j = 0; j < S.Vars; ++j) {
    Activity += Row.Coefficients[static_cast<std::size_t>(j)] * X[static_cast<std::size_t>(j)];
  }
  // A right-hand side k / d of the range from about half of Activity up to
  // below it: a row that cuts deeper leaves no feasible point more often, or
  // takes more steps.
  const long long d = NextDenominator(Random, S);
  const TRational Scaled = Activity * static_cast<long>(d);
  mpz_class Ceiling;
  mpz_cdiv_q(Ceiling.get_mpz_t(), Scaled.get_num_mpz_t(), Scaled.get_den_mpz_t());
  if (Ceiling <= 1) {
    return std::nullopt;
  }
  const long long High = std::min<long long>(S.High * d, Ceiling.get_si() - 1);
  const long long Low = std::max<long long>(1, (Ceiling.get_si() + 1) / 2);
  if (Low > High) {
    return std::nullopt;
  }
  Row.Rhs = NonZeroBetween(Random, Low, High, d);
  return Row;
}
