#pragma once

#include "method/rational.h"

// Rows of rationals as the tableau keeps them: multiplied by the least common
// denominator into integers.

// The least positive L that makes L * v an integer for every value.
template <typename TValues>
mpz_class CommonDenominator(const TValues& Values, const TRational& Also) {
  mpz_class Lcm = Also.get_den();
  for (const TRational& Value : Values) {
    mpz_lcm(Lcm.get_mpz_t(), Lcm.get_mpz_t(), Value.get_den().get_mpz_t());
  }
  return Lcm;
}

// Scale * Value, an integer when Scale is a multiple of Value's denominator.
inline mpz_class Scaled(const TRational& Value, const mpz_class& Scale, int Sign = 1) {
  mpz_class Result;
  mpz_divexact(Result.get_mpz_t(), Scale.get_mpz_t(), Value.get_den().get_mpz_t());
  Result *= Value.get_num();
  if (Sign < 0) {
    mpz_neg(Result.get_mpz_t(), Result.get_mpz_t());
  }
  return Result;
}
