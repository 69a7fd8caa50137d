/*
 * Checks the exact plane geometry behind the picture of a two-variable problem, from hull and
 * feasible region through the view, ticks and clipped lines to the assembled scene and its legend
 * texts. Most tests run a table of small cases: rows become constraint lines, the function under
 * test turns these into points, and the points are compared as text. One test instead compares
 * regions of random problems with GLPK's answers. Coordinates stay rational throughout, so
 * equality is exact; a tolerance appears just where GLPK's floating-point minimum is compared.
 */
#include "method/rational_text.h"
#include "picture/constraint_lines.h"
#include "picture/convex_polygon.h"
#include "picture/feasible_region.h"
#include "picture/path_marks.h"
#include "picture/picture_scene.h"
#include "picture/picture_texts.h"
#include "picture/view_rect.h"
#include "platform/number_text.h"
#include "support/decimal_view.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"
#include "support/typical_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Builds the number from text, so that values such as 1/10, which no double holds, enter the
// tables exactly.
TRational Q(const char* Text) {
  return TRational(Text);
}

// Comparing these texts instead of the vectors makes a failure show both lists in full. Order
// counts: two lists match only with the same points in the same sequence, so the tests also fix
// the starting corner and the direction.
std::string PointsText(const std::vector<TExactPoint>& Points) {
  std::string Text;
  for (const TExactPoint& Point : Points) {
    Text += "(" + Point.X1.get_str() + ", " + Point.X2.get_str() + ") ";
  }
  return Text;
}

std::string RectText(const TExactRect& Rect) {
  return "[" + Rect.X1Min.get_str() + ", " + Rect.X1Max.get_str() + "] x [" + Rect.X2Min.get_str() +
         ", " + Rect.X2Max.get_str() + "]";
}

// Any sign other than ">=" is taken as "<=", so a mistyped sign gives a "<=" row without a
// warning.
TExactRow Row(TRational A1, TRational A2, const char* Sign, TRational Rhs) {
  return {{A1, A2}, std::string(Sign) == ">=", Rhs};
}

// The costs are the same for each call because the tests that use this helper vary the rows alone.
std::vector<TConstraintLine> Lines(const std::vector<TExactRow>& Rows) {
  TExactProblem Problem;
  Problem.Costs = {1, 1};
  Problem.Rows = Rows;
  return ConstraintLines(Problem);
}

class PictureGeometryTest : public DecimalViewTest {};

struct THullCase {
  const char* Name;
  std::vector<TExactPoint> Points;
  std::vector<TExactPoint> Hull;
};

// In the first case (1, 1) lies inside, (1, 0) and (0, 1) lie on edges and (2, 2) comes twice, so
// four of the eight points remain. The expected lists start at the leftmost corner, the lower one
// on a tie.
TEST_F(PictureGeometryTest, ConvexHullKeepsEachCornerOnceCounterclockwise) {
  const THullCase Cases[] = {
      {"square with inner, edge and repeated points",
       {{2, 2}, {0, 0}, {1, 1}, {2, 0}, {0, 2}, {1, 0}, {2, 2}, {0, 1}},
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"collinear points give the two ends", {{3, 3}, {1, 1}, {2, 2}, {0, 0}}, {{0, 0}, {3, 3}}},
      {"one point, repeated", {{Q("1/3"), 5}, {Q("1/3"), 5}}, {{Q("1/3"), 5}}},
      {"no points", {}, {}},
      {"a corner that a double would not tell from the edge",
       {{0, 0}, {1, 0}, {Q("1/2"), Q("1/1000000000000000000000")}},
       {{0, 0}, {1, 0}, {Q("1/2"), Q("1/1000000000000000000000")}}},
  };
  for (const THullCase& Case : Cases) {
    EXPECT_EQ(PointsText(ConvexHull(Case.Points)), PointsText(Case.Hull)) << Case.Name;
  }
}

struct TRegionCase {
  const char* Name;
  std::vector<TExactRow> Rows;
  // Corners counterclockwise from the leftmost one. For an unbounded region these are its real
  // corners alone: the strip 1 <= x1 <= 2 lists (1, 0) and (2, 0) and nothing for its open top.
  std::vector<TExactPoint> Vertices;
  bool Unbounded;
};

