/*
 * Holds the tableau as integer numerators over the common FDenominator, with row and column scales
 * that turn them into the entries' values, and nearest doubles in FTab. Load scales each
 * constraint to integers and starts from the slack basis. Until FFull is set, the structural
 * columns of the constraint rows are not stored as numerators; StructuralRow and ColumnNumerators
 * rebuild them from the slack columns, which hold the basis inverse, and the scaled constraints in
 * FScaled.
 */
#include "method/exact_tableau.h"

#include "method/row_scaling.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

void TExactTableau::Load(const TExactProblem& Problem) {
  const int n = Problem.VarCount();
  const int m = Problem.ConCount();
  if (n > MaxVariables || m > MaxConstraints) {
    throw std::length_error("the problem is larger than the state holds");
  }
  // Only what the last run used is set back, and its integers are given
  // back: a whole new 51 x 101 tableau for every load costs more than the
  // run of a small problem.
  const int Width = FVarCount + FConCount + 1;
  for (int i = 0; i <= FConCount; ++i) {
    for (int j = 0; j < Width; ++j) {
      At(i, j) = mpz_class();
    }
  }
  std::fill(FColumnScale.begin(), FColumnScale.begin() + Width, mpz_class(1));
  FDenominator = 1;
  FCostScale = 1;
  FFull = false;
  std::fill(std::begin(FNF), std::end(FNF), 0);
  std::fill(std::begin(FNB), std::end(FNB), 0);
  std::fill(std::begin(FBasicRow), std::end(FBasicRow), 0);
  std::fill(std::begin(FNfPosition), std::end(FNfPosition), 0);
  std::fill(&FTab[0][0], &FTab[0][0] + sizeof FTab / sizeof FTab[0][0], 0.0);
  std::fill(&FOrig[0][0], &FOrig[0][0] + sizeof FOrig / sizeof FOrig[0][0], 0.0);
  FScaled.assign((m + 1) * (MaxVariables + 1), mpz_class());
  FShown.assign((m + 1) * (MaxVariables + 1), TQuotient());
  // Set only now, because the clearing above needs the last run's counts to find the entries it
  // must reset.
  FVarCount = n;
  FConCount = m;

  // With a common denominator of 6, costs 1/2 and 2/3 are stored as 3 and 4; the doubles keep the
  // costs as typed.
  FCostScale = CommonDenominator(Problem.Costs, TRational(1));
  for (int j = 1; j <= n; ++j) {
    const TRational& Cost = Problem.Costs[j - 1];
    At(0, j) = Scaled(Cost, FCostScale);
    FTab[0][j] = FOrig[0][j] = NearestDouble(Cost);
  }
  for (int i = 1; i <= m; ++i) {
    const TExactRow& Row = Problem.Rows[i - 1];
    // Negating turns ">=" into "<=": x1/2 + x2/3 >= 1 at scale 6 becomes -3, -2 with right-hand
    // side -6.
    const int Sign = Row.GreaterEqual ? -1 : 1;
    const mpz_class Scale = CommonDenominator(Row.Coefficients, Row.Rhs);
    At(i, 0) = Scaled(Row.Rhs, Scale, Sign);
    FTab[i][0] = Sign * NearestDouble(Row.Rhs);
    for (int j = 1; j <= n; ++j) {
      const TRational& Coefficient = Row.Coefficients[j - 1];
      FScaled[i * (MaxVariables + 1) + j] = Scaled(Coefficient, Scale, Sign);
      Shown(i, j) = {ScaledEntry(i, j), Scale};
      FTab[i][j] = FOrig[i][j] = Sign * NearestDouble(Coefficient);
    }
    At(i, n + i) = 1;
    FTab[i][n + i] = 1.0;
    // The scaled row's slack is Scale times the typed row's slack, and the column scale carries
    // that factor.
    FColumnScale[n + i] = Scale;
    FNB[i] = n + i;
    // The inverse of FNB; a variable left at 0 is nonbasic, which the rebuilding methods test for.
    FBasicRow[n + i] = i;
  }
  for (int k = 1; k <= n; ++k) {
    FNF[k] = k;
    FNfPosition[k] = k;
  }
}

