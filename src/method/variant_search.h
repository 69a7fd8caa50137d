#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"

#include <array>
#include <functional>
#include <optional>

// The search for a variant: candidates drawn in turn from the variant's own
// random numbers (VariantSeed), the first one that meets every setting is the
// variant. So the variant depends on its number and the settings alone, and
// the search is bounded: after MaxVariantAttempts candidates it gives up.

// Every candidate is a problem of the data; with a second part, each gets up
// to this many added rows drawn for its first optimum.
constexpr int MaxVariantAttempts = 20000;
constexpr int AddedRowTries = 8;

struct TVariantSearch {
  std::optional<TVariant> Variant;
  // The candidates drawn, and why each was refused (indexed by TVariantRejection).
  int Attempts = 0;
  std::array<int, VariantRejectionKinds> Rejections{};
  // KeepGoing said to stop before a variant was found.
  bool Stopped = false;

  // The reason given most often, the first of equal ones.
  TVariantRejection MostCommon() const;
};

// Variant Number of the settings, which must have no SettingsFault (raises
// std::invalid_argument otherwise). KeepGoing, when set, is asked now and
// then whether to go on.
TVariantSearch FindVariant(const TVariantSettings& Settings, int Number,
                           const std::function<bool()>& KeepGoing = {});
