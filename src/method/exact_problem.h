#pragma once

#include "method/rational.h"

#include <vector>

// A linear program as this program takes it, exactly: minimise
// sum_j Costs[j-1] * x_j subject to the rows, x >= 0.

// One constraint row as the user typed it: sum_j Coefficients[j-1] * x_j <= Rhs,
// or >= Rhs. The tableau stores a ">=" row negated.
struct TExactRow {
  std::vector<TRational> Coefficients;
  bool GreaterEqual = false;
  TRational Rhs;
};

inline bool operator==(const TExactRow& A, const TExactRow& B) {
  return A.Coefficients == B.Coefficients && A.GreaterEqual == B.GreaterEqual && A.Rhs == B.Rhs;
}
inline bool operator!=(const TExactRow& A, const TExactRow& B) {
  return !(A == B);
}

struct TExactProblem {
  std::vector<TRational> Costs;
  std::vector<TExactRow> Rows;
  // Constraints appended after optima, in order; each is a "<=" row.
  std::vector<TExactRow> Added;

  int VarCount() const { return static_cast<int>(Costs.size()); }
  int ConCount() const { return static_cast<int>(Rows.size()); }

  // Every constraint in the order of the tableau's rows: the entered rows,
  // then the added ones.
  std::vector<const TExactRow*> AllRows() const {
    std::vector<const TExactRow*> All;
    for (const TExactRow& Row : Rows) {
      All.push_back(&Row);
    }
    for (const TExactRow& Row : Added) {
      All.push_back(&Row);
    }
    return All;
  }
};

inline bool operator==(const TExactProblem& A, const TExactProblem& B) {
  return A.Costs == B.Costs && A.Rows == B.Rows && A.Added == B.Added;
}
