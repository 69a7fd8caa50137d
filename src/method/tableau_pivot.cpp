#include "method/exact_tableau.h"

// One pivot on the integer tableau. With p = Row[s] < 0 the pivot numerator
// and D the old denominator, the new denominator is -p; row r is negated and
// every other row i becomes (Column[i] * Row[j] - M[i][j] * p) / D, which
// divides exactly. Basic columns stay unit columns and need no arithmetic; a
// row or column whose entry in the pivot column or row is 0 keeps its values
// (only their common denominator changes), so their doubles are not redone.

void TExactTableau::Pivot(int r, int s) {
  std::vector<mpz_class> Row;
  std::vector<mpz_class> Column;
  RowNumerators(r, Row);
  ColumnNumerators(s, Column);
  if (!FFull) {
    // The structural block shows the row and column as computed before the pivot.
    ShowComputed(r, s, Row, Column);
  }
  const std::vector<int> Changing = ChangingColumns(r, s);
  const mpz_class NewDenominator = -Row[s];
  EliminateOtherRows(r, Row, Column, Changing, NewDenominator);
  DividePivotRow(r, Changing);
  KeepBasicUnitColumns(r, NewDenominator);
  SetEnteringUnitColumn(r, s, NewDenominator);
  FDenominator = NewDenominator;
  ExchangeBasis(r, s);
  RefreshChangedDoubles(r, Row, Column, Changing);
}

void TExactTableau::ShowComputed(int r, int s, const std::vector<mpz_class>& Row,
                                 const std::vector<mpz_class>& Column) {
  const mpz_class RowDenominator = FDenominator * RowScale(r);
  for (int j = 1; j <= FVarCount; ++j) {
    Shown(r, j) = {Row[j], RowDenominator};
    FTab[r][j] = NearestDouble(Row[j], RowDenominator);
  }
  if (s > FVarCount) {
    return;
  }
  for (int i = 1; i <= FConCount; ++i) {
    const mpz_class Denominator = FDenominator * RowScale(i);
    FTab[i][s] = NearestDouble(Column[i], Denominator);
    Shown(i, s) = {Column[i], Denominator};
  }
}

std::vector<int> TExactTableau::ChangingColumns(int r, int s) const {
  const int Width = FVarCount + FConCount + 1;
  const int Leaving = FNB[r];
  std::vector<int> Changing;
  Changing.reserve(static_cast<std::size_t>(Width));
  for (int j = 0; j < Width; ++j) {
    if (j != s && (j == 0 || FBasicRow[j] == 0 || j == Leaving)) {
      Changing.push_back(j);
    }
  }
  return Changing;
}

void TExactTableau::EliminateOtherRows(int r, const std::vector<mpz_class>& Row,
                                       const std::vector<mpz_class>& Column,
                                       const std::vector<int>& Changing,
                                       const mpz_class& NewDenominator) {
  mpz_class Product;
  for (int i = 0; i <= FConCount; ++i) {
    if (i == r) {
      continue;
    }
    const bool Eliminated = sgn(Column[i]) != 0;
    for (int j : Changing) {
      if (!Kept(i, j)) {
        continue;
      }
      mpz_class& Entry = At(i, j);
      if (Eliminated && sgn(Row[j]) != 0) {
        mpz_mul(Product.get_mpz_t(), Column[i].get_mpz_t(), Row[j].get_mpz_t());
        mpz_addmul(Product.get_mpz_t(), Entry.get_mpz_t(), NewDenominator.get_mpz_t());
      } else if (sgn(Entry) != 0) {
        mpz_mul(Product.get_mpz_t(), Entry.get_mpz_t(), NewDenominator.get_mpz_t());
      } else {
        continue;
      }
      mpz_divexact(Entry.get_mpz_t(), Product.get_mpz_t(), FDenominator.get_mpz_t());
    }
  }
}

void TExactTableau::DividePivotRow(int r, const std::vector<int>& Changing) {
  for (int j : Changing) {
    if (Kept(r, j)) {
      mpz_neg(At(r, j).get_mpz_t(), At(r, j).get_mpz_t());
    }
  }
}

void TExactTableau::KeepBasicUnitColumns(int r, const mpz_class& NewDenominator) {
  for (int i = 1; i <= FConCount; ++i) {
    if (i != r && Kept(i, FNB[i])) {
      At(i, FNB[i]) = NewDenominator;
    }
  }
}

void TExactTableau::SetEnteringUnitColumn(int r, int s, const mpz_class& NewDenominator) {
  for (int i = 0; i <= FConCount; ++i) {
    if (Kept(i, s)) {
      At(i, s) = i == r ? NewDenominator : mpz_class(0);
      FTab[i][s] = i == r ? 1.0 : 0.0;
    }
  }
}

void TExactTableau::ExchangeBasis(int r, int s) {
  const int Leaving = FNB[r];
  const int Position = FNfPosition[s];
  FNF[Position] = Leaving;
  FNfPosition[Leaving] = Position;
  FNfPosition[s] = 0;
  FNB[r] = s;
  FBasicRow[s] = r;
  FBasicRow[Leaving] = 0;
}

void TExactTableau::RefreshChangedDoubles(int r, const std::vector<mpz_class>& Row,
                                          const std::vector<mpz_class>& Column,
                                          const std::vector<int>& Changing) {
  mpz_class RowDenominator;
  for (int i = 0; i <= FConCount; ++i) {
    if (i != r && sgn(Column[i]) == 0) {
      continue;
    }
    RowDenominator = FDenominator * RowScale(i);
    for (int j : Changing) {
      if (Kept(i, j) && sgn(Row[j]) != 0) {
        RefreshNearest(i, j, RowDenominator);
      }
    }
  }
}
