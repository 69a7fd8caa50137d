/*
 * Generates random linear programs whose feasibility is mostly known in advance, rescales them,
 * and drives an exact run to its end. The feasible generator picks a point first and places each
 * right-hand side on its side; the infeasible ones build a contradiction, in the reals or only in
 * the integers, into the rows. Most rows are made in 64-bit units and turned into rationals by
 * ToProblem. Generated right-hand sides are kept away from 0, which the program refuses. The order
 * of the random draws matters: moving one changes the problems that a seed gives.
 */
#include "support/random_problems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// Rows are generated in exact integer units (hundredths, ones or 1E-14), so
// that a point meets a row exactly and a contradiction is exact.
using TUnits = std::int64_t;

// One constraint with both sides in the same units, so its meaning does not depend on the scale:
// in hundredths, 250 and 400 stand for 2.5 x1 against 4.
struct TIntegerRow {
  std::vector<TUnits> Coefficients;
  bool GreaterEqual = false;
  TUnits Rhs = 0;
};

bool Chance(std::mt19937_64& Random, double Probability) {
  return std::bernoulli_distribution(Probability)(Random);
}

// Both ends are included, so a draw of an index passes the size less 1. Low must not exceed High.
TUnits Uniform(std::mt19937_64& Random, TUnits Low, TUnits High) {
  return std::uniform_int_distribution<TUnits>(Low, High)(Random);
}

constexpr TUnits TenPow12 = 1000000000000;
constexpr TUnits TenPow14 = 100 * TenPow12;

TUnits UnitsPerOne(TDataKind Kind) {
  switch (Kind) {
    case TDataKind::TwoDecimal:
      return 100;
    case TDataKind::Integer:
      return 1;
    case TDataKind::FifteenDigit:
      return TenPow14;
  }
  return 1;
}

// A positive magnitude: an integer 1..9, a two-decimal value 0.01..9.99, or
// 15 digits from 1 to 10.
TUnits PositiveValue(std::mt19937_64& Random, TDataKind Kind) {
  switch (Kind) {
    case TDataKind::TwoDecimal:
      // Half of the draws are whole numbers, such as 100 * 7 = 700 units for 7; the others are any
      // number of hundredths from 1 to 999.
      return Chance(Random, 0.5) ? 100 * Uniform(Random, 1, 9) : Uniform(Random, 1, 999);
    case TDataKind::Integer:
      return Uniform(Random, 1, 9);
    case TDataKind::FifteenDigit:
      return Uniform(Random, TenPow14, 10 * TenPow14 - 1);
  }
  return 1;
}

TUnits RandomCoefficient(std::mt19937_64& Random, TDataKind Kind) {
  if (Chance(Random, 0.15)) {
    return 0;
  }
  const TUnits Magnitude = PositiveValue(Random, Kind);
  return Chance(Random, 0.5) ? Magnitude : -Magnitude;
}

// Costs are never negative, so over x >= 0 the objective cannot fall below 0 and a feasible
// problem has an optimum.
TUnits RandomCost(std::mt19937_64& Random, TDataKind Kind) {
  return Chance(Random, 0.1) ? 0 : PositiveValue(Random, Kind);
}

// A right-hand side of 15 significant digits at most, rounded away from the
// point's activity so that the point still meets the row.
TUnits RoundedRhs(TUnits Rhs, bool Down) {
  TUnits Unit = 1;
  // Finds the power of ten that leaves 15 digits: 1234567890123456 gets Unit 10 and becomes
  // 1234567890123450 downwards or 1234567890123460 upwards.
  while (std::llabs(Rhs) / Unit >= 1000000000000000) {
    Unit *= 10;
  }
  // Integer division truncates towards zero, so a negative value is divided by way of its
  // magnitude, rounded up, to get a true floor.
  const TUnits Floor = (Rhs >= 0 ? Rhs / Unit : -((-Rhs + Unit - 1) / Unit)) * Unit;
  return Down || Floor == Rhs ? Floor : Floor + Unit;
}

