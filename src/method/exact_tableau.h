#pragma once

#include "method/exact_problem.h"
#include "method/rational.h"
#include "state/problem_state.h"

#include <vector>

// The tableau of a run, exactly, in integers (fraction-free pivoting).
//
// Row i of the problem is multiplied by the least positive integer L_i that
// makes its coefficients and right-hand side integers, the cost row by L_0;
// in this scaled problem the slack of row i is L_i times the slack as typed.
// Every entry is kept as an integer numerator over one common denominator
// D = |det B| of the scaled basis, so a pivot divides exactly, no entry is
// ever reduced, and the entry the state shows is
//   Tab[i][j] = Numerator(i, j) * ColumnScale(j) / (D * RowScale(i)).
//
// Revised phase (no added constraint): column 0, the slack block (the
// inverse basis) and row 0 are kept; a step computes the pivot row and the
// entering column from the scaled problem, and the structural block only
// shows the row and column that the steps computed. Full tableau (after an
// added constraint): every entry is kept.
//
// Beside the exact values the tableau keeps the nearest double of every
// entry it shows, recomputed only where a change touched the value.
class TExactTableau {
 public:
  // The problem's slack basis with -Z = 0; a ">=" row is stored negated.
  // Raises std::length_error beyond the sizes of the state.
  void Load(const TExactProblem& Problem);

  int VarCount() const { return FVarCount; }
  int ConCount() const { return FConCount; }
  bool Full() const { return FFull; }
  int NF(int k) const { return FNF[k]; }
  int NB(int i) const { return FNB[i]; }
  // The row in which variable v is basic, 0 when it is nonbasic.
  int BasicRow(int v) const { return FBasicRow[v]; }
  // The position in NF of a nonbasic variable.
  int NfPosition(int v) const { return FNfPosition[v]; }

  // Kept for every i in column 0 and the slack block, for every j in row 0,
  // and everywhere in the full tableau.
  const mpz_class& Numerator(int i, int j) const { return FNumerators[Index(i, j)]; }
  const mpz_class& Denominator() const { return FDenominator; }
  // 1 for column 0 and a structural variable, L_k for the slack of row k.
  const mpz_class& ColumnScale(int j) const { return FColumnScale[j]; }
  // L_0 for row 0, the scale of its basic variable for a constraint row.
  const mpz_class& RowScale(int i) const { return i == 0 ? FCostScale : FColumnScale[FNB[i]]; }

  // Numerators of row r over the columns 0..n+m, and of column s over the
  // rows 0..m, as the full tableau has them; the revised phase computes the
  // structural part from the inverse basis and the scaled problem.
  void RowNumerators(int r, std::vector<mpz_class>& Row) const;
  void ColumnNumerators(int s, std::vector<mpz_class>& Column) const;

  // The exact value of Tab[i][j] and whether it is 0, for i = 0..m and
  // j = 0..n+m (the structural block as shown in the revised phase); the
  // quotient is the same value unreduced, cheaper to get.
  TRational Value(int i, int j) const { return Quotient(i, j).Reduced(); }
  TQuotient Quotient(int i, int j) const;
  bool IsZero(int i, int j) const;
  // Its nearest double, which the state's Tab holds.
  double Nearest(int i, int j) const { return FTab[i][j]; }
  // The entered problem (row 0 the costs, rows 1.. the coefficients in the
  // stored form), as nearest doubles: the state's Orig.
  double NearestOrig(int i, int j) const { return FOrig[i][j]; }

  // Variable s (nonbasic, with a negative entry in row r) enters row r and
  // takes the leaving variable's place in NF. Raises EMathError "Floating
  // point overflow" when a changed value leaves the range of doubles.
  void Pivot(int r, int s);

  // Appends the constraint as row m+1 with slack n+m+1 (stored in "<=" form),
  // rewritten in the current basis; the tableau is full from then on, every structural column
  // the true column of the current basis. Raises EMathError as Pivot does.
  void AppendRow(const TExactRow& Row);

