/*
 * Expands one tableau row into a numerator and a denominator for each column, without changing the
 * tableau.
 */
#include "method/whole_tableau.h"

std::vector<TQuotient> WholeTableauRow(const TExactTableau& T, int i) {
  const int Width = T.VarCount() + T.ConCount() + 1;
  std::vector<TQuotient> Row(static_cast<std::size_t>(Width));
  if (i == 0) {
    // The cost row is kept whole in either phase.
    for (int j = 0; j < Width; ++j) {
      Row[static_cast<std::size_t>(j)] = T.Quotient(0, j);
    }
    return Row;
  }
  std::vector<mpz_class> Numerators;
  T.RowNumerators(i, Numerators);
  const mpz_class Denominator = T.Denominator() * T.RowScale(i);
  for (int j = 0; j < Width; ++j) {
    // The numerators come without their column's scale, which is multiplied in here; the row's
    // scale already sits in the shared denominator.
    Row[static_cast<std::size_t>(j)] = {Numerators[static_cast<std::size_t>(j)] * T.ColumnScale(j),
                                        Denominator};
  }
  return Row;
}
