/*
 * Turns the rows of a two-variable problem into boundary lines, and these into half-planes of the
 * one form N x <= C, so that clipping and side tests need a single sign rule. IsPlaneProblem must
 * have held before ConstraintLines runs, which reads two coefficients of each row unchecked.
 */
#include "picture/constraint_lines.h"

bool IsPlaneProblem(const TExactProblem& Problem) {
  if (Problem.VarCount() != 2) {
    return false;
  }
  for (const auto* Rows : {&Problem.Rows, &Problem.Added}) {
    for (const TExactRow& Row : *Rows) {
      if (Row.Coefficients.size() != 2) {
        return false;
      }
    }
  }
  return true;
}

std::vector<TConstraintLine> ConstraintLines(const TExactProblem& Problem) {
  std::vector<TConstraintLine> Lines;
  for (const auto* Rows : {&Problem.Rows, &Problem.Added}) {
    for (const TExactRow& Row : *Rows) {
      const int Number = static_cast<int>(Lines.size()) + 1;
      Lines.push_back({Row.Coefficients[0], Row.Coefficients[1], Row.Rhs, Row.GreaterEqual, Number,
                       Rows == &Problem.Added});
    }
  }
  return Lines;
}

THalfPlane HeldHalfPlane(const TConstraintLine& Line) {
  // x1 + x2 >= 2 becomes -x1 - x2 <= -2: the right-hand side changes sign too, or the boundary
  // would move.
  if (Line.GreaterEqual) {
    return {-Line.A1, -Line.A2, -Line.B};
  }
  return {Line.A1, Line.A2, Line.B};
}

std::vector<THalfPlane> RegionHalfPlanes(const std::vector<TConstraintLine>& Lines) {
  std::vector<THalfPlane> Planes;
  for (const TConstraintLine& Line : Lines) {
    Planes.push_back(HeldHalfPlane(Line));
  }
  Planes.push_back({-1, 0, 0});
  Planes.push_back({0, -1, 0});
  return Planes;
}

TRational Excess(const THalfPlane& Plane, const TExactPoint& Point) {
  return Plane.N1 * Point.X1 + Plane.N2 * Point.X2 - Plane.C;
}

bool HeldOnLeft(const TConstraintLine& Line, const TExactSegment& Segment) {
  // The left normal (-d2, d1) of the direction d points into the held side -N.
  const THalfPlane Plane = HeldHalfPlane(Line);
  const TRational D1 = Segment.To.X1 - Segment.From.X1;
  const TRational D2 = Segment.To.X2 - Segment.From.X2;
  // For x2 <= 3, N = (0, 1); going from (5, 3) to (0, 3), D1 = -5 and D2 = 0 give 5 > 0: below is
  // on the left.
  return sgn(D2 * Plane.N1 - D1 * Plane.N2) > 0;
}
