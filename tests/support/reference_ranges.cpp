#include "support/reference_ranges.h"

#include <stdexcept>

namespace {

// Rows 1..m over the columns 0 (right-hand side) and 1..n+m, row 0 the costs
// (the reduced costs once the basic columns are eliminated, -Z in column 0).
using TTable = std::vector<std::vector<TRational>>;

// The stored problem: a ">=" row negated, a slack of +1 in every row.
TTable StoredTable(const std::vector<const TExactRow*>& Rows, const TExactProblem& Problem) {
  const int n = Problem.VarCount();
  const int m = static_cast<int>(Rows.size());
  TTable Table(static_cast<std::size_t>(m + 1), std::vector<TRational>(n + m + 1));
  for (int j = 1; j <= n; ++j) {
    Table[0][j] = Problem.Costs[j - 1];
  }
  for (int i = 1; i <= m; ++i) {
    const int Sign = Rows[i - 1]->GreaterEqual ? -1 : 1;
    Table[i][0] = Sign * Rows[i - 1]->Rhs;
    for (int j = 1; j <= n; ++j) {
      Table[i][j] = Sign * Rows[i - 1]->Coefficients[j - 1];
    }
    Table[i][n + i] = 1;
  }
  return Table;
}

// Gauss-Jordan: each basic column becomes a unit column; RowOf[v] is the
// row in which v is basic, 0 for a nonbasic v.
std::vector<int> Eliminate(TTable& Table, const std::vector<int>& Basic) {
  const int m = static_cast<int>(Table.size()) - 1;
  const int Width = static_cast<int>(Table[0].size());
  std::vector<int> RowOf(static_cast<std::size_t>(Width));
  std::vector<bool> Taken(static_cast<std::size_t>(m + 1));
  for (int v : Basic) {
    int r = 1;
    while (r <= m && (Taken[r] || Table[r][v] == 0)) {
      ++r;
    }
    if (r > m) {
      throw std::invalid_argument("the basic columns are not independent");
    }
    Taken[r] = true;
    RowOf[v] = r;
    const TRational Pivot = Table[r][v];
    for (TRational& Entry : Table[r]) {
      Entry /= Pivot;
    }
    for (int i = 0; i <= m; ++i) {
      const TRational Factor = Table[i][v];
      if (i != r && Factor != 0) {
        for (int j = 0; j < Width; ++j) {
          Table[i][j] -= Factor * Table[r][j];
        }
      }
    }
  }
  return RowOf;
}

// The smallest of the ratios offered, with every variable that reaches it.
class TSmallest {
 public:
  void Offer(const TRational& Ratio, int Variable) {
    if (FTied.empty() || Ratio < FRatio) {
      FRatio = Ratio;
      FTied = {Variable};
    } else if (Ratio == FRatio) {
      FTied.push_back(Variable);
    }
  }
  // Base moved by the smallest ratio in Direction, unbounded without one.
  TReferenceEnd End(const TRational& Base, int Direction) const {
    TReferenceEnd End;
    if (FTied.empty()) {
      End.Infinity = Direction;
      return End;
    }
    End.Limit = Base + Direction * FRatio;
    End.Tied = FTied;
    return End;
  }

 private:
  TRational FRatio;
  std::vector<int> FTied;  // ascending: the variables are offered in order
};

}  // namespace

TReferenceRanges ReferenceRanges(const TExactProblem& Problem, const std::vector<int>& Basic) {
  const std::vector<const TExactRow*> Rows = Problem.AllRows();
  const int n = Problem.VarCount();
  const int m = static_cast<int>(Rows.size());
  TTable Table = StoredTable(Rows, Problem);
  const std::vector<int> RowOf = Eliminate(Table, Basic);
  TReferenceRanges Ranges;
  Ranges.Z = -Table[0][0];

  for (int j = 1; j <= n; ++j) {
    TReferenceRange Range;
    const TRational& Cost = Problem.Costs[j - 1];
    const int r = RowOf[j];
    if (r == 0) {
      // Only d_j moves with c_j.
      Range.Low.Limit = Cost - Table[0][j];
      Range.Low.Tied = {j};
      Range.High.Infinity = 1;
    } else {
      // c_j + t: every nonbasic d_k - t alpha_rk stays >= 0.
      TSmallest Down;
      TSmallest Up;
      for (int k = 1; k <= n + m; ++k) {
        const TRational& Alpha = Table[r][k];
        if (RowOf[k] != 0 || Alpha == 0) {
          continue;
        }
        (Alpha > 0 ? Up : Down).Offer(Table[0][k] / abs(Alpha), k);
      }
      Range.Low = Down.End(Cost, -1);
      Range.High = Up.End(Cost, 1);
      Range.Rate = Table[r][0];
    }
    Ranges.Costs.push_back(Range);
  }

  for (int i = 1; i <= m; ++i) {
    const TExactRow& Typed = *Rows[i - 1];
    const int Sign = Typed.GreaterEqual ? -1 : 1;
    // b_i + t: x_B + Sign t (column n+i of B^-1) stays >= 0.
    TSmallest Down;
    TSmallest Up;
    for (int v = 1; v <= n + m; ++v) {
      const int r = RowOf[v];
      if (r == 0 || Table[r][n + i] == 0) {
        continue;
      }
      const TRational Moves = Sign * Table[r][n + i];
      (Moves > 0 ? Down : Up).Offer(Table[r][0] / abs(Moves), v);
    }
    TReferenceRange Range;
    Range.Low = Down.End(Typed.Rhs, -1);
    Range.High = Up.End(Typed.Rhs, 1);
    // The multiplier of the stored row is -d of its slack; the typed row has Sign times it.
    Range.Rate = -Sign * Table[0][n + i];
    Ranges.Rows.push_back(Range);
  }
  return Ranges;
}