// Fills Row[1..n] and leaves the rest alone; r must be a constraint row, since 0 in FBasicRow
// means nonbasic. A basic column is D in its own row and 0 elsewhere. A nonbasic one is the
// inverse's row r times the scaled column: inverse numerators 2 and -1 with entries 3 and 4 give
// 2*3 - 1*4 = 2, still over D.
void TExactTableau::StructuralRow(int r, std::vector<mpz_class>& Row) const {
  const int n = FVarCount;
  for (int j = 1; j <= n; ++j) {
    Row[j] = FBasicRow[j] == r ? FDenominator : mpz_class(0);
  }
  for (int k = 1; k <= FConCount; ++k) {
    const mpz_class& Inverse = Numerator(r, n + k);
    if (sgn(Inverse) == 0) {
      continue;
    }
    for (int j = 1; j <= n; ++j) {
      if (FBasicRow[j] == 0) {
        mpz_addmul(Row[j].get_mpz_t(), Inverse.get_mpz_t(), ScaledEntry(k, j).get_mpz_t());
      }
    }
  }
}

void TExactTableau::RowNumerators(int r, std::vector<mpz_class>& Row) const {
  const int Width = FVarCount + FConCount + 1;
  Row.resize(Width);
  for (int j = 0; j < Width; ++j) {
    if (Kept(r, j)) {
      Row[j] = Numerator(r, j);
    }
  }
  if (!FFull) {
    StructuralRow(r, Row);
  }
}

void TExactTableau::ColumnNumerators(int s, std::vector<mpz_class>& Column) const {
  const int m = FConCount;
  Column.resize(m + 1);
  Column[0] = Numerator(0, s);
  // The answer for row 1 serves all constraint rows.
  if (Kept(1, s)) {
    for (int i = 1; i <= m; ++i) {
      Column[i] = Numerator(i, s);
    }
    return;
  }
  for (int i = 1; i <= m; ++i) {
    Column[i] = FBasicRow[s] == i ? FDenominator : mpz_class(0);
  }
  // The unit column is already complete for a basic s; adding the products would count its D
  // twice.
  if (FBasicRow[s] != 0) {
    return;
  }
  for (int k = 1; k <= m; ++k) {
    const mpz_class& Entered = ScaledEntry(k, s);
    if (sgn(Entered) == 0) {
      continue;
    }
    for (int i = 1; i <= m; ++i) {
      mpz_addmul(Column[i].get_mpz_t(), Numerator(i, FVarCount + k).get_mpz_t(),
                 Entered.get_mpz_t());
    }
  }
}

// Not reduced: numerator 3, column scale 2, D = 4 and row scale 6 give 6/24, not 1/4.
TQuotient TExactTableau::Quotient(int i, int j) const {
  if (!Kept(i, j)) {
    return Shown(i, j);
  }
  return {Numerator(i, j) * ColumnScale(j), FDenominator * RowScale(i)};
}

bool TExactTableau::IsZero(int i, int j) const {
  return sgn(Kept(i, j) ? Numerator(i, j) : Shown(i, j).Numerator) == 0;
}

// Reads the stored numerator, so the entry must be kept; KeepStructuralBlock therefore fills the
// block and sets FFull first. RowDenominator is FDenominator * RowScale(i), formed once per row by
// the caller.
void TExactTableau::RefreshNearest(int i, int j, const mpz_class& RowDenominator) {
  const mpz_class& Scale = FColumnScale[j];
  if (mpz_cmp_ui(Scale.get_mpz_t(), 1) == 0) {
    FTab[i][j] = NearestDouble(Numerator(i, j), RowDenominator);
    return;
  }
  // One scratch value for all calls: no allocation per entry.
  static thread_local mpz_class Product;
  mpz_mul(Product.get_mpz_t(), Numerator(i, j).get_mpz_t(), Scale.get_mpz_t());
  FTab[i][j] = NearestDouble(Product, RowDenominator);
}
