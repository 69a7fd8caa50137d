// The picture of a problem in two variables with as many rows as the window
// takes: building its exact scene (done on every step the run shows) and
// painting it at the window's size, offscreen.
#include "picture/picture_export.h"
#include "picture/picture_scene.h"
#include "support/random_problems.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

TPictureModel LargestPicture() {
  std::mt19937_64 Random(14);
  TPictureModel Model;
  Model.Problem = RandomFeasibleProblem(Random, 2, 50);
  // A path of basic solutions: vertices of the region, as a run would visit.
  for (const TExactPoint& Vertex : BuildScene(Model).Region.Vertices) {
    Model.Path.push_back(Vertex);
  }
  Model.Optimal = true;
  return Model;
}

void BM_PictureScene50Rows(benchmark::State& State) {
  const TPictureModel Model = LargestPicture();
  for (auto _ : State) {
    benchmark::DoNotOptimize(BuildScene(Model));
  }
}
BENCHMARK(BM_PictureScene50Rows)->Unit(benchmark::kMillisecond);

void BM_PicturePaint50Rows(benchmark::State& State) {
  const TPictureScene Scene = BuildScene(LargestPicture());
  for (auto _ : State) {
    benchmark::DoNotOptimize(PictureImage(Scene, QSize(968, 596)));
  }
}
BENCHMARK(BM_PicturePaint50Rows)->Unit(benchmark::kMillisecond);

}  // namespace
