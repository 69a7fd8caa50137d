#pragma once

#include "method/exact_problem.h"
#include "method/rational.h"
#include "method/variant_random.h"
#include "method/variant_settings.h"

#include <optional>
#include <vector>

// The random data of a candidate variant. Which candidates become variants
// the solution decides (variant_solution.h); here only the numbers are drawn,
// in one fixed order from the variant's random numbers.

// What a number of the data may be.
enum class TDataNeed {
  Any,          // 0 too when the range holds it, drawn one time in four
  NonZero,      // a right-hand side
  Positive,     // a cost, or the right-hand side of the added row
  NonNegative,  // a cost of a variant with a degenerate step: 0 one time in four
};

// One number of the data in [Low, High]: an integer, or with one decimal
// place k/d with d = 1, 2 or 10 drawn 5 : 3 : 2, so that many pivots stay
// small; uniform over the values of the range that Need allows.
TRational DataNumber(TVariantRandom& Random, const TVariantSettings& Settings, TDataNeed Need);

// n costs (positive, or with a degenerate step not negative) and m rows, each ">=" three times in
// four, with coefficients not all 0 and a right-hand side not 0. With one decimal place, some
// number of the data is not an integer.
TExactProblem CandidateProblem(TVariantRandom& Random, const TVariantSettings& Settings);

// A "<=" row that the point X (x_1..x_n) violates: one to three terms of the
// data's numbers on variables positive at X, a positive right-hand side of
// the range from about half of their value at X up to below it; none when the
// drawn terms leave no such right-hand side.
std::optional<TExactRow> CandidateAddedRow(TVariantRandom& Random, const TVariantSettings& Settings,
                                           const std::vector<TRational>& X);