// The rows never state x1 >= 0 and x2 >= 0, yet the region must obey them: the single row x1 + x2
// <= 4 gives a triangle. In the typical problem x1 + 2·x2 = 4 and 3·x1 + x2 = 6 cross at (8/5,
// 6/5), the middle corner.
TEST_F(PictureGeometryTest, FeasibleRegionOfSmallProblems) {
  const TRegionCase Cases[] = {
      {"triangle", {Row(1, 1, "<=", 4)}, {{0, 0}, {4, 0}, {0, 4}}, false},
      {"pentagon",
       {Row(1, 1, "<=", 4), Row(1, 0, "<=", 3), Row(0, 1, "<=", 3)},
       {{0, 0}, {3, 0}, {3, 1}, {1, 3}, {0, 3}},
       false},
      {"fractional vertex",
       {Row(2, 3, "<=", 6), Row(3, 2, "<=", 6)},
       {{0, 0}, {2, 0}, {Q("6/5"), Q("6/5")}, {0, 2}},
       false},
      {"three rows through one vertex, one of them twice",
       {Row(1, 1, "<=", 2), Row(1, 0, "<=", 1), Row(0, 1, "<=", 1), Row(1, 1, "<=", 2)},
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
       false},
      {"redundant row", {Row(1, 1, "<=", 4), Row(1, 1, "<=", 9)}, {{0, 0}, {4, 0}, {0, 4}}, false},
      {"a segment", {Row(1, 1, "<=", 2), Row(1, 1, ">=", 2)}, {{0, 2}, {2, 0}}, false},
      {"the origin alone", {Row(1, 1, "<=", 0)}, {{0, 0}}, false},
      {"decimal data stay exact",
       {Row(Q("1/10"), Q("1/5"), "<=", Q("3/10"))},
       {{0, 0}, {3, 0}, {0, Q("3/2")}},
       false},
      {"the typical problem",
       {Row(1, 2, ">=", 4), Row(3, 1, ">=", 6)},
       {{0, 6}, {Q("8/5"), Q("6/5")}, {4, 0}},
       true},
      {"the typical problem after x1 <= 1",
       {Row(1, 2, ">=", 4), Row(3, 1, ">=", 6), Row(1, 0, "<=", 1)},
       {{0, 6}, {1, 3}},
       true},
      {"a strip", {Row(1, 0, ">=", 1), Row(1, 0, "<=", 2)}, {{1, 0}, {2, 0}}, true},
      {"a ray", {Row(1, -1, "<=", 0), Row(1, -1, ">=", 0)}, {{0, 0}}, true},
      {"the quadrant", {}, {{0, 0}}, true},
      {"a row of zeros that always holds",
       {Row(0, 0, "<=", 1), Row(1, 1, "<=", 1)},
       {{0, 0}, {1, 0}, {0, 1}},
       false},
      {"contradicting rows", {Row(1, 1, "<=", 1), Row(1, 1, ">=", 3)}, {}, false},
      {"a row of zeros that never holds", {Row(0, 0, ">=", 1)}, {}, false},
      {"a negative bound on x >= 0", {Row(1, 1, "<=", -1)}, {}, false},
      {"tiny and huge bounds",
       {Row(1, 0, "<=", Q("1/100000000000000000000")), Row(0, 1, "<=", Q("100000000000000000000"))},
       {{0, 0},
        {Q("1/100000000000000000000"), 0},
        {Q("1/100000000000000000000"), Q("100000000000000000000")},
        {0, Q("100000000000000000000")}},
       false},
  };
  for (const TRegionCase& Case : Cases) {
    const TFeasibleRegion Region = FeasibleRegion(Lines(Case.Rows));
    EXPECT_EQ(PointsText(Region.Vertices), PointsText(Case.Vertices)) << Case.Name;
    // The vertices alone do not settle this: the origin alone, the ray and the whole quadrant all
    // list just (0, 0).
    EXPECT_EQ(Region.Unbounded, Case.Unbounded) << Case.Name;
    // Having no vertices can stand for emptiness because a non-empty region within x1, x2 >= 0
    // contains no whole line and so has at least one corner.
    EXPECT_EQ(Region.Empty(), Case.Vertices.empty()) << Case.Name;
  }
}

