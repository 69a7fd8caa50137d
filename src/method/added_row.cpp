#include "method/exact_tableau.h"

#include "method/row_scaling.h"

#include <stdexcept>

void TExactTableau::KeepStructuralBlock() {
  std::vector<mpz_class> Row(static_cast<std::size_t>(FVarCount + 1));
  mpz_class RowDenominator;
  for (int i = 1; i <= FConCount; ++i) {
    StructuralRow(i, Row);
    for (int j = 1; j <= FVarCount; ++j) {
      At(i, j) = Row[j];
    }
  }
  FFull = true;
  for (int i = 1; i <= FConCount; ++i) {
    RowDenominator = FDenominator * RowScale(i);
    for (int j = 1; j <= FVarCount; ++j) {
      RefreshNearest(i, j, RowDenominator);
    }
  }
  // The full tableau keeps every entry itself.
  FScaled.clear();
  FShown.clear();
}

// The new row is D times the scaled constraint less, for each basic
// structural variable, its scaled coefficient times that variable's row: the
// constraint in terms of the nonbasic variables. The basis gains the new
// slack, so D stays |det B|.
void TExactTableau::AppendRow(const TExactRow& Row) {
  const int n = FVarCount;
  const int t = FConCount + 1;
  if (t > MaxConstraints) {
    throw std::length_error("the tableau has no room for another row");
  }
  if (!FFull) {
    KeepStructuralBlock();
  }
  const mpz_class Scale = CommonDenominator(Row.Coefficients, Row.Rhs);
  // Stored as "<=": a ">=" constraint negated.
  const int Sign = Row.GreaterEqual ? -1 : 1;
  std::vector<mpz_class> ScaledRow(static_cast<std::size_t>(n + 1));
  ScaledRow[0] = Scaled(Row.Rhs, Scale, Sign);
  for (int j = 1; j <= n; ++j) {
    ScaledRow[j] = Scaled(Row.Coefficients[j - 1], Scale, Sign);
  }

  const int Width = n + t;  // columns 0..n+m of the old rows
  for (int j = 0; j < Width; ++j) {
    At(t, j) = j <= n ? FDenominator * ScaledRow[j] : mpz_class(0);
  }
  for (int i = 1; i < t; ++i) {
    const int Basic = FNB[i];
    if (Basic > n || sgn(ScaledRow[Basic]) == 0) {
      continue;
    }
    for (int j = 0; j < Width; ++j) {
      mpz_submul(At(t, j).get_mpz_t(), ScaledRow[Basic].get_mpz_t(), Numerator(i, j).get_mpz_t());
    }
  }
  const int Slack = n + t;
  for (int i = 0; i < t; ++i) {
    At(i, Slack) = 0;
    FTab[i][Slack] = 0.0;
  }
  At(t, Slack) = FDenominator;
  FColumnScale[Slack] = Scale;
  FConCount = t;
  FNB[t] = Slack;
  FBasicRow[Slack] = t;

  const mpz_class RowDenominator = FDenominator * Scale;
  for (int j = 0; j < Width; ++j) {
    RefreshNearest(t, j, RowDenominator);
  }
  FTab[t][Slack] = 1.0;
}
