/*
 * Builds variant settings by value and searches for a variant that fits them. Helpers take a copy,
 * change it and return it, so calls can be nested and the caller's settings stay as they were.
 */
#include "support/variant_settings.h"

#include "method/variant_search.h"

#include <gtest/gtest.h>

TVariantSettings VariantSettings(int n, int m, int MinSteps, int MaxSteps, int Denominator) {
  TVariantSettings S;
  S.Vars = n;
  S.Rows = m;
  S.MinSteps = MinSteps;
  S.MaxSteps = MaxSteps;
  S.MaxDenominator = Denominator;
  return S;
}

TVariantSettings WithNumbers(TVariantSettings S, TVariantNumbers Numbers, int Low, int High) {
  S.Numbers = Numbers;
  S.Low = Low;
  S.High = High;
  return S;
}

TVariantSettings WithAdded(TVariantSettings S) {
  S.Added = true;
  return S;
}

TVariantSettings WithCuts(TVariantSettings S, int Cuts) {
  S.Integer = true;
  S.MaxCuts = Cuts;
  return S;
}

TVariantSettings WithDegenerateStep(TVariantSettings S) {
  S.Degenerate = true;
  return S;
}

TVariant FoundVariant(const TVariantSettings& S, int Number) {
  TVariantSearch Search = FindVariant(S, Number);
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the empty
  // variant below avoids dereferencing an empty optional.
  EXPECT_TRUE(Search.Variant.has_value())
      << "no variant " << Number << " after " << Search.Attempts << " candidates";
  return Search.Variant ? std::move(*Search.Variant) : TVariant();
}
