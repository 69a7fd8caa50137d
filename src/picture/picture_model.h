#pragma once

#include "method/exact_problem.h"
#include "method/rational.h"
#include "method/rational_text.h"

#include <vector>

// A point of the x1-x2 plane, exactly.
struct TExactPoint {
  TRational X1;
  TRational X2;
};

inline bool operator==(const TExactPoint& A, const TExactPoint& B) {
  return A.X1 == B.X1 && A.X2 == B.X2;
}
inline bool operator!=(const TExactPoint& A, const TExactPoint& B) {
  return !(A == B);
}

// What the picture shows: the problem (two variables, its added constraints
// included) and the run so far. Path holds the basic solution (x1, x2) that
// the window showed after each number of steps: Path[k] after k steps (step k
// of the journal led to it), the first the starting basis and the last the
// current one; it is empty before a run. Optimal says that the last one is an
// optimum of the problem with every constraint it now has. Numbers is the view
// its texts write numbers in.
struct TPictureModel {
  TExactProblem Problem;
  std::vector<TExactPoint> Path;
  bool Optimal = false;
  TNumberView Numbers = TNumberView::Decimals;
};
