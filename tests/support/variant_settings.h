#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"

// Settings of variants as the tests and benchmarks write them: n x m, the
// steps to the first optimum and the largest denominator, integers from 0 to
// 9; the helpers change one setting each.
TVariantSettings VariantSettings(int n, int m, int MinSteps, int MaxSteps, int Denominator = 10);
TVariantSettings WithNumbers(TVariantSettings S, TVariantNumbers Numbers, int Low, int High);
TVariantSettings WithAdded(TVariantSettings S);
TVariantSettings WithCuts(TVariantSettings S, int Cuts);
TVariantSettings WithDegenerateStep(TVariantSettings S);

// Variant Number of the settings; the test fails (and gets an empty variant)
// when the search finds none.
TVariant FoundVariant(const TVariantSettings& S, int Number);
