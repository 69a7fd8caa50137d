#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"
#include "report/lab_report.h"

#include <QString>

#include <vector>

// The answer key of the variants, numbers as fractions: for each variant
// every step (its pivot row and the variable leaving it, the entering
// variable, the pivot element, Z after the step) and the optimum x and Z;
// then the added row with its steps and optimum; then each Gomory cut, how
// it is made, its steps and optimum.
std::vector<TReportSection> AnswerSections(const std::vector<TVariant>& Variants,
                                           const TVariantSettings& Settings);

// The title of the key's document.
QString AnswersTitle();