// Chooses a point with coordinates 0 to 9 and builds rows that it meets. The point is in whole
// ones, so coefficient times coordinate stays in the row's units. With 50 variables and 15-digit
// coefficients the sum stays below 50 * 9 * 1E15 = 4.5E17, which fits 64 bits.
std::vector<TIntegerRow> FeasibleRows(std::mt19937_64& Random, int n, int m, TDataKind Kind) {
  std::vector<TUnits> Point(n);
  for (TUnits& x : Point) {
    x = Chance(Random, 0.3) ? 0 : Uniform(Random, 1, 9);
  }
  // The largest slack is 5 in each kind: 5 ones, 500 hundredths, or 500 * 1E12 units of 1E-14.
  const TUnits SlackUnit = Kind == TDataKind::FifteenDigit ? TenPow12 : 1;
  const TUnits MaxSlack = Kind == TDataKind::Integer ? 5 : 500;
  std::vector<TIntegerRow> Rows(m);
  for (TIntegerRow& Row : Rows) {
    TUnits Activity = 0;
    for (int j = 0; j < n; ++j) {
      Row.Coefficients.push_back(RandomCoefficient(Random, Kind));
      Activity += Row.Coefficients[j] * Point[j];
    }
    Row.GreaterEqual = Chance(Random, 0.6);
    const TUnits Slack = Chance(Random, 0.3) ? 0 : SlackUnit * Uniform(Random, 1, MaxSlack);
    const TUnits Direction = Row.GreaterEqual ? -1 : 1;
    // With activity 12 and slack 3, a ">=" row gets 9 and a "<=" row 15. A slack of 0 puts the
    // point on the row's boundary unless rounding moves it.
    Row.Rhs = RoundedRhs(Activity + Direction * Slack, Row.GreaterEqual);
    if (Row.Rhs == 0) {
      // A zero is moved further to the side that the point allows, below 0 for ">=" and above it
      // for "<=", so the point still meets the row.
      Row.Rhs = Direction * SlackUnit * Uniform(Random, 1, MaxSlack);
    }
  }
  return Rows;
}

TRational FromUnits(TUnits Value, TDataKind Kind) {
  // The values go through decimal text because the GMP classes take long, which is not 64 bits
  // wide on every platform.
  TRational Result(mpz_class(std::to_string(Value)), mpz_class(std::to_string(UnitsPerOne(Kind))));
  // GMP needs fractions in lowest terms for its arithmetic and comparisons: 250/100 becomes 5/2.
  Result.canonicalize();
  return Result;
}

TExactProblem ToProblem(std::mt19937_64& Random, int n, const std::vector<TIntegerRow>& Rows,
                        TDataKind Kind) {
  TExactProblem Problem;
  for (int j = 0; j < n; ++j) {
    // The costs are drawn after the rows, from the same generator.
    Problem.Costs.push_back(FromUnits(RandomCost(Random, Kind), Kind));
  }
  for (const TIntegerRow& Row : Rows) {
    TExactRow Converted;
    for (TUnits a : Row.Coefficients) {
      Converted.Coefficients.push_back(FromUnits(a, Kind));
    }
    Converted.GreaterEqual = Row.GreaterEqual;
    Converted.Rhs = FromUnits(Row.Rhs, Kind);
    Problem.Rows.push_back(std::move(Converted));
  }
  return Problem;
}

}  // namespace

TExactProblem RandomFeasibleProblem(std::mt19937_64& Random, int n, int m, TDataKind Kind) {
  return ToProblem(Random, n, FeasibleRows(Random, n, m, Kind), Kind);
}