TEST_F(PictureGeometryTest, RegionInsideTheViewIsClippedToIt) {
  const auto Typical = Lines({Row(1, 2, ">=", 4), Row(3, 1, ">=", 6)});
  // The unbounded region meets the view's top and right sides.
  EXPECT_EQ(PointsText(RegionInRect(Typical, {-1, 5, -1, 8})),
            PointsText({{0, 6}, {Q("8/5"), Q("6/5")}, {4, 0}, {5, 0}, {5, 8}, {0, 8}}));
  // A view that cuts the bounded region off everywhere but a corner.
  EXPECT_EQ(PointsText(RegionInRect(Lines({Row(1, 1, "<=", 4)}), {3, 5, -1, 1})),
            PointsText({{3, 0}, {4, 0}, {3, 1}}));
  // Within this view x1 + 2·x2 reaches at most 1 + 2·1 = 3, short of the 4 that the first row asks
  // for.
  EXPECT_TRUE(RegionInRect(Typical, {-1, 1, -1, 1}).empty());
}

TEST_F(PictureGeometryTest, RegionsAgreeWithGlpkOnRandomProblems) {
  // The fixed seed makes a failing case repeatable. The problems and the costs draw from this one
  // generator, so an extra draw anywhere changes all the problems after it, and with them the
  // counts checked at the end.
  std::mt19937_64 Random(20260214);
  // With costs >= 0 and variables >= 0 the minimum is reached at a vertex even when the region is
  // unbounded, which is what lets the vertices be compared with GLPK.
  std::uniform_real_distribution<double> Cost(0.0, 3.0);
  int Checked = 0, Empty = 0, Unbounded = 0;
  for (int Case = 0; Case < 400; ++Case) {
    // Gives 2 to 6 rows. As 5 and the 4 below share no factor, each row count meets both the
    // feasible and the infeasible generator.
    const int m = 2 + Case % 5;
    TExactProblem Problem =
        Case % 4 == 3 ? RandomInfeasibleProblem(Random, 2, m) : RandomFeasibleProblem(Random, 2, m);
    const std::vector<TConstraintLine> All = ConstraintLines(Problem);
    const TFeasibleRegion Region = FeasibleRegion(All);
    SCOPED_TRACE("case " + std::to_string(Case) + ": " + PointsText(Region.Vertices));

    // Every vertex is feasible exactly and lies on two boundary lines at least.
    for (const TExactPoint& Vertex : Region.Vertices) {
      int Tight = 0;
      for (const THalfPlane& Plane : RegionHalfPlanes(All)) {
        // A positive excess means that the point breaks the half-plane, zero that it lies on the
        // boundary. The sign is exact, so no tolerance is needed.
        ASSERT_LE(sgn(Excess(Plane, Vertex)), 0);
        Tight += sgn(Excess(Plane, Vertex)) == 0;
      }
      EXPECT_GE(Tight, 2);
    }
    // Each turn of a bounded polygon goes counterclockwise.
    const size_t V = Region.Vertices.size();
    // A point or a segment has no turns, hence V >= 3. In an unbounded region no edge joins the
    // last vertex to the first, so the turns that would use it are skipped: with three vertices
    // just i = 0 is checked.
    for (size_t i = 0; V >= 3 && i < V; ++i) {
      const TExactPoint& A = Region.Vertices[i];
      const TExactPoint& B = Region.Vertices[(i + 1) % V];
      const TExactPoint& C = Region.Vertices[(i + 2) % V];
      if (!Region.Unbounded || i + 2 < V) {
        // Strictly positive, so a vertex in the middle of a straight edge fails as well as a
        // clockwise turn. For (0, 0), (4, 0), (0, 4) the product is 4·4 - 0·0 = 16.
        EXPECT_GT(sgn((B.X1 - A.X1) * (C.X2 - A.X2) - (B.X2 - A.X2) * (C.X1 - A.X1)), 0);
      }
    }

    // Emptiness and the minimum over the vertices, for a few costs >= 0.
    for (int Direction = 0; Direction < 3; ++Direction) {
      Problem.Costs = {TRational(Cost(Random)), TRational(Cost(Random))};
      const TLpResult Glpk = SolveWithGlpk(Problem);
      ASSERT_EQ(Glpk.Status == TLpStatus::Infeasible, Region.Empty());
      // An infeasible problem has no minimum to compare; emptiness itself was checked just above.
      if (Region.Empty()) {
        continue;
      }
      double Least = INFINITY;
      for (const TExactPoint& Vertex : Region.Vertices) {
        // The cost is worked out exactly and rounded once, so the difference from GLPK is
        // practically GLPK's own rounding.
        const TRational Z = Problem.Costs[0] * Vertex.X1 + Problem.Costs[1] * Vertex.X2;
        Least = std::min(Least, NearestDouble(Z));
      }
      // The allowance grows with the value: 1e-7 at a minimum of 0, about 1e-5 at 100.
      EXPECT_NEAR(Least, Glpk.Z, 1e-7 * (1 + std::fabs(Glpk.Z)));
    }
    // Unbounded exactly when x1 + x2 has no maximum: GLPK then finds no optimum.
    if (!Region.Empty()) {
      // Minimising -x1 - x2 maximises x1 + x2. As neither variable can go below 0, a region that
      // runs off without end must raise this sum without end.
      Problem.Costs = {TRational(-1), TRational(-1)};
      bool HasMaximum = true;
      try {
        SolveWithGlpk(Problem);
      } catch (const std::runtime_error&) {
        // SolveWithGlpk returns a status for an infeasible problem but throws when there is no
        // optimum to report, so here the exception is an expected answer.
        HasMaximum = false;
      }
      EXPECT_EQ(Region.Unbounded, !HasMaximum);
      Unbounded += Region.Unbounded;
    }
    Empty += Region.Empty();
    ++Checked;
  }
  // The generators must reach every kind of region for the comparison to mean something.
  EXPECT_GT(Empty, 20);
  EXPECT_GT(Unbounded, 20);
  // What remains after the empty and the unbounded ones are the bounded regions with at least one
  // point.
  EXPECT_GT(Checked - Empty - Unbounded, 20);
}

