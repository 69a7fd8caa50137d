#pragma once

#include "picture/constraint_lines.h"
#include "picture/convex_polygon.h"
#include "picture/feasible_region.h"

#include <optional>
#include <vector>

// The part of the plane the picture shows: the origin, the region's vertices
// and the path, with a margin of a tenth of the extent on every side (an
// unbounded region gets a quarter more towards larger values, where it goes
// on). Where the region is empty, the points where the lines meet the axes
// take its place, so the lines that contradict each other show.
TExactRect FitView(const TFeasibleRegion& Region, const std::vector<TConstraintLine>& Lines,
                   const std::vector<TExactPoint>& Path);

// The round step (1, 2 or 5 times a power of ten) that puts at most MaxTicks
// steps between Low and High, the smallest such. MaxTicks >= 1, Low < High.
TRational TickStep(const TRational& Low, const TRational& High, int MaxTicks);

// The multiples of Step from Low to High, both included where they are multiples.
std::vector<TRational> TickValues(const TRational& Low, const TRational& High,
                                  const TRational& Step);

// The piece of the line A1 x1 + A2 x2 = B inside the rectangle, from its end
// with the smaller (x1, x2); none when the line misses it, only touches a
// corner, or is no line (A1 = A2 = 0).
std::optional<TExactSegment> LineInRect(const TRational& A1, const TRational& A2,
                                        const TRational& B, const TExactRect& Rect);
