#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"

#include <optional>
#include <vector>

class QWidget;

// MakeVariants under a progress dialog over Parent that shows when the work
// takes longer than half a second, with a button that cancels it: nothing
// then. Raises as MakeVariants does.
std::optional<std::vector<TVariant>> MakeVariantsShowingProgress(QWidget* Parent,
                                                                 const TVariantSettings& Settings,
                                                                 int First, int Count);
