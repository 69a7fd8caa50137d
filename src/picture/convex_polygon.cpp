#include "picture/convex_polygon.h"

#include <algorithm>

namespace {

// Twice the signed area of the triangle O, A, B: positive when it turns counterclockwise.
TRational Cross(const TExactPoint& O, const TExactPoint& A, const TExactPoint& B) {
  return (A.X1 - O.X1) * (B.X2 - O.X2) - (A.X2 - O.X2) * (B.X1 - O.X1);
}

// The point where the segment from S (outside or inside) to E crosses the
// half-plane's boundary, given their excesses of opposite signs.
TExactPoint Crossing(const TExactPoint& S, const TExactPoint& E, const TRational& SExcess,
                     const TRational& EExcess) {
  const TRational T = SExcess / (SExcess - EExcess);
  return {S.X1 + T * (E.X1 - S.X1), S.X2 + T * (E.X2 - S.X2)};
}

}  // namespace

std::vector<TExactPoint> RectCorners(const TExactRect& Rect) {
  return {{Rect.X1Min, Rect.X2Min},
          {Rect.X1Max, Rect.X2Min},
          {Rect.X1Max, Rect.X2Max},
          {Rect.X1Min, Rect.X2Max}};
}

bool OnBorder(const TExactRect& Rect, const TExactPoint& Point) {
  return Point.X1 == Rect.X1Min || Point.X1 == Rect.X1Max || Point.X2 == Rect.X2Min ||
         Point.X2 == Rect.X2Max;
}

std::vector<TExactPoint> ConvexHull(std::vector<TExactPoint> Points) {
  std::sort(Points.begin(), Points.end(), [](const TExactPoint& A, const TExactPoint& B) {
    return A.X1 < B.X1 || (A.X1 == B.X1 && A.X2 < B.X2);
  });
  Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
  if (Points.size() < 3) {
    return Points;
  }
  // Andrew's monotone chain: the lower hull left to right, then the upper one back.
  std::vector<TExactPoint> Hull;
  const auto AddChain = [&](auto First, auto Last) {
    const size_t Base = Hull.size();
    for (auto It = First; It != Last; ++It) {
      while (Hull.size() >= Base + 2 && sgn(Cross(Hull[Hull.size() - 2], Hull.back(), *It)) <= 0) {
        Hull.pop_back();
      }
      Hull.push_back(*It);
    }
    Hull.pop_back();  // the chain's last point starts the other chain
  };
  AddChain(Points.begin(), Points.end());
  AddChain(Points.rbegin(), Points.rend());
  return Hull;
}

std::vector<TExactPoint> ClipPolygon(const std::vector<TExactPoint>& Polygon,
                                     const THalfPlane& Plane) {
  std::vector<TExactPoint> Kept;
  for (size_t i = 0; i < Polygon.size(); ++i) {
    const TExactPoint& S = Polygon[(i + Polygon.size() - 1) % Polygon.size()];
    const TExactPoint& E = Polygon[i];
    const TRational SExcess = Excess(Plane, S);
    const TRational EExcess = Excess(Plane, E);
    if (sgn(EExcess) <= 0) {
      if (sgn(SExcess) > 0 && sgn(EExcess) < 0) {
        Kept.push_back(Crossing(S, E, SExcess, EExcess));
      }
      Kept.push_back(E);
    } else if (sgn(SExcess) < 0) {
      Kept.push_back(Crossing(S, E, SExcess, EExcess));
    }
  }
  return ConvexHull(std::move(Kept));
}
