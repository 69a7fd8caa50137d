// Each action of the window on the largest problem with 15-digit data, solved
// tick by tick to its optimum (65 steps), as the menu items do them, with the
// view updated and painted offscreen, with the journal closed (0) and open
// beside the window (1): the fractions view, a step back, copying the
// tableau, zooming, saving the problem and opening that file; the journal's
// first opening; and the lab report of the run, HTML and PDF, in the form
// Файл → Сохранить отчёт… offers first and in the full one.
#include "report/report_file.h"
#include "support/problem_entry.h"
#include "window/dialog.h"
#include "window/problem_files.h"
#include "window/report_commands.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

// The largest problem typed in and solved tick by tick to its end, shown.
void SolveLargest(TMainForm& Form) {
  Form.show();
  EnterProblem(Form, LargestProblem(1, TDataKind::FifteenDigit));
  Form.StepClick(nullptr);
  while (Form.Timer->isActive() || Form.next->isEnabled()) {
    Form.Timer->stop();
    Form.TimerTimer(nullptr);
  }
  QApplication::processEvents();
}

// The queued view updates, the repaints they ask for and the paints belong to the action.
void Settle() {
  for (int Pass = 0; Pass < 3; ++Pass) {
    QApplication::processEvents();
  }
}

// Times Action, with its view settled, on a window at the end of the run,
// the journal open beside it where the benchmark's argument is 1; Undo,
// untimed, puts the window back after each.
void TimeAction(benchmark::State& State, const std::function<void(TMainForm&)>& Action,
                const std::function<void(TMainForm&)>& Undo = {}) {
  Problem = TProblemState{};
  TMainForm Form;
  SolveLargest(Form);
  if (State.range(0) == 1) {
    Form.ActJournal->trigger();
    Settle();
  }
  for (auto _ : State) {
    const TClock::time_point Start = TClock::now();
    Action(Form);
    Settle();
    State.SetIterationTime(std::chrono::duration<double>(TClock::now() - Start).count());
    if (Undo) {
      Undo(Form);
      Settle();
    }
  }
}

void BM_FractionsOn50x50(benchmark::State& State) {
  TimeAction(
      State, [](TMainForm& Form) { Form.ActFractions->trigger(); },
      [](TMainForm& Form) { Form.ActFractions->trigger(); });
}
BENCHMARK(BM_FractionsOn50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StepBack50x50(benchmark::State& State) {
  TimeAction(
      State, [](TMainForm& Form) { Form.ActBack->trigger(); },
      [](TMainForm& Form) { Form.ActForward->trigger(); });
}
BENCHMARK(BM_StepBack50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CopyTableau50x50(benchmark::State& State) {
  TimeAction(State, [](TMainForm& Form) { Form.ActCopyTableau->trigger(); });
}
BENCHMARK(BM_CopyTableau50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ZoomIn50x50(benchmark::State& State) {
  TimeAction(
      State, [](TMainForm& Form) { Form.ActZoomIn->trigger(); },
      [](TMainForm& Form) { Form.ActZoomOut->trigger(); });
}
BENCHMARK(BM_ZoomIn50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveProblem50x50(benchmark::State& State) {
  const QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("task.lp"));
  TimeAction(State, [&Path](TMainForm&) { SaveProblemFile(Path); });
}
BENCHMARK(BM_SaveProblem50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The journal's first opening: made then, with every entry of the run.
void BM_JournalOpen50x50(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    Problem = TProblemState{};
    TMainForm Form;
    SolveLargest(Form);
    State.ResumeTiming();
    const TClock::time_point Start = TClock::now();
    Form.ActJournal->trigger();
    Settle();
    State.SetIterationTime(std::chrono::duration<double>(TClock::now() - Start).count());
  }
}
BENCHMARK(BM_JournalOpen50x50)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Opening the file Save wrote of that problem, into a window that shows the run.
void BM_OpenProblem50x50(benchmark::State& State) {
  const QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("task.lp"));
  bool Saved = false;
  TimeAction(State, [&](TMainForm&) {
    if (!Saved) {
      SaveProblemFile(Path);
      Saved = true;
    }
    OpenProblemFile(Path);
  });
}
BENCHMARK(BM_OpenProblem50x50)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The report of the run: HTML (0) or PDF (1), in the form the save dialog
// offers first (0) or the full one (1).
void BM_Report50x50(benchmark::State& State) {
  Problem = TProblemState{};
  TMainForm Form;
  SolveLargest(Form);
  const QTemporaryDir Folder;
  const QString Path =
      Folder.filePath(State.range(0) == 0 ? QStringLiteral("r.html") : QStringLiteral("r.pdf"));
  const TRunLog& Log = Form.Session().Log;
  const TReportForm ReportForm = State.range(1) == 0 ? DefaultReportForm(Log) : TReportForm::Full;
  for (auto _ : State) {
    WriteReportFile(Path, Log, QDate(2026, 6, 7), TNumberView::Decimals, ReportForm, {});
  }
  // A label, not a counter: the CSV wants the same counters in every run of a binary.
  State.SetLabel(std::to_string(Form.Session().Run.Steps()) + " steps, " +
                 (ReportForm == TReportForm::Full ? "full" : "short"));
}
BENCHMARK(BM_Report50x50)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
