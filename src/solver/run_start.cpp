#include "solver/run_start.h"

#include "method/exact_run.h"
#include "method/rational.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "sentences/student_sentences.h"
#include "window/dialog.h"
#include "window/entry_cells.h"
#include "window/entry_texts.h"
#include "window/hints.h"
#include "window/step_marks.h"
#include "window/window_history.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A run needs at least as many constraint rows as structural variables.
void StartRun(TMainForm& F, int StepMode, int Interval) {
  if (Problem.VarCount <= 0 || Problem.ConCount < Problem.VarCount) {
    Refuse(TRefusal::TooFewRows);
    return;
  }
  const TRecordedStart Recorded;
  F.Session().Mode = {StepMode, Interval};
  Problem.StepMode = StepMode;
  F.Timer->setInterval(Interval);
  StartSolving();
}

TRational CellValue(const TStringGrid& Grid, int Col, int Row) {
  return ReadCell(Grid, Col, Row, TextToRational);
}

// Reads the entered problem from the grids, exactly, in the order the checks
// run, and loads it into the run and the problem state; returns why it may
// not start (a zero right-hand side or a negative cost), which the label
// shows as soon as it is found, and into Why the sentence that names its cell. The grids hold every
// row in "<=" form; a row typed with ">=" is negated back, so the run keeps the rows as typed.
TWindowMessage LoadEnteredProblem(TMainForm& F, QString& Why) {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  TWindowMessage Refusal = TWindowMessage::None;
  const auto Found = [&](TWindowMessage Why) {
    Refusal = Why;
    F.ShowMessage(Why);
  };
  Found(TWindowMessage::None);
  for (int Row = 0; Row < m; ++Row) {
    FillBlanks(*F.TableGB, Row, n + m);
  }
  TExactProblem Entered;
  Entered.Costs.resize(n);
  Entered.Rows.resize(m);
  for (int i = 1; i <= m; ++i) {
    Entered.Rows[i - 1].GreaterEqual = Problem.GreaterEqual[i];
  }
  const auto AsTyped = [&](int i, const TRational& Stored) {
    return Problem.GreaterEqual[i] ? TRational(-Stored) : Stored;
  };
  // -Z, the slack block and the variable numbers are the program's own
  // cells (-Z = 0 and the slack basis); they are read as the start always
  // read them, so that a cell that is no number still stops the start.
  CellValue(*F.TableZ, 0, 0);
  for (int i = 1; i <= m; ++i) {
    const TRational Value = CellValue(*F.TableB, 0, i - 1);
    if (Value == 0) {
      Found(TWindowMessage::ZeroRightHandSide);
      Why = ZeroRightHandSideText(i);
      break;
    }
    Entered.Rows[i - 1].Rhs = AsTyped(i, Value);
  }
  for (int j = 1; j <= n + m; ++j) {
    const TRational Value = CellValue(*F.TableCP, j - 1, 0);
    if (Value < 0) {
      Found(TWindowMessage::NegativeCost);
      Why = NegativeCostText(j, F.TableCP->Cell(j - 1, 0));
      break;
    }
    if (j <= n) {
      Entered.Costs[j - 1] = Value;
    }
  }
  for (int i = 1; i <= m; ++i) {
    std::vector<TRational>& Coefficients = Entered.Rows[i - 1].Coefficients;
    for (int j = 1; j <= n + m; ++j) {
      const TRational Value = CellValue(*F.TableGB, j - 1, i - 1);
      if (j <= n) {
        Coefficients.push_back(AsTyped(i, Value));
      }
    }
  }
  std::vector<TCellPlace> Typed;
  for (int i = 0; i < m; ++i) {
    Typed.push_back({F.TableB, 0, i});
  }
  for (int j = 0; j < n; ++j) {
    Typed.push_back({F.TableCP, j, 0});
  }
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      Typed.push_back({F.TableGB, j, i});
    }
  }
  F.Session().NoteBeforeNextEvent = ZeroReadNote(Typed);
  for (int k = 1; k <= n; ++k) {
    TextToInt(F.TableNF->Cell(0, k - 1));
  }
  for (int i = 1; i <= m; ++i) {
    TextToInt(F.TableNB->Cell(0, i - 1));
  }
  TExactRun& Run = F.Session().Run;
  Run.Load(Entered);
  Run.WriteState(Problem);
  return Refusal;
}

// A new run begins on the loaded problem: its log, the entry grids it keeps
// beside its states, the mark of its first row.
void BeginRun(TMainForm& F) {
  TSession& S = F.Session();
  S.Refused.reset();
  S.Log.Start(S.Run.Problem());
  S.Entered = std::make_shared<const TEntryTexts>(EntryTextsOf(F));
  for (TStringGrid* Grid : {F.TableZ, F.TableB, F.TableCP, F.TableGB, F.TableBR}) {
    Grid->ForgetTyped();
  }
  MarkRun(F);
  ShowMarksInView(F);
}

}  // namespace

void TMainForm::StepClick(QObject*) {
  StartRun(*this, 1, 1);
}

// With «Решаю сам» on, a run goes step by step: the student makes each step.
// A held batch run goes on.
void TMainForm::PaketClick(QObject*) {
  if (FSession.Phase == TPhase::Paused) {
    FHistory->PauseOrResume();
  } else if (FSession.SelfCheck) {
    StartRun(*this, 1, 1);
  } else {
    StartRun(*this, 0, 5000);
  }
}

void TMainForm::TakeSteps(int Count) {
  if (Count <= 0) {
    return;
  }
  RunHandler([this, Count] {
    StepClick(Step);
    for (int k = 0; k < Count && FSession.Phase == TPhase::StepByStep; ++k) {
      TimerTimer(Timer);
    }
  });
}

void TMainForm::nextClick(QObject*) {
  Timer->start();
}

void StartSolving() {
  TMainForm& F = *MainForm;
  TSession& S = F.Session();
  if (!Problem.DopAdded) {
    QString Why;
    if (LoadEnteredProblem(F, Why) != TWindowMessage::None) {
      // No run began: what is saved or shown now is the problem of the grids,
      // and the state keeps the doubles of the problem refused.
      S.Refused = std::make_shared<const TExactProblem>(S.Run.Problem());
      S.Run.Clear();
      // The cell the label's message means; no event follows, so a number
      // read as 0 (a right-hand side, say) is named now too.
      const QString Note = std::exchange(S.NoteBeforeNextEvent, QString());
      F.Hint->setText(Note.isEmpty() ? Why : Note + QLatin1Char(' ') + Why);
      return;
    }
    BeginRun(F);
  }
  F.EnterPhase(S.Mode.StepMode == 1 ? TPhase::StepByStep : TPhase::Batch);
  if (StudentStepping(S)) {
    // The first step waits for the student, as every later one does.
    S.Student = TStudentStep{};
    F.Hint->setText(ChooseRowText());
  } else {
    F.Timer->start();
  }
  emit F.RunChanged();
}