// Makes m - 1 feasible rows and slips in one that contradicts up to three of them. It needs m >=
// 2, so that there is a row to contradict.
TExactProblem RandomInfeasibleProblem(std::mt19937_64& Random, int n, int m, TDataKind Kind) {
  std::vector<TIntegerRow> Rows = FeasibleRows(Random, n, m - 1, Kind);
  // In "<=" form g . x <= h, with y >= 0 over the rows: the new row is
  // (P - sum y g) . x <= -(sum y h) - q with P >= 0 and q > 0. Adding y times
  // the rows to it gives P . x <= -q, which no x >= 0 meets.
  const TUnits One = UnitsPerOne(Kind);
  std::vector<TUnits> Combination(n, 0);
  TUnits CombinedRhs = 0;
  const int Count = static_cast<int>(Uniform(Random, 1, std::min(3, m - 1)));
  for (int c = 0; c < Count; ++c) {
    const TIntegerRow& Row = Rows[Uniform(Random, 0, m - 2)];
    // A ">=" row enters "<=" form by a change of sign, which the negative y carries. For x1 + x2
    // >= 4 and weight 1 the combination is -x1 - x2 with right-hand side -4; without excess and
    // with q = 1 the new row is x1 + x2 <= 3. Drawing one row twice just adds its weights.
    const TUnits y = Uniform(Random, 1, 2) * (Row.GreaterEqual ? -1 : 1);
    for (int j = 0; j < n; ++j) {
      Combination[j] += y * Row.Coefficients[j];
    }
    CombinedRhs += y * Row.Rhs;
  }
  TIntegerRow Contradiction;
  for (int j = 0; j < n; ++j) {
    const TUnits Excess = Chance(Random, 0.3) ? Uniform(Random, 0, 3 * One) : 0;
    Contradiction.Coefficients.push_back(Excess - Combination[j]);
  }
  Contradiction.Rhs = -CombinedRhs - Uniform(Random, 1, 3 * One);
  if (Contradiction.Rhs == 0) {
    // Moving from 0 to -1 tightens a "<=" row, so the contradiction remains.
    Contradiction.Rhs = -1;
  }
  // Half of the time the row is negated into ">=" form, which describes the same set of points.
  if (Chance(Random, 0.5)) {
    Contradiction.GreaterEqual = true;
    for (TUnits& a : Contradiction.Coefficients) {
      a = -a;
    }
    Contradiction.Rhs = -Contradiction.Rhs;
  }
  // The m - 1 rows offer m places, the last of them the end of the list.
  Rows.insert(Rows.begin() + Uniform(Random, 0, m - 1), std::move(Contradiction));
  return ToProblem(Random, n, Rows, Kind);
}

// Builds an equality whose coefficients are multiples of Factor while its right-hand side is not,
// so real points meet it and integer ones cannot. With Factor 3, a = (1, 2), x = (2, 1) and Rest 1
// it is 3 x1 + 6 x2 = 13. The equality takes two rows, so m should be at least 2.
TExactProblem RandomIntegerInfeasibleProblem(std::mt19937_64& Random, int n, int m) {
  const TUnits Factor = Uniform(Random, 2, 3);
  const TUnits Rest = Uniform(Random, 1, Factor - 1);
  std::vector<TRational> Point;
  TExactRow Equal;
  TUnits Activity = 0;
  for (int j = 0; j < n; ++j) {
    const TUnits x = Uniform(Random, 0, 5);
    // The first coefficient is at least 1, as the shift of x1 below divides by it.
    const TUnits a = j == 0 ? Uniform(Random, 1, 3) : Uniform(Random, 0, 3);
    Point.push_back(x);
    Equal.Coefficients.push_back(Factor * a);
    Activity += Factor * a * x;
  }
  Equal.Rhs = Activity + Rest;
  // x1 moves by Rest / (Factor a_1), which puts the point on both rows.
  Point[0] += TRational(Rest) / Equal.Coefficients[0];
  TExactProblem Problem;
  Problem.Rows.push_back(Equal);
  // The same row in the other direction leaves only points where both sides are equal.
  Equal.GreaterEqual = true;
  Problem.Rows.push_back(Equal);
  for (int i = 2; i < m; ++i) {
    TExactRow Row;
    TRational RowActivity = 0;
    for (int j = 0; j < n; ++j) {
      Row.Coefficients.push_back(static_cast<long>(RandomCoefficient(Random, TDataKind::Integer)));
      RowActivity += Row.Coefficients.back() * Point[static_cast<std::size_t>(j)];
    }
    Row.GreaterEqual = Chance(Random, 0.6);
    const TUnits Slack = Chance(Random, 0.3) ? 0 : Uniform(Random, 1, 5);
    mpz_class Floor;
    // This division rounds towards minus infinity, also for negative activities. An activity of
    // 7/2 gives 3, so without slack the bounds are ">= 3" or "<= 4".
    mpz_fdiv_q(Floor.get_mpz_t(), RowActivity.get_num_mpz_t(), RowActivity.get_den_mpz_t());
    // Integer bounds on the point's side: floor, less the slack, for ">=",
    // the next integer up, plus the slack, for "<=".
    TRational Rhs = Row.GreaterEqual ? TRational(Floor - static_cast<long>(Slack))
                                     : TRational(Floor + 1 + static_cast<long>(Slack));
    if (Rhs == 0) {
      // The zero moves outwards, which keeps the fractional point within the row.
      Rhs = Row.GreaterEqual ? -1 : 1;
    }
    Row.Rhs = Rhs;
    Problem.Rows.push_back(std::move(Row));
  }
  std::shuffle(Problem.Rows.begin(), Problem.Rows.end(), Random);
  for (int j = 0; j < n; ++j) {
    Problem.Costs.push_back(static_cast<long>(RandomCost(Random, TDataKind::Integer)));
  }
  return Problem;
}

