#pragma once

#include "method/exact_problem.h"

#include <utility>
#include <vector>

// An exact solver written for the tests alone, sharing nothing with the
// program's method: the dual simplex method on the whole tableau in plain
// rationals, from the slack basis of the rows and then the added constraints.

enum class TReferenceRule {
  // Bland's rule for the dual method: the negative row whose basic variable
  // has the smallest number; of the smallest ratios the smallest variable.
  Bland,
  // The first row with the smallest right-hand side; the smallest ratio, of
  // equal ones the smallest variable number (the program's revised step).
  OrdinaryAscending,
  // The same row; of equal ratios the earlier NF position (the full tableau).
  OrdinaryListOrder,
};

enum class TReferenceStatus { Optimal, Infeasible, Cycling };

class TReferenceSimplex {
 public:
  explicit TReferenceSimplex(const TExactProblem& Problem);

  // A constraint (stored as "<="), rewritten in the current basis.
  void Append(const TExactRow& Row);
  // The next pivot (r, s): (0, 0) at the optimum, (r, 0) when row r has no
  // negative entry in a nonbasic column.
  std::pair<int, int> Choose(TReferenceRule Rule) const;
  void Pivot(int r, int s);
  // Pivots to the end; Cycling when the lists NB and NF come back as they were.
  TReferenceStatus Solve(TReferenceRule Rule, int MaxPivots = 10000);

  int VarCount() const { return FVarCount; }
  int ConCount() const { return static_cast<int>(FTab.size()) - 1; }
  const TRational& At(int i, int j) const { return FTab[i][j]; }
  int NB(int i) const { return FNB[i]; }
  int NF(int k) const { return FNF[k]; }
  TRational Z() const { return -FTab[0][0]; }
  // x_1..x_n+m, element 0 unused.
  std::vector<TRational> Solution() const;
  // Every pivot made, as (r, s).
  const std::vector<std::pair<int, int>>& Path() const { return FPath; }

 private:
  int FVarCount;
  std::vector<std::vector<TRational>> FTab;
  std::vector<int> FNF;  // element 0 unused
  std::vector<int> FNB;
  std::vector<std::pair<int, int>> FPath;
};
