#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Benchmarks that paint run with a real QApplication on the offscreen
// platform; the work the window keeps goes to a folder of the run's own.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QTemporaryDir Data;
  setenv("XDG_DATA_HOME", Data.path().toLocal8Bit().constData(), 1);
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
