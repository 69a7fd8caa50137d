#include "window/work_file.h"

#include "method/rational_text.h"
#include "platform/errors.h"
#include "window/dialog.h"
#include "window/file_entry.h"
#include "window/pending_constraints.h"
#include "window/problem_files.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// "DSW" and the version of what follows it.
constexpr quint32 WorkMark = 0x44535701;

// Per event of the run, in order: a step or an added constraint.
constexpr char StepEvent = 'S';
constexpr char AddedEvent = 'A';

struct TWork {
  qint32 Phase = 0;
  qint32 StepMode = 0;
  bool Fractions = false;
  // Entry: the problem as Save writes it. A run: the problem it began with,
  // and as its added rows first those its events added, then those the
  // opened file still had to add when it began. With the integer marks.
  TExactProblem Problem;
  QList<bool> Integer;
  QByteArray Events;
  QStringList Origins;
  qint32 Position = 0;
  // The row being typed, coefficients then right-hand side: in entry the
  // entry row, with the group of the added constraint open the group's.
  QStringList TypedRow;
  // The status line, and the text the edit guard keeps for the cell opened last.
  QString Hint;
  QString SavedCellText;
};

// Numbers exactly, as fractions: a problem still being typed is often none
// that a problem file may hold (fewer rows than variables, a negative cost).
QDataStream& operator<<(QDataStream& Out, const std::vector<TRational>& Values) {
  QStringList Texts;
  for (const TRational& Value : Values) {
    Texts << FractionText(Value);
  }
  return Out << Texts;
}

QDataStream& operator>>(QDataStream& In, std::vector<TRational>& Values) {
  QStringList Texts;
  In >> Texts;
  Values.clear();
  for (const QString& Text : Texts) {
    try {
      Values.emplace_back(Text.toStdString());
    } catch (const std::invalid_argument&) {
      In.setStatus(QDataStream::ReadCorruptData);
      return In;
    }
    Values.back().canonicalize();
  }
  return In;
}

QDataStream& operator<<(QDataStream& Out, const std::vector<TExactRow>& Rows) {
  Out << static_cast<qint32>(Rows.size());
  for (const TExactRow& Row : Rows) {
    Out << Row.Coefficients << std::vector<TRational>{Row.Rhs} << Row.GreaterEqual;
  }
  return Out;
}

QDataStream& operator>>(QDataStream& In, std::vector<TExactRow>& Rows) {
  qint32 Count = 0;
  In >> Count;
  Rows.clear();
  for (qint32 k = 0; k < Count && In.status() == QDataStream::Ok; ++k) {
    TExactRow Row;
    std::vector<TRational> Rhs;
    In >> Row.Coefficients >> Rhs >> Row.GreaterEqual;
    if (Rhs.size() != 1) {
      In.setStatus(QDataStream::ReadCorruptData);
      break;
    }
    Row.Rhs = Rhs.front();
    Rows.push_back(std::move(Row));
  }
  return In;
}

QDataStream& operator<<(QDataStream& Out, const TWork& W) {
  return Out << WorkMark << W.Phase << W.StepMode << W.Fractions << W.Problem.Costs
             << W.Problem.Rows << W.Problem.Added << W.Integer << W.Events << W.Origins
             << W.Position << W.TypedRow << W.Hint << W.SavedCellText;
}

QDataStream& operator>>(QDataStream& In, TWork& W) {
  return In >> W.Phase >> W.StepMode >> W.Fractions >> W.Problem.Costs >> W.Problem.Rows >>
         W.Problem.Added >> W.Integer >> W.Events >> W.Origins >> W.Position >> W.TypedRow >>
         W.Hint >> W.SavedCellText;
}

QStringList TypedRow(const TStringGrid& Coefficients, const TStringGrid& Rhs, int Row) {
  QStringList Cells;
  for (int Col = 0; Col < Coefficients.ColCount(); ++Col) {
    Cells << Coefficients.Cell(Col, Row);
  }
  return Cells << Rhs.Cell(0, Row);
}

