// Program start to the window shown, beside the same controls made of stock
// Qt ones and shown the same way in the same run, and the resident memory with
// the largest problem solved and its whole history kept (gone through back to
// the start and forward again). A minimal window and one of a label alone are
// shown too, as yardsticks of what any Qt window costs. Long runs: Klee and
// Minty's problem in 12 and 15 variables (4095 and 32767 steps) solved tick
// by tick, the resident memory after it and per step, going back one step at
// its end, and the peak memory of its report; and the peak memory of reading
// files that are refused, as large as a file may be. Each measurement runs
// this program again as a child of its own, so that nothing already loaded
// here is counted; the child prints its resident memory, the states its
// history keeps and a figure of its own when it is done, and the time runs
// until that line arrives.
#include "files/file_access.h"
#include "files/problem_reading.h"
#include "platform/errors.h"
#include "stock_controls.h"
#include "support/cycling_problems.h"
#include "support/problem_entry.h"
#include "window/dialog.h"
#include "window/report_commands.h"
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

#include <algorithm>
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
  double WorstBackMs = 0.0;  // going back one step at the end, where measured
  double PeakMegabytes = 0.0;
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
  if (std::sscanf(Line.c_str(), "%lf %d %lf %lf", &Report.Megabytes, &Report.States,
                  &Report.WorstBackMs, &Report.PeakMegabytes) < 1) {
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
  // Every measurement has the same counters, as the CSV that ./lab bench reads wants.
  State.counters["rss_MB"] = Report.Megabytes;
  State.counters["states"] = Report.States;
  State.counters["worst_ms"] = Report.WorstBackMs;
  State.counters["peak_MB"] = Report.PeakMegabytes;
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

// The resident memory after the run (each step's share of it beside the
// window's alone is worked out by ./lab bench) and the worst of going back
// one step at its end.
void BM_KleeMinty(benchmark::State& State) {
  Measure(State, ("kleeminty" + std::to_string(State.range(0))).c_str());
}
BENCHMARK(BM_KleeMinty)
    ->Arg(12)
    ->Arg(15)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The peak memory of the whole program while it writes the report of Klee
// and Minty's run in n variables, HTML (0) or PDF (1), in the form the run's
// length gives (short at n = 15) or the full one (1).
void BM_ReportPeakKleeMinty(benchmark::State& State) {
  const std::string Mode = "report:" + std::to_string(State.range(0)) + ":" +
                           std::to_string(State.range(2)) +
                           (State.range(1) == 0 ? ":html" : ":pdf");
  Measure(State, Mode.c_str());
}
BENCHMARK(BM_ReportPeakKleeMinty)
    ->Args({15, 0, 0})
    ->Args({15, 1, 0})
    ->Args({12, 0, 1})
    ->Args({12, 1, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The peak memory of reading a refused file as large as a file may be: rows
// of x1 >= 1, a row of ever new variables, MPS rows.
void BM_RefusedFilePeak(benchmark::State& State) {
  const char* const Modes[] = {"refused.rows", "refused.columns", "refused.mps"};
  Measure(State, Modes[State.range(0)]);
}
BENCHMARK(BM_RefusedFilePeak)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double StatusMegabytes(const char* Wanted) {
  std::ifstream Status("/proc/self/status");
  std::string Key;
  double Kilobytes = 0.0;
  while (Status >> Key) {
    if (Key == Wanted) {
      Status >> Kilobytes;
      break;
    }
  }
  return Kilobytes / 1024.0;
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
  return StatusMegabytes("VmHWM:");
}

// A file of the largest size a problem file may have, of Line again and again
// between Head and Tail.
QByteArray LargestFile(const QByteArray& Head, const QByteArray& Line, const QByteArray& Tail) {
  QByteArray Text = Head;
  while (Text.size() + Line.size() + Tail.size() <= MaxProblemFileBytes) {
    Text += Line;
  }
  return Text + Tail;
}

// Rows of x1 >= 1; one row of ever new variables; MPS rows.
QByteArray RefusedFile(const std::string& Kind) {
  if (Kind == "refused.rows") {
    return LargestFile("Minimize\n obj: x1 + x2\nSubject To\n", " x1 >= 1\n", "End\n");
  }
  if (Kind == "refused.columns") {
    QByteArray Text = "Minimize\n obj: x1\nSubject To\n c: x1";
    for (int j = 2; Text.size() < MaxProblemFileBytes - 20; ++j) {
      Text += " + y" + QByteArray::number(j);
    }
    return Text + " >= 1\nEnd\n";
  }
  QByteArray Text = "NAME\nROWS\n N obj\n";
  for (int i = 1; Text.size() < MaxProblemFileBytes - 100; ++i) {
    Text += " G r" + QByteArray::number(i) + "\n";
  }
  return Text + "COLUMNS\n x1 obj 1\nRHS\nENDATA\n";
}

// Klee and Minty's problem in n variables typed in and solved tick by tick.
void SolveKleeMinty(TMainForm& Form, int n) {
  EnterProblem(Form, KleeMinty(n));
  Form.StepClick(nullptr);
  while (Form.Timer->isActive() || Form.next->isEnabled()) {
    Form.Timer->stop();
    Form.TimerTimer(nullptr);
  }
  QApplication::processEvents();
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
    std::printf("0 0 0 0\n");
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
    std::printf("%.1f 0 0 %.1f\n", ResidentMegabytes(), PeakMegabytes());
    std::fflush(stdout);
    return 0;
  }
  if (std::strncmp(Mode, "refused.", 8) == 0) {
    const QByteArray Text = RefusedFile(Mode);
    try {
      ReadProblemFile(Text,
                      std::strcmp(Mode, "refused.mps") == 0 ? TFileFormat::Mps : TFileFormat::Lp,
                      QStringLiteral("refused"));
    } catch (const EProgramError&) {
      std::printf("%.1f 0 0 %.1f\n", ResidentMegabytes(), PeakMegabytes());
      std::fflush(stdout);
      return 0;
    }
    return 1;
  }
  TMainForm Form;
  ShowAndWait(Form);
  if (std::strncmp(Mode, "kleeminty", 9) == 0) {
    SolveKleeMinty(Form, std::atoi(Mode + 9));
    const double Megabytes = ResidentMegabytes();
    double Worst = 0.0;
    for (int Back = 0; Back < 50; ++Back) {
      const auto Start = std::chrono::steady_clock::now();
      Form.BackClick(nullptr);
      QApplication::processEvents();
      Worst = std::max(
          Worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    }
    std::printf("%.1f %d %.2f %.1f\n", Megabytes, Form.History().States().Count(), 1e3 * Worst,
                PeakMegabytes());
    std::fflush(stdout);
    return 0;
  }
  if (std::strncmp(Mode, "report:", 7) == 0) {
    int n = 0;
    int Full = 0;
    char Suffix[8] = {};
    std::sscanf(Mode, "report:%d:%d:%7s", &n, &Full, Suffix);
    SolveKleeMinty(Form, n);
    const std::filesystem::path File =
        std::filesystem::temp_directory_path() /
        ("dualsimplex-report-" + std::to_string(getpid()) + "." + Suffix);
    const QString Path = QString::fromStdString(File.string());
    if (Full) {
      SaveReport(Path, TReportForm::Full);
    } else {
      SaveReport(Path);
    }
    std::filesystem::remove(File);
    std::printf("%.1f %d 0 %.1f\n", ResidentMegabytes(), Form.History().States().Count(),
                PeakMegabytes());
    std::fflush(stdout);
    return 0;
  }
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
  std::printf("%.1f %d 0 %.1f\n", ResidentMegabytes(), Form.History().States().Count(),
              PeakMegabytes());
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
  // The work the windows keep goes to a folder of the run's own.
  const std::filesystem::path Data =
      std::filesystem::temp_directory_path() / ("dualsimplex-data-" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", Data.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(Controls);
  std::filesystem::remove_all(Data);
  return 0;
}