struct TViewCase {
  const char* Name;
  std::vector<TExactRow> Rows;
  std::vector<TExactPoint> Path;
  TExactRect View;
};

// The margin is a tenth of the extent on each side. In the typical case x1 spans 0 to 4 and x2 0
// to 6; the open region stretches the far ends by a quarter to 5 and 15/2, and margins of 2/5 and
// 3/5, taken from the extents before stretching, give 27/5 and 81/10. A single point gets an
// extent of 1, hence -1/10 to 11/10.
TEST_F(PictureGeometryTest, ViewFitsRegionAndPathWithAMargin) {
  const TViewCase Cases[] = {
      {"the typical problem: a quarter more where the region goes on",
       {Row(1, 2, ">=", 4), Row(3, 1, ">=", 6)},
       {{0, 0}, {2, 0}, {Q("8/5"), Q("6/5")}},
       {Q("-2/5"), Q("27/5"), Q("-3/5"), Q("81/10")}},
      {"a path outside a bounded region",
       {Row(1, 0, "<=", 4), Row(0, 1, "<=", 4)},
       {{-2, 0}, {6, 1}},
       {Q("-14/5"), Q("34/5"), Q("-2/5"), Q("22/5")}},
      {"everything at the origin",
       {Row(1, 1, "<=", 0)},
       {},
       {Q("-1/10"), Q("11/10"), Q("-1/10"), Q("11/10")}},
      {"a flat region borrows the other extent",
       {Row(0, 1, "<=", 0), Row(1, 0, "<=", 2)},
       {},
       {Q("-1/5"), Q("11/5"), Q("-1/5"), Q("11/5")}},
      {"an empty region shows where its lines meet the axes",
       {Row(1, 1, "<=", 1), Row(1, 1, ">=", 3)},
       {{0, 0}},
       {Q("-3/10"), Q("33/10"), Q("-3/10"), Q("33/10")}},
  };
  for (const TViewCase& Case : Cases) {
    const auto All = Lines(Case.Rows);
    EXPECT_EQ(RectText(FitView(FeasibleRegion(All), All, Case.Path)), RectText(Case.View))
        << Case.Name;
  }
}

