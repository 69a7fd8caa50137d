#pragma once

#include "method/exact_problem.h"
#include "picture/picture_model.h"

#include <vector>

// The boundary A1 x1 + A2 x2 = B of one constraint row and the side it holds
// (A x <= B, or A x >= B when GreaterEqual).
struct TConstraintLine {
  TRational A1;
  TRational A2;
  TRational B;
  bool GreaterEqual = false;
  int Number = 0;      // the row's number in the tableau: 1..m, then the added ones
  bool Added = false;  // appended after an optimum
};

// A piece of a line, From and To distinct.
struct TExactSegment {
  TExactPoint From;
  TExactPoint To;
};

// The half-plane N1 x1 + N2 x2 <= C: every constraint, the axes' x >= 0 too.
struct THalfPlane {
  TRational N1;
  TRational N2;
  TRational C;
};

// Whether the picture can be drawn: two variables, and every row has both coefficients.
bool IsPlaneProblem(const TExactProblem& Problem);

// The rows as typed, numbered from 1, then the added constraints. Requires IsPlaneProblem.
std::vector<TConstraintLine> ConstraintLines(const TExactProblem& Problem);

// The half-plane a line holds.
THalfPlane HeldHalfPlane(const TConstraintLine& Line);

// Every half-plane of the feasible region: the constraints, then x1 >= 0 and x2 >= 0.
std::vector<THalfPlane> RegionHalfPlanes(const std::vector<TConstraintLine>& Lines);

// N x - C: negative inside, zero on the boundary, positive outside.
TRational Excess(const THalfPlane& Plane, const TExactPoint& Point);

// Whether the side the line holds lies to the left of its segment, going from
// From to To in the plane with x2 upwards. The segment must lie on the line.
bool HeldOnLeft(const TConstraintLine& Line, const TExactSegment& Segment);
