#pragma once

#include "picture/picture_model.h"

#include <vector>

// One drawn point of the path and the steps whose basic solution it is: a
// degenerate step keeps the point, which is then drawn once with both numbers.
struct TPathMark {
  TExactPoint Point;
  std::vector<int> Steps;  // indices into the path, ascending
};

// The distinct points of the path in the order they first appear.
std::vector<TPathMark> PathMarks(const std::vector<TExactPoint>& Path);
