#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Benchmarks that paint run with a real QApplication on the offscreen platform.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
