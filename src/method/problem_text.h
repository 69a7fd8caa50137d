#pragma once

#include "method/exact_problem.h"
#include "method/rational.h"
#include "method/rational_text.h"

#include <QString>

#include <vector>

// The problem in algebraic form, numbers in the view given (decimals or
// fractions): the picture's legend, the sentences, the journal and the report
// write it alike.

// A term c·x_v of a linear expression; with a Factor other than 1 the
// variable stands as (Factor·x_v), the way an integer-scaled slack is counted.
// The dual problem's variables are named y_v instead.
struct TLinearTerm {
  int Variable;
  TRational Coefficient;
  mpz_class Factor = 1;
  QChar Letter = QLatin1Char('x');
};

// "x1 + 2·x2", "-x1 - 0,5·x4": the terms in the order given, zero ones left
// out, "0" when all are zero. With MostTerms > 0, the terms after that many
// are "+ …".
QString LinearText(const std::vector<TLinearTerm>& Terms, TNumberView View, int MostTerms = 0);
// The same where Coefficients[k] belongs to x(k+1).
QString LinearText(const std::vector<TRational>& Coefficients, TNumberView View, int MostTerms = 0);

// "x1 + 2·x2 ≥ 4": the row as typed.
QString ConstraintText(const TExactRow& Row, TNumberView View);

// "Z = x1 + x2 → min".
QString ObjectiveText(const std::vector<TRational>& Costs, TNumberView View);