// Lets many rows meet in one vertex and adds redundant ones, which produces ties and degenerate
// pivots. The vertex meets those rows, but a contradicting zero row can still make the whole
// problem infeasible.
TExactProblem RandomDegenerateProblem(std::mt19937_64& Random, int n, int m) {
  const TDataKind Kind = TDataKind::TwoDecimal;
  std::vector<TUnits> Vertex(n);
  for (TUnits& x : Vertex) {
    x = Chance(Random, 0.4) ? 0 : Uniform(Random, 1, 4);
  }
  // A row through the origin would need the right-hand side 0.
  Vertex[Uniform(Random, 0, n - 1)] = Uniform(Random, 1, 4);
  std::vector<TIntegerRow> Rows;
  while (static_cast<int>(Rows.size()) < m) {
    TIntegerRow Row;
    const int Shape = static_cast<int>(Uniform(Random, 0, 9));
    // Of ten shapes, five give a row through the vertex, three a copy and two a zero row. The
    // first row is a vertex row whatever the draw, as a copy needs an earlier one.
    if (Shape <= 4 || Rows.empty()) {
      // Through the vertex: small integer coefficients, so that many ties come up.
      TUnits Activity = 0;
      for (int j = 0; j < n; ++j) {
        Row.Coefficients.push_back(Chance(Random, 0.3) ? 0 : 100 * Uniform(Random, -3, 3));
        Activity += Row.Coefficients[j] * Vertex[j];
      }
      if (Activity == 0) {
        // Nothing is added, so the loop draws a new shape. The vertex has a nonzero coordinate, so
        // a nonzero activity can be reached.
        continue;
      }
      Row.GreaterEqual = Chance(Random, 0.5);
      Row.Rhs = Activity;
    } else if (Shape <= 7) {
      // A copy of an earlier row, or a multiple of it, maybe with the other sign.
      Row = Rows[Uniform(Random, 0, static_cast<TUnits>(Rows.size()) - 1)];
      const TUnits Factor = Chance(Random, 0.5) ? 1 : Uniform(Random, 2, 3);
      const TUnits Sign = Chance(Random, 0.3) ? -1 : 1;
      for (TUnits& a : Row.Coefficients) {
        a *= Sign * Factor;
      }
      Row.Rhs *= Sign * Factor;
      // A negative multiplier turns the relation round: x1 - 2 x2 >= 3 times -2 is -2 x1 + 4 x2 <=
      // -6, the same constraint.
      Row.GreaterEqual = Sign < 0 ? !Row.GreaterEqual : Row.GreaterEqual;
    } else {
      // Zeros: 0 <= 5 and 0 >= -5 hold; now and then 0 <= -1 does not.
      Row.Coefficients.assign(n, 0);
      Row.GreaterEqual = Chance(Random, 0.5);
      const bool Contradicts = Chance(Random, 0.1);
      // The sign is positive just when the two flags agree: "<=" that holds gives 0 <= 5, ">="
      // that contradicts gives 0 >= 5.
      Row.Rhs = (Row.GreaterEqual == Contradicts ? 1 : -1) * 100 * Uniform(Random, 1, 5);
    }
    Rows.push_back(std::move(Row));
  }
  std::shuffle(Rows.begin(), Rows.end(), Random);
  TExactProblem Problem = ToProblem(Random, n, Rows, Kind);
  // Replaces the costs that ToProblem drew; these are plain 0, 1 or 2, not hundredths.
  for (TRational& Cost : Problem.Costs) {
    // Many zero and equal costs.
    Cost = Chance(Random, 0.4) ? 0 : static_cast<long>(Uniform(Random, 1, 2));
  }
  return Problem;
}

