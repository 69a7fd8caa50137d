/*
 * Fills the scene in the order its parts depend on each other: lines from the problem, region from
 * the lines, view from both and the path, then everything cut to that view.
 */
#include "picture/picture_scene.h"

TPictureScene BuildScene(const TPictureModel& Model) {
  TPictureScene Scene;
  Scene.Numbers = Model.Numbers;
  Scene.Plane = IsPlaneProblem(Model.Problem);
  if (!Scene.Plane) {
    return Scene;
  }
  Scene.Costs = Model.Problem.Costs;
  Scene.Lines = ConstraintLines(Model.Problem);
  Scene.Region = FeasibleRegion(Scene.Lines);
  Scene.View = FitView(Scene.Region, Scene.Lines, Model.Path);
  Scene.RegionInView = RegionInRect(Scene.Lines, Scene.View);
  for (const TConstraintLine& Line : Scene.Lines) {
    Scene.Segments.push_back(LineInRect(Line.A1, Line.A2, Line.B, Scene.View));
  }
  if (!Model.Path.empty()) {
    // Z is taken at the last point, so the level line passes through it.
    const TRational Value = ObjectiveValue(Scene.Costs, Model.Path.back());
    Scene.Level = TLevelLine{Value, LineInRect(Scene.Costs[0], Scene.Costs[1], Value, Scene.View)};
  }
  Scene.Path = Model.Path;
  Scene.Marks = PathMarks(Model.Path);
  // A set flag guarantees the painter a last point.
  Scene.Optimal = Model.Optimal && !Model.Path.empty();
  return Scene;
}

TRational ObjectiveValue(const std::vector<TRational>& Costs, const TExactPoint& Point) {
  return Costs[0] * Point.X1 + Costs[1] * Point.X2;
}
