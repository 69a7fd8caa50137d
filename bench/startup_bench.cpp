// Program start to the window shown, beside the same controls made of stock
// Qt ones and shown the same way in the same run, and the resident memory with
// the largest problem solved and its whole history kept (gone through back to
// the start and forward again). A minimal window and one of a label alone are
// shown too, as yardsticks of what any Qt window costs. Each measurement runs
// this program again as a child of its own, so that nothing already loaded
// here is counted; the child prints its resident memory and the states its
// history keeps when it is done, and the time runs until that line arrives.
#include "stock_controls.h"
#include "support/problem_entry.h"
#include "window/dialog.h"
#include "window/window_history.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

extern char** environ;

namespace {

const char* const ChildMode = "DUALSIMPLEX_BENCH_CHILD";
// Where the program's window describes its controls for the stock-controls window.
const char* const ControlsFile = "DUALSIMPLEX_BENCH_CONTROLS";
std::string SelfPath;

struct TChildReport {
  double Megabytes = -1.0;
  int States = 0;
  double Seconds = 0.0;  // from the spawn to the child's line
};

// Runs this program again in a child mode; returns the resident megabytes it
// reports (negative when it reports nothing) and the states of its history.
TChildReport RunChild(const char* Mode) {
  int Pipe[2];
  if (pipe(Pipe) != 0) {
    return {};
  }
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
  setenv(ChildMode, Mode, 1);
  char* Argv[] = {SelfPath.data(), nullptr};
  const auto Begin = std::chrono::steady_clock::now();
  pid_t Child = 0;
  const int Spawned = posix_spawn(&Child, SelfPath.c_str(), &Actions, nullptr, Argv, environ);
  unsetenv(ChildMode);
  posix_spawn_file_actions_destroy(&Actions);
  close(Pipe[1]);
  std::string Line;
  char Byte = 0;
  while (Spawned == 0 && read(Pipe[0], &Byte, 1) == 1 && Byte != '\n') {
    Line += Byte;
  }
  TChildReport Report;
  Report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  close(Pipe[0]);
  if (Spawned != 0) {
    return {};
  }
  waitpid(Child, nullptr, 0);
  if (std::sscanf(Line.c_str(), "%lf %d", &Report.Megabytes, &Report.States) < 1) {
    return {};
  }
  return Report;
}

void Measure(benchmark::State& State, const char* Mode) {
  TChildReport Report;
  for (auto _ : State) {
    Report = RunChild(Mode);
    if (Report.Megabytes < 0.0) {
      State.SkipWithError("the child reported nothing");
      return;
    }
    State.SetIterationTime(Report.Seconds);
  }
  State.counters["rss_MB"] = Report.Megabytes;
  State.counters["states"] = Report.States;
}

void BM_StartToWindowShown(benchmark::State& State) {
  Measure(State, "startup");
}
BENCHMARK(BM_StartToWindowShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// In a real X server (under xvfb-run with QT_QPA_PLATFORM=xcb) each window
// takes turns with another, so that both meet the same load of the machine:
// the program with its stock-controls yardstick, the others with a minimal window.
bool RealX() {
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  return Platform && std::strcmp(Platform, "xcb") == 0 && std::getenv("DISPLAY");
}

void StartInRealX(benchmark::State& State, const char* Mode, const char* Other) {
  if (!RealX()) {
    State.SkipWithError("needs a real X server: QT_QPA_PLATFORM=xcb under xvfb-run");
    return;
  }
  TChildReport Report;
  for (auto _ : State) {
    RunChild(Other);
    // The server tears a client down after it has gone, and a window started
    // meanwhile waits for that, the longer the larger the window that went.
    // Both start on a server that has finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Report = RunChild(Mode);
    if (Report.Megabytes < 0.0) {
      State.SkipWithError("the child reported nothing");
      return;
    }
    State.SetIterationTime(Report.Seconds);
  }
}

// The stock-controls window is built from the description the program's window writes.
bool DescribeControls(benchmark::State& State) {
  if (RealX() && RunChild("describe").Megabytes < 0.0) {
    State.SkipWithError("the program's window wrote no description of its controls");
    return false;
  }
  return true;
}

void BM_StartToWindowShownRealX(benchmark::State& State) {
  if (DescribeControls(State)) {
    StartInRealX(State, "startup", "stock");
  }
}
BENCHMARK(BM_StartToWindowShownRealX)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_MinimalWindowShownRealX(benchmark::State& State) {
  StartInRealX(State, "minimal", "startup");
}
BENCHMARK(BM_MinimalWindowShownRealX)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_OneLabelWindowShownRealX(benchmark::State& State) {
  StartInRealX(State, "label", "minimal");
}
BENCHMARK(BM_OneLabelWindowShownRealX)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_StockControlsWindowShownRealX(benchmark::State& State) {
  if (DescribeControls(State)) {
    StartInRealX(State, "stock", "startup");
  }
}
BENCHMARK(BM_StockControlsWindowShownRealX)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryRunAndHistory50x50(benchmark::State& State) {
  Measure(State, "memory");
}
BENCHMARK(BM_ResidentMemoryRunAndHistory50x50)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  std::ifstream Status("/proc/self/status");
  std::string Key;
  double Kilobytes = 0.0;
  while (Status >> Key) {
    if (Key == "VmRSS:") {
      Status >> Kilobytes;
      break;
    }
  }
  return Kilobytes / 1024.0;
}

// The child: the program's own start to its window shown, or that and then the
// largest problem entered and solved tick by tick, and its history gone
// through back to the start and forward again.
void ShowAndWait(QWidget& Window) {
  Window.show();
  while (!Window.windowHandle() || !Window.windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  QApplication::processEvents();
}

int RunChildMode(const char* Mode, int argc, char** argv) {
  QApplication App(argc, argv);
  const auto Is = [Mode](const char* Name) { return std::strcmp(Mode, Name) == 0; };
  const QString Controls = QString::fromLocal8Bit(std::getenv(ControlsFile));
  if (Is("describe")) {
    const TMainForm Form;
    if (!WriteControls(Form, Controls)) {
      return 1;
    }
    std::printf("0 0\n");
    return 0;
  }
  if (Is("minimal") || Is("label") || Is("stock")) {
    // The yardstick, a plain widget, or a reference window: shown and waited
    // for as the program's window is.
    const std::unique_ptr<QWidget> Window =
        Is("label") ? std::make_unique<QLabel>(
                          QStringLiteral("Модифицированный двойственный симплекс-метод."))
                    : std::make_unique<QWidget>();
    if (Is("stock") && !BuildStockControls(*Window, Controls)) {
      return 1;
    }
    ShowAndWait(*Window);
    std::printf("%.1f 0\n", ResidentMegabytes());
    std::fflush(stdout);
    return 0;
  }
  TMainForm Form;
  ShowAndWait(Form);
  if (Is("memory")) {
    EnterProblem(Form, LargestProblem(2));
    Form.StepClick(nullptr);
    while (Form.Timer->isActive() || Form.next->isEnabled()) {
      Form.Timer->stop();
      Form.TimerTimer(nullptr);
      QApplication::processEvents();
    }
    const TWindowHistory& History = Form.History();
    while (History.States().CanGoBack()) {
      Form.BackClick(nullptr);
      QApplication::processEvents();
    }
    while (History.States().CanGoForward()) {
      Form.ForwardClick(nullptr);
      QApplication::processEvents();
    }
  }
  std::printf("%.1f %d\n", ResidentMegabytes(), Form.History().States().Count());
  // The line ends the measurement; tearing the window down is not part of it.
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SelfPath = argv[0];
  if (const char* Mode = std::getenv(ChildMode)) {
    return RunChildMode(Mode, argc, argv);
  }
  const std::filesystem::path Controls =
      std::filesystem::temp_directory_path() / ("dualsimplex-controls-" + std::to_string(getpid()));
  setenv(ControlsFile, Controls.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(Controls);
  return 0;
}
