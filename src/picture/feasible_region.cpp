#include "picture/feasible_region.h"

#include <algorithm>

namespace {

// A rectangle around every point where two of the boundary lines cross, and
// so around every vertex of the region, none of them on its border.
TExactRect RectAroundCrossings(const std::vector<THalfPlane>& Planes) {
  TExactRect Rect{0, 0, 0, 0};
  for (size_t i = 0; i < Planes.size(); ++i) {
    for (size_t k = i + 1; k < Planes.size(); ++k) {
      const THalfPlane& P = Planes[i];
      const THalfPlane& Q = Planes[k];
      const TRational Det = P.N1 * Q.N2 - P.N2 * Q.N1;
      if (sgn(Det) == 0) {
        continue;
      }
      const TRational X1 = (P.C * Q.N2 - P.N2 * Q.C) / Det;
      const TRational X2 = (P.N1 * Q.C - P.C * Q.N1) / Det;
      Rect.X1Min = std::min(Rect.X1Min, X1);
      Rect.X1Max = std::max(Rect.X1Max, X1);
      Rect.X2Min = std::min(Rect.X2Min, X2);
      Rect.X2Max = std::max(Rect.X2Max, X2);
    }
  }
  Rect.X1Min -= 1;
  Rect.X1Max += 1;
  Rect.X2Min -= 1;
  Rect.X2Max += 1;
  return Rect;
}

}  // namespace

std::vector<TExactPoint> RegionInRect(const std::vector<TConstraintLine>& Lines,
                                      const TExactRect& Rect) {
  std::vector<TExactPoint> Polygon = RectCorners(Rect);
  for (const THalfPlane& Plane : RegionHalfPlanes(Lines)) {
    Polygon = ClipPolygon(Polygon, Plane);
  }
  return Polygon;
}

TFeasibleRegion FeasibleRegion(const std::vector<TConstraintLine>& Lines) {
  // Every vertex lies strictly inside the rectangle, so the clipped polygon
  // touches its border only where the region goes on beyond it.
  const TExactRect Rect = RectAroundCrossings(RegionHalfPlanes(Lines));
  std::vector<TExactPoint> Polygon = RegionInRect(Lines, Rect);
  TFeasibleRegion Region;
  const auto Cut = [&](const TExactPoint& Point) { return OnBorder(Rect, Point); };
  Region.Unbounded = std::any_of(Polygon.begin(), Polygon.end(), Cut);
  if (Region.Unbounded) {
    // The region has no line in it (x >= 0), so its finite vertices are one run
    // of the cycle: start it just after the points on the border.
    const size_t Count = Polygon.size();
    size_t First = 0;
    while (First < Count && !(Cut(Polygon[(First + Count - 1) % Count]) && !Cut(Polygon[First]))) {
      ++First;
    }
    std::rotate(Polygon.begin(), Polygon.begin() + (First % Count), Polygon.end());
    Polygon.erase(std::remove_if(Polygon.begin(), Polygon.end(), Cut), Polygon.end());
  }
  Region.Vertices = std::move(Polygon);
  return Region;
}