struct TTickCase {
  const char* Low;
  const char* High;
  // Limits how many steps fit into the range, not how many marks are drawn: 0 to 10 with a limit
  // of 10 has step 1 and eleven values.
  int MaxTicks;
  const char* Step;
  std::vector<const char*> Values;
};

// The step is the smallest of 1, 2 or 5 times a power of ten that keeps to the limit. For 0 to 10
// with 4 ticks 10/4 = 2.5 is needed, 2 is too small, and so the step is 5.
TEST_F(PictureGeometryTest, TicksAreRoundAndFitTheirCount) {
  const TTickCase Cases[] = {
      {"0", "10", 10, "1", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"0", "10", 5, "2", {"0", "2", "4", "6", "8", "10"}},
      {"0", "10", 4, "5", {"0", "5", "10"}},
      {"-2/5", "27/5", 7, "1", {"0", "1", "2", "3", "4", "5"}},
      {"-3/5", "81/10", 4, "5", {"0", "5"}},
      {"-7", "-1", 3, "2", {"-6", "-4", "-2"}},
      {"0", "1/1000", 5, "1/5000", {"0", "1/5000", "1/2500", "3/5000", "1/1250", "1/1000"}},
      {"0", "3", 1, "5", {"0"}},
      {"1/3", "2/3", 1, "1/2", {"1/2"}},
  };
  for (const TTickCase& Case : Cases) {
    const TRational Step = TickStep(Q(Case.Low), Q(Case.High), Case.MaxTicks);
    EXPECT_EQ(Step, Q(Case.Step)) << Case.Low << " .. " << Case.High << " in " << Case.MaxTicks;
    // Ticks are stored as points with a zero second coordinate so that PointsText can compare
    // them.
    std::vector<TExactPoint> Expected, Got;
    for (const char* V : Case.Values) {
      Expected.push_back({Q(V), 0});
    }
    // Values are multiples of the step within the range, not counted from its low end: -7 to -1
    // with step 2 gives -6, -4, -2.
    for (const TRational& V : TickValues(Q(Case.Low), Q(Case.High), Step)) {
      Got.push_back({V, 0});
    }
    EXPECT_EQ(PointsText(Got), PointsText(Expected)) << Case.Low << " .. " << Case.High;
  }
  // Far beyond doubles the step is still a power of ten.
  mpz_class Big;
  mpz_ui_pow_ui(Big.get_mpz_t(), 10, 400);
  // Big is divided as an integer, which is exact here: the step is 10^399, well above the largest
  // double.
  EXPECT_EQ(TickStep(0, TRational(Big), 10), TRational(Big / 10));
}

struct TLineCase {
  const char* Name;
  TRational A1, A2, B;
  std::vector<TExactPoint> Ends;  // none when the line misses the rectangle
};

// A line that meets the rectangle in one point gives no piece, as x1 + x2 = 8 does at (4, 4),
// while one running along the border does. The end with the smaller x1 comes first, and on a
// vertical line the lower one.
TEST_F(PictureGeometryTest, LinePiecesInsideTheRectangle) {
  const TExactRect Rect{0, 4, 0, 4};
  const TLineCase Cases[] = {
      {"across a corner", 1, 1, 2, {{0, 2}, {2, 0}}},
      {"vertical", 1, 0, 1, {{1, 0}, {1, 4}}},
      {"horizontal on the border", 0, 1, 4, {{0, 4}, {4, 4}}},
      {"the diagonal, through two corners", 1, -1, 0, {{0, 0}, {4, 4}}},
      {"a steep fraction", 3, 1, 6, {{Q("2/3"), 4}, {2, 0}}},
      {"above", 0, 1, 5, {}},
      {"touching a corner only", 1, 1, 8, {}},
      {"touching the origin only", 1, 1, 0, {}},
      {"no line", 0, 0, 1, {}},
  };
  for (const TLineCase& Case : Cases) {
    const auto Piece = LineInRect(Case.A1, Case.A2, Case.B, Rect);
    std::vector<TExactPoint> Ends;
    if (Piece) {
      Ends = {Piece->From, Piece->To};
    }
    EXPECT_EQ(PointsText(Ends), PointsText(Case.Ends)) << Case.Name;
  }
}

