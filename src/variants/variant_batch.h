#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"

#include <functional>
#include <optional>
#include <vector>

// Told how many variants are made so far, now and then also during the
// search for the next one; answers whether to go on.
using TVariantProgress = std::function<bool(int Done)>;

// Variants First .. First + Count - 1 of the settings, in order. Raises the
// program's error, a translated message, when the settings or the numbers break
// a limit, or when a variant cannot be made (the first such one ends the
// work). Nothing when Progress said to stop.
std::optional<std::vector<TVariant>> MakeVariants(const TVariantSettings& Settings, int First,
                                                  int Count, const TVariantProgress& Progress = {});