void Retype(TStringGrid& Coefficients, TStringGrid& Rhs, int Row, const QStringList& Cells) {
  for (int Col = 0; Col + 1 < Cells.size(); ++Col) {
    Coefficients.SetCell(Col, Row, Cells[Col]);
  }
  Rhs.SetCell(0, Row, Cells.value(Cells.size() - 1));
}

// The constraints an opened file had still to add when the run began: as
// the first state of the run kept them (each added constraint takes one).
std::vector<TExactRow> PendingAtStart(const TSession& S) {
  const TStateHistory<TShownState>& H = S.History;
  for (int k = 0; k < H.Count(); ++k) {
    if (H.State(k).Log == H.LiveLog() && H.State(k).Phase != TPhase::Entry) {
      return H.State(k).Notes.Pending;
    }
  }
  return S.Notes.Pending;
}

// The run's events up to one that found no feasible solution: the reset
// after it left the run, so it is not made again.
void KeepRun(const TSession& S, TWork& W, TExactProblem& Saved) {
  Saved = S.Log.Entered();
  Saved.Added.clear();
  for (const TRunEvent& Event : S.Log.Events()) {
    if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
      W.Events += AddedEvent;
      W.Origins << Event.Origin;
      Saved.Added.push_back(Event.Added);
    } else if (Event.Record().Outcome != TStepOutcome::NoFeasibleSolution) {
      W.Events += StepEvent;
    } else {
      break;
    }
  }
  const std::vector<TExactRow> Pending = PendingAtStart(S);
  Saved.Added.insert(Saved.Added.end(), Pending.begin(), Pending.end());
  W.Position = S.Log.Position();
}

bool InRun(TPhase Phase) {
  return Phase != TPhase::Entry;
}

// A mode press as the run had it: step by step or in batch.
void PressMode(TMainForm& F, qint32 StepMode) {
  if (StepMode == 1) {
    F.StepClick(F.Step);
  } else {
    F.PaketClick(F.Paket);
  }
}

// The run's events made again through the window's own handlers.
void MakeEventsAgain(TMainForm& F, const TWork& W, const std::vector<TExactRow>& Added) {
  TSession& S = F.Session();
  PressMode(F, W.StepMode);
  std::size_t NextAdded = 0;
  for (int k = 0; k < W.Events.size(); ++k) {
    if (W.Events[k] == AddedEvent) {
      if (S.Phase != TPhase::Optimum || NextAdded >= Added.size()) {
        throw EProgramError(QCoreApplication::translate("WorkFile",
                                                        "Сохранённая работа не восстанавливается: "
                                                        "ограничение %1 добавлено не в оптимуме")
                                .arg(NextAdded + 1));
      }
      // As the user added it: the group opened, the row in it, then added.
      if (!S.Run.Tableau().Full()) {
        F.dopogrClick(F.dopogr);
      }
      WriteAddedConstraint(F, Added[NextAdded]);
      F.AppendConstraint(Added[NextAdded], W.Origins.value(static_cast<int>(NextAdded)), QString());
      ++NextAdded;
    } else {
      if (S.Phase == TPhase::ConstraintAdded) {
        PressMode(F, W.StepMode);
      }
      F.TimerTimer(F.Timer);
    }
  }
}

// After the events, back in the history to where the window stood, a batch
// run held, and the group of the added constraint open as it was.
void GoOnToPhase(TMainForm& F, const TWork& W, const std::vector<TExactRow>& Added) {
  MakeEventsAgain(F, W, Added);
  TSession& S = F.Session();
  while (S.Log.Position() > W.Position && S.History.CanGoBack()) {
    F.BackClick(F.Back);
  }
  if (S.Phase == TPhase::Batch) {
    F.PauseClick(F.ActPause);
  }
  if (static_cast<TPhase>(W.Phase) == TPhase::AddingConstraint && S.Phase == TPhase::Optimum) {
    F.dopogrClick(F.dopogr);
    Retype(*F.stringDop, *F.b, 0, W.TypedRow);
  }
}

}  // namespace