TEST_F(PictureGeometryTest, HeldSideOfEachLine) {
  struct TCase {
    TExactRow Row;
    TExactSegment Segment;
    // Left as seen when going from From to To, so swapping the ends of the same segment swaps the
    // answer.
    bool Left;
  };
  const TCase Cases[] = {
      {Row(1, 0, "<=", 1), {{1, 0}, {1, 4}}, true},  // x1 <= 1 going up: the left holds
      {Row(1, 0, ">=", 1), {{1, 0}, {1, 4}}, false},
      {Row(1, 0, "<=", 1), {{1, 4}, {1, 0}}, false},  // the other way round
      {Row(1, 2, ">=", 4), {{0, 2}, {4, 0}}, true},   // going down to the right, above holds
      {Row(0, 1, "<=", 2), {{0, 2}, {5, 2}}, false},  // below x2 = 2 is the right going right
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(HeldOnLeft(Lines({Case.Row})[0], Case.Segment), Case.Left)
        << PointsText({Case.Segment.From, Case.Segment.To});
  }
}

// The steps of a mark are indices into the path, with 0 for the start. Here (2, 0) is at indices
// 1, 2 and 4, so a later return joins the existing mark as well as an immediate repeat, and marks
// keep the order of first visits.
TEST_F(PictureGeometryTest, PathPointsOfDegenerateStepsAreMarkedOnce) {
  const std::vector<TExactPoint> Path{{0, 0}, {2, 0}, {2, 0}, {Q("8/5"), Q("6/5")}, {2, 0}};
  const std::vector<TPathMark> Marks = PathMarks(Path);
  ASSERT_EQ(Marks.size(), 3u);
  EXPECT_EQ(PointsText({Marks[0].Point, Marks[1].Point, Marks[2].Point}),
            PointsText({{0, 0}, {2, 0}, {Q("8/5"), Q("6/5")}}));
  EXPECT_EQ(Marks[0].Steps, std::vector<int>({0}));
  EXPECT_EQ(Marks[1].Steps, std::vector<int>({1, 2, 4}));
  EXPECT_EQ(Marks[2].Steps, std::vector<int>({3}));
  EXPECT_EQ(StepsText(Marks[1].Steps), QStringLiteral("1, 2, 4"));
  EXPECT_TRUE(PathMarks({}).empty());
}

