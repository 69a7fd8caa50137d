/*
 * Groups equal points of the path, searching every mark made so far, so a point met again later
 * joins its old mark.
 */
#include "picture/path_marks.h"

#include <algorithm>

std::vector<TPathMark> PathMarks(const std::vector<TExactPoint>& Path) {
  std::vector<TPathMark> Marks;
  for (size_t Step = 0; Step < Path.size(); ++Step) {
    const auto Same = std::find_if(Marks.begin(), Marks.end(),
                                   [&](const TPathMark& Mark) { return Mark.Point == Path[Step]; });
    if (Same != Marks.end()) {
      Same->Steps.push_back(static_cast<int>(Step));
    } else {
      // The path P, P, Q gives P with steps 0 and 1, then Q with step 2.
      Marks.push_back({Path[Step], {static_cast<int>(Step)}});
    }
  }
  return Marks;
}