 private:
  // Packs every value of a tableau and restores it exactly.
  friend class TPackedRun;

  static int Index(int i, int j) { return i * (MaxColumns + 1) + j; }
  mpz_class& At(int i, int j) { return FNumerators[Index(i, j)]; }
  const mpz_class& ScaledEntry(int k, int j) const { return FScaled[k * (MaxVariables + 1) + j]; }
  TQuotient& Shown(int i, int j) { return FShown[i * (MaxVariables + 1) + j]; }
  const TQuotient& Shown(int i, int j) const { return FShown[i * (MaxVariables + 1) + j]; }
  // Whether the numerator of (i, j) is kept: see the class comment.
  bool Kept(int i, int j) const { return FFull || i == 0 || j == 0 || j > FVarCount; }
  // Structural entry j of row r of B^-1 A over D, from the scaled problem.
  void StructuralRow(int r, std::vector<mpz_class>& Row) const;
  // The nearest double of Numerator(i, j) over D * RowScale(i) into FTab.
  void RefreshNearest(int i, int j, const mpz_class& RowDenominator);
  // The pivot row and column the revised step computed, as shown.
  void ShowComputed(int r, int s, const std::vector<mpz_class>& Row,
                    const std::vector<mpz_class>& Column);
  // Writes the structural block of B^-1 A: the start of the full tableau.
  void KeepStructuralBlock();

  // The sub-steps of Pivot(r, s), each called once in this order. Row and
  // Column are the numerators of the pivot row and column before the pivot
  // (RowNumerators, ColumnNumerators), p = Row[s] and D the old denominator.
  //
  // The columns whose entries can change: column 0, the nonbasic ones and
  // the leaving variable's; never the entering one.
  std::vector<int> ChangingColumns(int r, int s) const;
  // Every row i but r, over the changing columns it keeps:
  // (Column[i] * Row[j] - M[i][j] * p) / D, exactly; NewDenominator is -p.
  void EliminateOtherRows(int r, const std::vector<mpz_class>& Row,
                          const std::vector<mpz_class>& Column, const std::vector<int>& Changing,
                          const mpz_class& NewDenominator);
  // Row r divided by the pivot element: over the new denominator -p that is
  // its numerators negated.
  void DividePivotRow(int r, const std::vector<int>& Changing);
  // The unit entry of every other basic variable is the new denominator.
  void KeepBasicUnitColumns(int r, const mpz_class& NewDenominator);
  // Column s becomes the unit column of row r, its doubles 1 and 0.
  void SetEnteringUnitColumn(int r, int s, const mpz_class& NewDenominator);
  // Variable s becomes basic in row r; the leaving one takes s's place in NF.
  void ExchangeBasis(int r, int s);
  // The nearest doubles of the entries whose values changed: those with a
  // nonzero entry both in the pivot column (Column[i]) and in the pivot row
  // (Row[j]). Needs the new denominator and basis.
  void RefreshChangedDoubles(int r, const std::vector<mpz_class>& Row,
                             const std::vector<mpz_class>& Column,
                             const std::vector<int>& Changing);

  int FVarCount = 0;
  int FConCount = 0;
  bool FFull = false;
  int FNF[MaxVariables + 1] = {};
  int FNB[MaxConstraints + 1] = {};
  int FBasicRow[MaxColumns + 1] = {};
  int FNfPosition[MaxColumns + 1] = {};
  std::vector<mpz_class> FNumerators =
      std::vector<mpz_class>((MaxConstraints + 1) * (MaxColumns + 1));
  mpz_class FDenominator = 1;
  std::vector<mpz_class> FColumnScale = std::vector<mpz_class>(MaxColumns + 1, mpz_class(1));
  mpz_class FCostScale = 1;
  // The scaled structural coefficients of the entered rows: A' = L_i a_ij.
  std::vector<mpz_class> FScaled;
  std::vector<TQuotient> FShown;
  double FTab[MaxConstraints + 1][MaxColumns + 1] = {};
  double FOrig[MaxConstraints + 1][MaxVariables + 1] = {};
};
