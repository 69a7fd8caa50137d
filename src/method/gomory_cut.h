#pragma once

#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/problem_text.h"

#include <vector>

// Gomory's fractional cut from a row of the exact tableau, with its derivation
// kept as data, for a problem in which every variable must be integer.
//
// A slack is an integer at integer x only when its row has integer data, so
// each row counts in integer terms: multiplied by the least L_k that makes
// its coefficients and right-hand side integers, its slack counted as
// L_k·x(n+k). This is how the exact tableau keeps its rows, so row r in these
// terms is the tableau's numerators over its common denominator:
//   y_B + sum_j w_j·y_j = w_0   (j nonbasic; every y_j a nonnegative integer).
// For integer y the sum of frac(w_j)·y_j differs from frac(w_0) by an
// integer and is not negative, so
//   sum_j frac(w_j)·y_j >= frac(w_0),
// which the basic solution (every y_j = 0) breaks when frac(w_0) > 0. Each
// counted slack is then replaced by its row, L_k·x(n+k) = L_k·h_k - L_k·g_k·x
// (g_k·x <= h_k the row as stored), which leaves a "<=" row in x_1..x_n with
// integer coefficients.

// a - floor(a), in [0, 1).
TRational FractionalPart(const TRational& Value);

// Whether x_j must be integer: the marks of x_1..x_n, an empty list marking every one.
bool MustBeInteger(const std::vector<bool>& Integer, int j);

// Whether the basic solution gives a fractional value to a structural
// variable that must be integer.
bool HasFractionalValue(const TExactRun& Run, const std::vector<bool>& Integer);

// The row of the cut: the one whose right-hand side in integer terms has the
// largest fractional part, the first of equal ones; 0 when every one is an integer.
int GomoryRow(const TExactRun& Run);

// A slack of the cut's row through its row: Factor·x(Variable) = Constant +
// sum_j Terms x_j, integer data.
struct TSlackRow {
  int Variable;
  mpz_class Factor;
  TRational Constant;
  std::vector<TLinearTerm> Terms;
};

struct TGomoryCut {
  // The tableau row (1..m) and its basic variable, counted RowFactor times
  // (the L of a basic slack, else 1).
  int Row = 0;
  int BasicVariable = 0;
  mpz_class RowFactor = 1;
  // The row in integer terms: every nonbasic variable with a coefficient
  // other than 0, ascending, its Factor the L of a slack; the right-hand side
  // and its fractional part.
  std::vector<TLinearTerm> RowTerms;
  TRational Rhs;
  TRational RhsFraction;
  // The cut sum frac(w_j)·y_j >= frac(w_0) over the terms whose fraction is not 0.
  std::vector<TLinearTerm> FractionTerms;
  // The slacks among those terms through their rows, ascending.
  std::vector<TSlackRow> SlackRows;
  // After the substitution: sum Coefficients x <= Rhs in x_1..x_n. Since
  // each row has integer data, this is y_B + sum floor(w_j)·y_j <= floor(w_0)
  // in x (subtract the row from the cut), so every coefficient is an
  // integer; the proposal is the row divided by the greatest common divisor
  // of its coefficients and right-hand side.
  TExactRow Substituted;
  mpz_class Divisor = 1;
  TExactRow Proposal;
};

// The cut of a row that GomoryRow gave (its fractional part is not 0).
TGomoryCut GomoryCut(const TExactRun& Run, int Row);
