/*
 * Solves a linear program by the dual simplex method on a full tableau of exact fractions. The
 * constructor puts the costs into row 0 and hands the rows to Append, which gives a row its slack
 * column; Solve then alternates Choose and Pivot until an end is reached. Column 0 holds the
 * right-hand sides and column v belongs to variable v, basic or not, so an entering variable's
 * number is also its column.
 */
#include "support/reference_simplex.h"

#include <algorithm>
#include <set>

TReferenceSimplex::TReferenceSimplex(const TExactProblem& Problem)
    : FVarCount(Problem.VarCount()), FNF(1) {
  const int n = FVarCount;
  FTab.push_back(std::vector<TRational>(n + 1));
  for (int j = 1; j <= n; ++j) {
    FTab[0][j] = Problem.Costs[j - 1];
    FNF.push_back(j);
  }
  FNB.push_back(0);
  for (const TExactRow& Row : Problem.Rows) {
    Append(Row);
  }
  for (const TExactRow& Row : Problem.Added) {
    Append(Row);
  }
}

void TReferenceSimplex::Append(const TExactRow& Row) {
  const int n = FVarCount;
  for (std::vector<TRational>& Line : FTab) {
    Line.push_back(0);
  }
  const int Width = static_cast<int>(FTab[0].size());
  std::vector<TRational> New(Width);
  const int Sign = Row.GreaterEqual ? -1 : 1;
  // A ">=" row changes sign: x1 + 2 x2 >= 4 is stored as -x1 - 2 x2 + slack = -4.
  New[0] = Sign * Row.Rhs;
  for (int j = 1; j <= n; ++j) {
    New[j] = Sign * Row.Coefficients[j - 1];
  }
  New[Width - 1] = 1;
  // Clears the basic columns from the new row. The basic columns are unit columns, so clearing one
  // leaves the others as they are.
  for (int i = 1; i < static_cast<int>(FTab.size()); ++i) {
    const TRational Factor = New[FNB[i]];
    if (Factor != 0) {
      for (int j = 0; j < Width; ++j) {
        New[j] -= Factor * FTab[i][j];
      }
    }
  }
  FTab.push_back(New);
  FNB.push_back(Width - 1);
}

std::pair<int, int> TReferenceSimplex::Choose(TReferenceRule Rule) const {
  const int m = ConCount();
  int r = 0;
  for (int i = 1; i <= m; ++i) {
    if (FTab[i][0] >= 0) {
      continue;
    }
    const bool Better = Rule == TReferenceRule::Bland ? FNB[i] < FNB[r] : FTab[i][0] < FTab[r][0];
    if (r == 0 || Better) {
      r = i;
    }
  }
  if (r == 0) {
    return {0, 0};
  }
  std::vector<int> Order(FNF.begin() + 1, FNF.end());
  if (Rule != TReferenceRule::OrdinaryListOrder) {
    std::sort(Order.begin(), Order.end());
  }
  int s = 0;
  TRational Best;
  for (int v : Order) {
    if (FTab[r][v] < 0) {
      const TRational Ratio = FTab[0][v] / -FTab[r][v];
      // The strict comparison keeps the first of equal ratios, so the order of the candidates
      // settles ties.
      if (s == 0 || Ratio < Best) {
        s = v;
        Best = Ratio;
      }
    }
  }
  return {r, s};
}

void TReferenceSimplex::Pivot(int r, int s) {
  const int Width = static_cast<int>(FTab[0].size());
  const TRational Element = FTab[r][s];
  for (TRational& Value : FTab[r]) {
    Value /= Element;
  }
  for (int i = 0; i < static_cast<int>(FTab.size()); ++i) {
    // Copied, because the loop below overwrites this entry. Row 0 takes part, which updates the
    // costs and -Z.
    const TRational Factor = FTab[i][s];
    if (i != r && Factor != 0) {
      for (int j = 0; j < Width; ++j) {
        FTab[i][j] -= Factor * FTab[r][j];
      }
    }
  }
  *std::find(FNF.begin() + 1, FNF.end(), s) = FNB[r];
  FNB[r] = s;
  FPath.emplace_back(r, s);
}

TReferenceStatus TReferenceSimplex::Solve(TReferenceRule Rule, int MaxPivots) {
  std::set<std::pair<std::vector<int>, std::vector<int>>> Seen;
  for (int Pivots = 0; Pivots < MaxPivots; ++Pivots) {
    // The key includes the order of both lists, so the same basis in another order counts as new.
    if (!Seen.emplace(FNB, FNF).second) {
      return TReferenceStatus::Cycling;
    }
    const auto [r, s] = Choose(Rule);
    if (r == 0) {
      return TReferenceStatus::Optimal;
    }
    if (s == 0) {
      return TReferenceStatus::Infeasible;
    }
    Pivot(r, s);
  }
  return TReferenceStatus::Cycling;
}

std::vector<TRational> TReferenceSimplex::Solution() const {
  std::vector<TRational> X(FTab[0].size());
  for (int i = 1; i <= ConCount(); ++i) {
    X[FNB[i]] = FTab[i][0];
  }
  return X;
}
