/*
 * Chooses the visible rectangle, the tick positions and the visible piece of a line, all in exact
 * rationals, so comparisons with edges and corners need no tolerance.
 */
#include "picture/view_rect.h"

#include <algorithm>

namespace {

bool LessPoint(const TExactPoint& A, const TExactPoint& B) {
  return A.X1 < B.X1 || (A.X1 == B.X1 && A.X2 < B.X2);
}

// Where the line meets the axes in x >= 0.
void AddAxisCrossings(const TConstraintLine& Line, std::vector<TExactPoint>& Points) {
  // The sign test drops crossings on the negative half-axes: x1 + 2·x2 = 4 gives (4; 0) and (0;
  // 2), while x1 + x2 = -1 gives none.
  if (sgn(Line.A1) != 0 && sgn(Line.B / Line.A1) >= 0) {
    Points.push_back({Line.B / Line.A1, 0});
  }
  if (sgn(Line.A2) != 0 && sgn(Line.B / Line.A2) >= 0) {
    Points.push_back({0, Line.B / Line.A2});
  }
}

TRational Ceil(const TRational& Value) {
  mpz_class Result;
  // Rounds towards plus infinity for negative values too: -7/2 becomes -3.
  mpz_cdiv_q(Result.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return TRational(Result);
}

}  // namespace

TExactRect FitView(const TFeasibleRegion& Region, const std::vector<TConstraintLine>& Lines,
                   const std::vector<TExactPoint>& Path) {
  std::vector<TExactPoint> Points{{0, 0}};
  Points.insert(Points.end(), Region.Vertices.begin(), Region.Vertices.end());
  Points.insert(Points.end(), Path.begin(), Path.end());
  if (Region.Empty()) {
    for (const TConstraintLine& Line : Lines) {
      AddAxisCrossings(Line, Points);
    }
  }
  TExactRect View{Points[0].X1, Points[0].X1, Points[0].X2, Points[0].X2};
  for (const TExactPoint& Point : Points) {
    View.X1Min = std::min(View.X1Min, Point.X1);
    View.X1Max = std::max(View.X1Max, Point.X1);
    View.X2Min = std::min(View.X2Min, Point.X2);
    View.X2Max = std::max(View.X2Max, Point.X2);
  }
  TRational Span1 = View.X1Max - View.X1Min;
  TRational Span2 = View.X2Max - View.X2Min;
  // Everything on one line or in one point: the flat direction borrows the other's extent.
  if (sgn(Span1) == 0 && sgn(Span2) == 0) {
    // A single point gets an extent of 1 each way, since PlotPoint divides by the extent.
    Span1 = Span2 = 1;
  } else if (sgn(Span1) == 0) {
    Span1 = Span2;
  } else if (sgn(Span2) == 0) {
    Span2 = Span1;
  }
  View.X1Max = View.X1Min + Span1;
  View.X2Max = View.X2Min + Span2;
  const TRational Margin(1, 10);
  View.X1Min -= Span1 * Margin;
  View.X1Max += Span1 * Margin;
  View.X2Min -= Span2 * Margin;
  View.X2Max += Span2 * Margin;
  // Span1 and Span2 are still the extents without margin: 0 to 10 becomes -1 to 11, and 13.5 at
  // the top when unbounded.
  if (Region.Unbounded) {
    const TRational Beyond(1, 4);
    View.X1Max += Span1 * Beyond;
    View.X2Max += Span2 * Beyond;
  }
  return View;
}

TRational TickStep(const TRational& Low, const TRational& High, int MaxTicks) {
  const TRational Span = High - Low;
  const TRational Most(MaxTicks);
  TRational Step(1);
  // Finds the smallest fitting power of ten. A span of 12 with 7 ticks goes from 1 to 10, then the
  // factor 1/5 gives 2, as 12 / 2 = 6 fits. A span of 0 would keep the second loop running for
  // ever.
  while (Span / Step > Most) {
    Step *= 10;
  }
  while (Span / (Step / 10) <= Most) {
    Step /= 10;
  }
  // Step fits and a tenth of it does not: 2 or 5 tenths may.
  for (const TRational& Factor : {TRational(1, 5), TRational(1, 2)}) {
    if (Span / (Step * Factor) <= Most) {
      return Step * Factor;
    }
  }
  return Step;
}

std::vector<TRational> TickValues(const TRational& Low, const TRational& High,
                                  const TRational& Step) {
  std::vector<TRational> Values;
  // Multiplying a whole K keeps zero among the ticks when it is in range: from -1.2 with step 2, K
  // starts at 0.
  for (TRational K = Ceil(Low / Step); K * Step <= High; K += 1) {
    Values.push_back(K * Step);
  }
  return Values;
}

std::optional<TExactSegment> LineInRect(const TRational& A1, const TRational& A2,
                                        const TRational& B, const TExactRect& Rect) {
  std::vector<TExactPoint> Points;
  // A vertical line has no x2 to solve for; the other pair of edges finds it.
  if (sgn(A2) != 0) {
    for (const TRational& X1 : {Rect.X1Min, Rect.X1Max}) {
      const TRational X2 = (B - A1 * X1) / A2;
      if (Rect.X2Min <= X2 && X2 <= Rect.X2Max) {
        Points.push_back({X1, X2});
      }
    }
  }
  if (sgn(A1) != 0) {
    for (const TRational& X2 : {Rect.X2Min, Rect.X2Max}) {
      const TRational X1 = (B - A2 * X2) / A1;
      if (Rect.X1Min <= X1 && X1 <= Rect.X1Max) {
        Points.push_back({X1, X2});
      }
    }
  }
  if (Points.empty()) {
    return std::nullopt;
  }
  // A line through a corner is found on both edges there, so Points may hold duplicates. All
  // points lie on one line, so the least and greatest are its ends.
  const auto [Low, High] = std::minmax_element(Points.begin(), Points.end(), LessPoint);
  if (*Low == *High) {
    return std::nullopt;
  }
  return TExactSegment{*Low, *High};
}