QString WorkFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("unsaved-work.dsw"));
}

QByteArray WorkOf(const TMainForm& Form, TWorkPart Part) {
  const TSession& S = Form.Session();
  TWork W;
  if (!InRun(S.Phase)) {
    W.TypedRow = TypedRow(*Form.TableGB, *Form.TableB, Problem.ConCount);
    const bool Typed = std::any_of(W.TypedRow.begin(), W.TypedRow.end(),
                                   [](const QString& Cell) { return !Cell.isEmpty(); });
    if (Problem.VarCount == 0 && !Typed) {
      return {};
    }
  }
  const bool Whole = Part == TWorkPart::Whole;
  W.Phase = static_cast<qint32>(S.Phase);
  W.StepMode = S.Mode.StepMode;
  W.Fractions = Whole && S.View == TNumberView::Fractions;
  if (InRun(S.Phase)) {
    KeepRun(S, W, W.Problem);
  } else {
    W.Problem = ProblemToSave();
  }
  W.Integer = QList<bool>(S.Notes.Integer.begin(), S.Notes.Integer.end());
  if (Whole) {
    W.Hint = Form.Hint->text();
    W.SavedCellText = Problem.SavedCellText;
  }
  if (S.Phase == TPhase::AddingConstraint) {
    W.TypedRow = TypedRow(*Form.stringDop, *Form.b, 0);
  }
  QByteArray Work;
  QDataStream Out(&Work, QIODevice::WriteOnly);
  Out.setVersion(QDataStream::Qt_6_4);
  Out << W;
  return Work;
}

void RestoreWork(TMainForm& Form, const QByteArray& Work) {
  QDataStream In(Work);
  In.setVersion(QDataStream::Qt_6_4);
  quint32 Mark = 0;
  TWork W;
  In >> Mark;
  if (Mark == WorkMark) {
    In >> W;
  }
  const auto Fits = [&W](const TExactRow& Row) {
    return Row.Coefficients.size() == W.Problem.Costs.size();
  };
  const bool Whole = std::all_of(W.Problem.Rows.begin(), W.Problem.Rows.end(), Fits) &&
                     std::all_of(W.Problem.Added.begin(), W.Problem.Added.end(), Fits);
  if (Mark != WorkMark || In.status() != QDataStream::Ok || !Whole) {
    throw EProgramError(
        QCoreApplication::translate("WorkFile",
                                    "Сохранённая работа не восстанавливается: файл %1 повреждён")
            .arg(QDir::toNativeSeparators(WorkFilePath())));
  }
  TProblemFile File{W.Problem, std::vector<bool>(W.Integer.begin(), W.Integer.end()), {}};
  const auto AddedCount = std::min<std::size_t>(
      static_cast<std::size_t>(std::count(W.Events.begin(), W.Events.end(), AddedEvent)),
      File.Problem.Added.size());
  const std::vector<TExactRow> Added(File.Problem.Added.begin(),
                                     File.Problem.Added.begin() + AddedCount);
  File.Problem.Added.erase(File.Problem.Added.begin(), File.Problem.Added.begin() + AddedCount);
  // The view the work was in; the user's own choice kept in the settings stays.
  Form.ShowFractions(W.Fractions);
  EnterProblemFile(Form, File);
  if (InRun(static_cast<TPhase>(W.Phase))) {
    GoOnToPhase(Form, W, Added);
  } else {
    Retype(*Form.TableGB, *Form.TableB, Problem.ConCount, W.TypedRow);
  }
  Form.Hint->setText(W.Hint);
  Problem.SavedCellText = W.SavedCellText;
}
