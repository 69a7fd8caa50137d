#pragma once

#include "picture/constraint_lines.h"
#include "picture/feasible_region.h"
#include "picture/path_marks.h"
#include "picture/picture_model.h"
#include "picture/view_rect.h"

#include <optional>
#include <vector>

// The level line c1 x1 + c2 x2 = Value of Z through the current basic solution.
struct TLevelLine {
  TRational Value;
  std::optional<TExactSegment> Segment;  // none when both costs are 0
};

// Everything the picture draws, decided on exact values and independent of
// the size it is drawn at.
struct TPictureScene {
  bool Plane = false;  // two variables; nothing else is filled otherwise
  std::vector<TRational> Costs;
  std::vector<TConstraintLine> Lines;
  std::vector<std::optional<TExactSegment>> Segments;  // of each line inside the view
  TFeasibleRegion Region;
  TExactRect View;
  std::vector<TExactPoint> RegionInView;
  std::optional<TLevelLine> Level;  // none before a run
  std::vector<TExactPoint> Path;
  std::vector<TPathMark> Marks;
  bool Optimal = false;
  TNumberView Numbers = TNumberView::Decimals;  // the view of the legend's and tags' numbers
};

TPictureScene BuildScene(const TPictureModel& Model);

// Z = c1 x1 + c2 x2 at the point.
TRational ObjectiveValue(const std::vector<TRational>& Costs, const TExactPoint& Point);
