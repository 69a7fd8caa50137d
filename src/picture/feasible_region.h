#pragma once

#include "picture/constraint_lines.h"
#include "picture/convex_polygon.h"

#include <vector>

// The feasible region {x >= 0 : every constraint holds}, exactly.
struct TFeasibleRegion {
  // Its vertices counterclockwise, each once however many lines pass through
  // it. A bounded region starts at the smallest (x1, x2); an unbounded one
  // lists its finite vertices along the boundary, from where the boundary comes
  // in from infinity to where it leaves. Empty when no point is feasible.
  std::vector<TExactPoint> Vertices;
  bool Unbounded = false;

  bool Empty() const { return Vertices.empty(); }
};

TFeasibleRegion FeasibleRegion(const std::vector<TConstraintLine>& Lines);

// The part of the region inside the rectangle, as a convex polygon
// counterclockwise (a segment or a point where the region is that thin there).
std::vector<TExactPoint> RegionInRect(const std::vector<TConstraintLine>& Lines,
                                      const TExactRect& Rect);
