#pragma once

#include "method/rational.h"
#include "method/rational_text.h"

#include <QString>

#include <vector>

// A term c·x_v of a linear expression; with a Factor other than 1 the
// variable stands as (Factor·x_v), the way an integer-scaled slack is counted.
struct TLinearTerm {
  int Variable;
  TRational Coefficient;
  mpz_class Factor = 1;
};

// How a number of the text is written: ShownText (the current view) or FractionText.
using TValueText = QString (*)(const TRational&);

// "x1 + 2·x2", "-x1 - 0,5·x4": the terms in the order given, zero ones left
// out, "0" when all are zero; the sizes of the coefficients written by Text.
QString LinearText(const std::vector<TLinearTerm>& Terms, TValueText Text = ShownText);
