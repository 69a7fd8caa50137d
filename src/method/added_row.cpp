#include "method/exact_tableau.h"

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
  mpz_class Scale = Row.Rhs.get_den();
  for (const TRational& Coefficient : Row.Coefficients) {
    mpz_lcm(Scale.get_mpz_t(), Scale.get_mpz_t(), Coefficient.get_den().get_mpz_t());
  }
  // Stored as "<=": a ">=" constraint negated.
  const int Sign = Row.GreaterEqual ? -1 : 1;
  std::vector<mpz_class> Scaled(static_cast<std::size_t>(n + 1));
  Scaled[0] = Sign * Row.Rhs.get_num() * (Scale / Row.Rhs.get_den());
  for (int j = 1; j <= n; ++j) {
    const TRational& Coefficient = Row.Coefficients[j - 1];
    Scaled[j] = Sign * Coefficient.get_num() * (Scale / Coefficient.get_den());
  }

  const int Width = n + t;  // columns 0..n+m of the old rows
  for (int j = 0; j < Width; ++j) {
    At(t, j) = j <= n ? FDenominator * Scaled[j] : mpz_class(0);
  }
  for (int i = 1; i < t; ++i) {
    const int Basic = FNB[i];
    if (Basic > n || sgn(Scaled[Basic]) == 0) {
      continue;
    }
    for (int j = 0; j < Width; ++j) {
      mpz_submul(At(t, j).get_mpz_t(), Scaled[Basic].get_mpz_t(), Numerator(i, j).get_mpz_t());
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