TEST_F(PictureGeometryTest, SceneOfTheTypicalProblem) {
  for (const bool Added : {false, true}) {
    SCOPED_TRACE(Added ? "after x1 <= 1" : "at the first optimum");
    const TPictureModel Model = Added ? TypicalPictureWithAddedRow() : TypicalPicture();
    const TPictureScene Scene = BuildScene(Model);
    ASSERT_TRUE(Scene.Plane);
    ASSERT_EQ(Scene.Lines.size(), Added ? 3u : 2u);
    EXPECT_EQ(Scene.Lines.back().Added, Added);
    EXPECT_EQ(Scene.Lines.back().Number, Added ? 3 : 2);
    ASSERT_TRUE(Scene.Level);
    // The level is the cost x1 + x2 at the last point of the path: 8/5 + 6/5 = 14/5 at the first
    // optimum, 1 + 3 = 4 at (1, 3).
    EXPECT_EQ(Scene.Level->Value, Added ? TRational(4) : Q("14/5"));
    ASSERT_TRUE(Scene.Level->Segment);
    // Each drawn piece lies on its line and ends on the view's border.
    std::vector<std::pair<TConstraintLine, TExactSegment>> Pieces;
    for (size_t i = 0; i < Scene.Lines.size(); ++i) {
      // The check has to stop the test here, because the next line dereferences the segment.
      ASSERT_TRUE(Scene.Segments[i]) << i;
      Pieces.push_back({Scene.Lines[i], *Scene.Segments[i]});
    }
    // The level line is put in the form of a constraint with the costs 1, 1 as its coefficients,
    // so that the loop below checks it like the others.
    Pieces.push_back(
        {TConstraintLine{1, 1, Scene.Level->Value, false, 0, false}, *Scene.Level->Segment});
    for (const auto& [Line, Piece] : Pieces) {
      for (const TExactPoint& End : {Piece.From, Piece.To}) {
        EXPECT_EQ(Line.A1 * End.X1 + Line.A2 * End.X2, Line.B) << Line.Number;
        EXPECT_TRUE(OnBorder(Scene.View, End)) << Line.Number;
      }
    }
    // Equal counts hold because neither path visits a point twice; a degenerate step would leave
    // fewer marks than points.
    EXPECT_EQ(Scene.Marks.size(), Model.Path.size());
    EXPECT_TRUE(Scene.Optimal);
    // Filled region inside the view: the current optimum is one of its corners.
    EXPECT_NE(std::find(Scene.RegionInView.begin(), Scene.RegionInView.end(), Model.Path.back()),
              Scene.RegionInView.end());
  }
}

TEST_F(PictureGeometryTest, SceneWithoutAPictureOrAPath) {
  TPictureModel Three;
  Three.Problem.Costs = {1, 1, 1};
  Three.Problem.Rows = {{{1, 1, 1}, false, 1}};
  EXPECT_FALSE(BuildScene(Three).Plane);
  TPictureModel Short = TypicalPicture();
  // An added row with one coefficient does not fit two variables, and this alone must leave the
  // scene without a plane.
  Short.Problem.Added = {{{1}, false, 1}};
  EXPECT_FALSE(BuildScene(Short).Plane);

  TPictureModel Entry = TypicalPicture();
  // Without a path there is no point to draw the level through and none to call optimal, but the
  // region must still be there.
  Entry.Path.clear();
  const TPictureScene Scene = BuildScene(Entry);
  EXPECT_TRUE(Scene.Plane);
  EXPECT_FALSE(Scene.Level);
  EXPECT_FALSE(Scene.Optimal);
  EXPECT_EQ(PointsText(Scene.Region.Vertices), PointsText({{0, 6}, {Q("8/5"), Q("6/5")}, {4, 0}}));

  TPictureModel NoCosts = TypicalPicture();
  // With zero costs 0·x1 + 0·x2 = 0 holds all over the plane, so the level has a value but no line
  // to draw.
  NoCosts.Problem.Costs = {0, 0};
  const TPictureScene Flat = BuildScene(NoCosts);
  ASSERT_TRUE(Flat.Level);
  EXPECT_EQ(Flat.Level->Value, 0);
  EXPECT_FALSE(Flat.Level->Segment);
}

// A coefficient of 1 is left out, and a negative one turns into the minus between the terms.
TEST_F(PictureGeometryTest, TextsOfTheLegend) {
  const auto Typical = Lines({Row(1, 2, ">=", 4), Row(3, -1, "<=", Q("-1/4"))});
  EXPECT_EQ(ConstraintText(Typical[0], TNumberView::Decimals), QStringLiteral("x1 + 2·x2 ≥ 4"));
  EXPECT_EQ(ConstraintText(Typical[1], TNumberView::Decimals), QStringLiteral("3·x1 - x2 ≤ -0.25"));
  // The expectations above need the point as separator and the decimal one below needs the comma,
  // so this call must stay between them. Fractions do not depend on it.
  SetDecimalSeparator(QStringLiteral(","));
  EXPECT_EQ(PointText({Q("8/5"), Q("6/5")}, TNumberView::Decimals), QStringLiteral("(1,6; 1,2)"));
  EXPECT_EQ(PointText({Q("8/5"), Q("6/5")}, TNumberView::Fractions), QStringLiteral("(8/5; 6/5)"));
}

}  // namespace