// Makes a row that X violates when CutOff is set and meets otherwise. X holds x_1 in element 0,
// unlike the vector from BasicSolution.
TExactRow RandomLessEqualRow(std::mt19937_64& Random, const std::vector<TRational>& X,
                             bool CutOff) {
  TExactRow Row;
  TRational Activity = 0;
  double Size = 1.0;
  for (const TRational& x : X) {
    Row.Coefficients.push_back(
        FromUnits(RandomCoefficient(Random, TDataKind::TwoDecimal), TDataKind::TwoDecimal));
    Activity += Row.Coefficients.back() * x;
    Size += std::fabs(NearestDouble(Row.Coefficients.back() * x));
  }
  // The distance is 1 to 20 percent of the size of the terms plus 1, far more than the rounding to
  // doubles can take away.
  const double Shift = std::uniform_real_distribution<double>(0.01, 0.2)(Random) * Size;
  const double Target = NearestDouble(Activity) + (CutOff ? -Shift : Shift);
  // Rounding to hundredths goes away from X: with activity 10 and shift 1.25, the right-hand side
  // is 875 units to cut X off and 1125 to keep it.
  TUnits Rhs = static_cast<TUnits>(CutOff ? std::floor(100.0 * Target) : std::ceil(100.0 * Target));
  // The program refuses a right-hand side of 0; one hundredth further keeps the side of X.
  if (Rhs == 0) {
    Rhs = CutOff ? -1 : 1;
  }
  Row.Rhs = FromUnits(Rhs, TDataKind::TwoDecimal);
  return Row;
}

// Multiplies both sides of row i by Factors[i]. The relation is left alone, so the factors have to
// be positive for the feasible set to stay the same.
TExactProblem ScaleRows(const TExactProblem& Problem, const std::vector<TRational>& Factors) {
  TExactProblem Scaled = Problem;
  for (std::size_t i = 0; i < Scaled.Rows.size(); ++i) {
    for (TRational& a : Scaled.Rows[i].Coefficients) {
      a *= Factors[i];
    }
    Scaled.Rows[i].Rhs *= Factors[i];
  }
  return Scaled;
}

// Scaling column j by a positive f amounts to measuring x_j in other units: its optimal value is
// divided by f, while Z is unchanged. With f = 10, 2 x1 becomes 20 x1 and x1 = 5 becomes 0.5.
TExactProblem ScaleColumns(const TExactProblem& Problem, const std::vector<TRational>& Factors) {
  TExactProblem Scaled = Problem;
  for (std::size_t j = 0; j < Scaled.Costs.size(); ++j) {
    Scaled.Costs[j] *= Factors[j];
    for (TExactRow& Row : Scaled.Rows) {
      Row.Coefficients[j] *= Factors[j];
    }
  }
  return Scaled;
}

// Exact powers of ten from 1E-9 to 1E9, such as 1/1000 for exponent -3. They are positive, as both
// scaling functions need.
std::vector<TRational> RandomScales(std::mt19937_64& Random, int Count) {
  std::vector<TRational> Scales;
  for (int k = 0; k < Count; ++k) {
    const int Exponent = static_cast<int>(Uniform(Random, -9, 9));
    mpz_class Power;
    mpz_ui_pow_ui(Power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(Exponent)));
    Scales.push_back(Exponent >= 0 ? TRational(Power) : TRational(mpz_class(1), Power));
  }
  return Scales;
}

TStepOutcome SolveToEnd(
    TExactRun& Run, const std::function<void(const TExactRun&, const TStepRecord&)>& AfterPivot) {
  // Far more pivots than any run of the data model's size takes.
  constexpr int MaxPivots = 100000;
  for (int Pivots = 0; Pivots < MaxPivots; ++Pivots) {
    const TStepRecord Record = Run.PlanStep();
    // The final record is not carried out, so Run keeps the tableau in which the outcome was found
    // and can be read afterwards.
    if (Record.Outcome != TStepOutcome::Pivot) {
      return Record.Outcome;
    }
    Run.CarryOut(Record);
    if (AfterPivot) {
      // Called with the tableau already changed by the pivot that Record describes.
      AfterPivot(Run, Record);
    }
  }
  throw std::runtime_error("the run did not end");
}

// Gives the values by variable number, from element 1, with the variables beyond VarCount after
// the first ones. Nonbasic variables keep the 0 that the vector starts with.
std::vector<TRational> BasicSolution(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  std::vector<TRational> X(static_cast<std::size_t>(T.VarCount() + T.ConCount() + 1));
  for (int i = 1; i <= T.ConCount(); ++i) {
    // NB(i) names the variable that is basic in row i, and column 0 holds its value.
    X[T.NB(i)] = T.Value(i, 0);
  }
  return X;
}

TRational Objective(const TExactRun& Run) {
  // The corner of the tableau holds the objective with its sign reversed: at Z = 14/5 it is -14/5.
  return -Run.Tableau().Value(0, 0);
}
