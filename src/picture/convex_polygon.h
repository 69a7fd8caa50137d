#pragma once

#include "picture/constraint_lines.h"
#include "picture/picture_model.h"

#include <vector>

// An axis-parallel rectangle of the plane, X1Min < X1Max and X2Min < X2Max.
struct TExactRect {
  TRational X1Min;
  TRational X1Max;
  TRational X2Min;
  TRational X2Max;
};

// The corners counterclockwise from the lower left.
std::vector<TExactPoint> RectCorners(const TExactRect& Rect);

// Whether the point lies on the rectangle's border.
bool OnBorder(const TExactRect& Rect, const TExactPoint& Point);

// The vertices of the convex hull, counterclockwise from the smallest (x1, x2):
// each corner once, no point in the middle of an edge. Two points for a
// segment, one for a point, none for no points.
std::vector<TExactPoint> ConvexHull(std::vector<TExactPoint> Points);

// The part of a convex polygon (counterclockwise, possibly a segment or a
// point) that lies in the half-plane, by Sutherland-Hodgman on exact values;
// the result is again such a polygon, or empty.
std::vector<TExactPoint> ClipPolygon(const std::vector<TExactPoint>& Polygon,
                                     const THalfPlane& Plane);
