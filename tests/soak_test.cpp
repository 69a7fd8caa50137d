#include "support/editor_input.h"
#include "support/form_fixture.h"

#include "method/rational_text.h"
#include "platform/cell_marks.h"
#include "platform/errors.h"
#include "platform/number_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Random user sessions: the window is driven through its real buttons and cell
// editors, and after every action the program must still hold together.

constexpr int ActionsPerSeed = 4000;
// Actions without progress (a row, a start, an optimum, an added constraint)
// after which the simulated user gives up and presses "С начала".
constexpr int PatienceActions = 150;
// The share of odd texts among those typed on the way to a problem; the random
// cell edits add more.
constexpr double OddShare = 0.08;
// The optimum is checked against the entered problem only when every number of
// it is at most this large, so that rounding stays far below the tolerance.
constexpr double ModestMagnitude = 1e6;
// Multiplied in CheckOptimum by 1 plus the absolute sizes of the summed terms, so the allowed
// error grows with the numbers that were added up.
constexpr double RelativeTolerance = 1e-6;

const QString NoFeasibleSolution = QStringLiteral("БДР не существует!!!");
const QString TooManyVariables = QStringLiteral("Не более 50 переменных!!!");
const QString TooManyConstraints = QStringLiteral("Не более 50 ограничений!!!");
const QString FloatSuffix = QStringLiteral("' is not a valid floating point value.");
const QString IntegerSuffix = QStringLiteral("' is not a valid integer value.");

// Texts that are not small plain numbers: junk (a Cyrillic "х" among it), both
// separators, extremes, zero in several forms, numbers below the normal range.
const char* const OddTexts[] = {
    "x",      "х",       "1,5",   "1.5",    ",5",    ".5",       "1..2",  "1,,2",
    "--1",    "+-1",     "",      " ",      " 3 ",   "+2",       "1E300", "-1E300",
    "1E-300", "-1E-300", "1e308", "-1e308", "1e309", "2.5E-310", "1E",    "E1",
    "0x1F",   "7 7",     "0",     "-0",     "1e+2",  "1e-2",     "00012", "9999999999999999999",
    ",",      ".",       "-",     "-1",     "-0.5",  "-0,5",
};

enum class TAction {
  EntryCoefficient,
  EntryRhs,
  Cost,
  NarrowFirstRow,
  AnyCell,
  EditorChange,
  Sign,
  Add,
  Step,
  Paket,
  Next,
  Tick,
  Dopogr,
  DopCoefficient,
  DopRhs,
  Repair,
  Repeat,
  AnyButton,
  // «Решаю сам»: its commands, and a click that chooses a row or a column.
  StudentCommand,
  ChooseCell,
  Count
};

// Replace is plain typing over the selected text, as TypeIntoCell does.
enum class TEditorChange { Paste, Delete, Cut, Append, Replace };
// An editor left open is closed by whatever the next action does to the focus
// or the grid, as when the user goes straight on to a button.
enum class TEditorClose { Return, Escape, LeaveOpen };

// One action, chosen before it runs so that a failure can name it.
// Without a grid or a target, the action is a tick.
struct TUserAction {
  TAction Kind = TAction::Tick;
  TStringGrid* Grid = nullptr;
  int Col = 0;
  int Row = 0;
  QString Text;
  TEditorChange Change = TEditorChange::Replace;
  TEditorClose Close = TEditorClose::Return;
  QWidget* Target = nullptr;
  QAction* Command = nullptr;
};

// Setting Target is what makes Perform click; the cell fields are then ignored.
TUserAction ClickOn(TAction Kind, QWidget* Target) {
  TUserAction Action;
  Action.Kind = Kind;
  Action.Target = Target;
  return Action;
}

// Change and Close keep their defaults, so the action is plain typing finished with Return, and
// Describe words it that way.
TUserAction TypeInto(TAction Kind, TStringGrid* Grid, int Col, int Row, const QString& Text) {
  TUserAction Action;
  Action.Kind = Kind;
  Action.Grid = Grid;
  Action.Col = Col;
  Action.Row = Row;
  Action.Text = Text;
  return Action;
}

// What a new problem is meant to look like: the first row's width and the rows
// entered before a start. Widths and row counts past 50 provoke the refusals.
struct TPlan {
  int Width = 2;
  int Rows = 2;
};

struct TSoakStats {
  int Starts = 0;
  int Pivots = 0;
  int FullTableauPivots = 0;
  int Optimums = 0;
  int Constraints = 0;
  int Refusals = 0;
  int ErrorBoxes = 0;
  int TickErrors = 0;
  int CheckedOptimums = 0;
  int WidestStart = 0;
  int TallestStart = 0;
  int NoFeasible = 0;
  int StudentSteps = 0;
};

// The problem of the current run as entered: row i reads
// sum_j A[i][j] x_j + x_(n+i+1) = B[i] (x_(n+i+1) its slack), Z = sum_j C[j] x_j.
struct TEnteredProblem {
  // False as soon as one number is unreadable or too large; CheckOptimum then skips the problem.
  bool Checkable = false;
  std::vector<std::vector<double>> A;
  std::vector<double> B;
  std::vector<double> C;
};

struct TSnapshot {
  bool DisabledTarget = false;
  QString TargetCell;
  // The entry row as it stood, for the row that "Добавить" may accept.
  QStringList EntryCells;
  QString EntryRhs;
  bool GreaterEqual = false;
  bool Ticking = false;
  int n = 0;
  int m = 0;
  bool Running = false;
  bool Solved = false;
  // A student typed the values of a step: every cell the step writes is open.
  bool StudentTyping = false;
  int LogPosition = 0;
  QString Error;
  // Copied whole from Problem, so these arrays must not be shorter than the ones there. Entries
  // are read from index 1, as in Problem.
  std::array<int, MaxVariables + 1> NF{};
  std::array<int, MaxConstraints + 1> NB{};
};

// Separator is UTF-8 and is decoded in the test body. Name becomes part of the generated test
// name, so it has to consist of letters, digits or underscores.
struct TSoakParam {
  unsigned Seed;
  const char* Separator;
  const char* Name;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const TSoakParam& Param, std::ostream* Out) {
  *Out << "seed " << Param.Seed << ", decimal separator \"" << Param.Separator << "\"";
}

// 1 + the last column whose text is not empty; 0 for an empty row.
int UsedColumns(const QStringList& Cells) {
  // Scans from the right, so blanks between filled cells count as used: "3", "", "5", "" gives 3.
  // The signed index starts at -1 for an empty list and the loop is skipped.
  for (int Col = static_cast<int>(Cells.size()) - 1; Col >= 0; --Col) {
    if (!Cells[Col].isEmpty()) {
      return Col + 1;
    }
  }
  return 0;
}

int UsedColumns(const TStringGrid& Grid, int Row) {
  return UsedColumns(RowTexts(&Grid, Row, 0, Grid.ColCount() - 1));
}

// The number a text reads as, when it reads as a finite one.
std::optional<double> ReadNumber(const QString& Text) {
  // An unreadable text arrives as EProgramError and ends up as nullopt, the same as a value that
  // is not finite. Exceptions of other types pass through.
  try {
    const double Value = TextToFloat(Text);
    if (std::isfinite(Value)) {
      return Value;
    }
  } catch (const EProgramError&) {
  }
  return std::nullopt;
}

bool Modest(double Value) {
  return std::fabs(Value) <= ModestMagnitude;
}

bool IsFiniteNumber(const QString& Text) {
  return ReadNumber(Text).has_value();
}

// The upper bound is the grid's column limit and not the current n + m, so this is a plausibility
// test; CheckWrittenTableau compares the exact numbers.
bool IsVariableNumber(const QString& Text) {
  try {
    const int Value = TextToInt(Text);
    return Value >= 1 && Value <= MaxColumns;
  } catch (const EProgramError&) {
    return false;
  }
}

// Holds the state that lives across the actions of one session. Problem and Form are the program's
// own objects, read directly for the checks but changed by the test through clicks, editors and
// ticks alone.
class SoakTest : public FormTest {
 protected:
  // Puts back the separator that was in force when the fixture was constructed, because RunSoak
  // replaces it with the one of the test parameter.
  void TearDown() override {
    FormTest::TearDown();
    SetDecimalSeparator(FSavedSeparator);
  }

  void RunSoak(unsigned Seed, const QString& Separator);

 private:
  // Both bounds are inclusive and Lo must not exceed Hi. The standard leaves the algorithm of the
  // distributions to the library, so a seed repeats its session with the same standard library but
  // not necessarily with another.
  int Uniform(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(FRng); }
  bool Chance(double P) { return std::bernoulli_distribution(P)(FRng); }

  // The table holds UTF-8 with a Cyrillic letter in it, hence fromUtf8. Taking the upper bound
  // from the array size lets texts be added freely.
  QString OddText() {
    return QString::fromUtf8(OddTexts[Uniform(0, static_cast<int>(std::size(OddTexts)) - 1)]);
  }
  // Builds a text with the separator in force: not negative, 3 whole and 5 hundredths give "3.05"
  // under a point, the 5 being padded to two digits. The fraction is drawn from 1 to 99, so the
  // number is never zero, even with 0 before the separator.
  QString TwoDecimals(bool Negative, int MaxWhole) {
    return QStringLiteral("%1%2%3%4")
        .arg(Negative ? QStringLiteral("-") : QString())
        .arg(Uniform(0, MaxWhole))
        .arg(DecimalSeparator())
        .arg(Uniform(1, 99), 2, 10, QLatin1Char('0'));
  }
  QString CleanCoefficient();
  QString CleanRhs();
  QString CleanCost();
  // Mostly clean, now and then odd: what a user types on the way to a problem.
  QString CoefficientText() { return Chance(OddShare) ? OddText() : CleanCoefficient(); }
  QString RhsText() { return Chance(OddShare) ? OddText() : CleanRhs(); }
  QString CostText() { return Chance(OddShare) ? OddText() : CleanCost(); }
  QString AnyText();
  bool FindBadCell(TUserAction& Action);

  void NewPlan();
  // The columns of the entry row: n, or the planned width of the first row.
  int EntryColumns() const {
    // VarCount stays 0 until the first row is accepted, so until then the plan decides how many
    // columns are worth filling.
    return Problem.VarCount > 0 ? Problem.VarCount : std::min(FPlan.Width, MaxColumns);
  }
  TUserAction Choose();
  TUserAction CellAction(TAction Kind);
  void RandomCell(TUserAction& Action);
  std::string Describe(const TUserAction& Action) const;
  void Perform(const TUserAction& Action);
  void ChangeInEditor(const TUserAction& Action);

  TSnapshot Snapshot(const TUserAction& Action) const;
  void Check(const TUserAction& Action, const TSnapshot& Before);
  void CheckBox(const RecordedBox& Box);
  void CheckShownNumbers();
  void CheckWrittenTableau();
  void CaptureEnteredProblem();
  void CaptureAddedRow();
  void CheckOptimum();
  void CheckAcceptedRow(const TSnapshot& Before);
  void CheckReset();
  void CheckMarks(bool Running, bool Pivoted, const TSnapshot& Before);
  const char* GridName(const TStringGrid* Grid) const;

  // Source of all random choices. One extra or missing draw shifts everything after it, so a
  // change to the choosing code gives the old seeds new sessions.
  std::mt19937 FRng;
  TPlan FPlan;
  // Set once a row has been accepted. When the row count is back at 0 afterwards, RunSoak knows
  // that the problem was reset and draws a new plan.
  bool FPlanUsed = false;
  // Actions since the last progress, as Check defines it. Pivots do not count, so a run that keeps
  // ticking without reaching an optimum also wears out the patience.
  int FSinceProgress = 0;
  // An error box or message asked the user to correct a cell.
  bool FRepairing = false;
  TSoakStats FStats;
  TEnteredProblem FEntered;
  // Every text that a cell got from the user; a conversion error may quote no other.
  QSet<QString> FUserTexts;
  // The initializer runs while the fixture is constructed, before RunSoak sets another separator.
  QString FSavedSeparator = DecimalSeparator();
};

QString SoakTest::CleanCoefficient() {
  return Chance(0.75) ? QString::number(Uniform(-2, 9)) : TwoDecimals(Chance(0.2), 9);
}

// Never yields zero, because a zero right-hand side in an accepted row is what FindBadCell looks
// for; a repair that wrote one would have to be repeated. About one in ten is negative.
QString SoakTest::CleanRhs() {
  if (Chance(0.8)) {
    const int Value = Uniform(1, 9);
    return QString::number(Chance(0.1) ? -Value : Value);
  }
  return TwoDecimals(Chance(0.1), 9);
}

// Never negative, so a cost written by a repair passes the test in FindBadCell.
QString SoakTest::CleanCost() {
  return Chance(0.8) ? QString::number(Uniform(0, 9)) : TwoDecimals(false, 9);
}

QString SoakTest::AnyText() {
  switch (Uniform(0, 3)) {
    case 0:
      return CleanCoefficient();
    case 1:
      return CleanRhs();
    case 2:
      return CleanCost();
    default:
      return OddText();
  }
}

// Draws small problems in 80 of 100 cases, medium ones in 8, widths of 45 to 50 in 7 and widths
// beyond 50 in 5. The large ones take many actions to enter and would otherwise crowd out starts
// and optimums.
void SoakTest::NewPlan() {
  const int Pick = Uniform(0, 99);
  if (Pick < 80) {
    FPlan.Width = Uniform(2, 6);
  } else if (Pick < 88) {
    FPlan.Width = Uniform(7, 12);
  } else if (Pick < 95) {
    FPlan.Width = Uniform(45, 50);
  } else {
    FPlan.Width = Uniform(51, 56);
  }
  // Normally at least as many rows as columns, because Choose does not call a problem ready, and
  // Check does not accept a run, with m below n. In 8 of 100 plans the row count is drawn around
  // the limit instead.
  FPlan.Rows = Chance(0.08) ? Uniform(50, 53) : FPlan.Width + Uniform(0, 3);
  FPlanUsed = false;
}

const char* SoakTest::GridName(const TStringGrid* Grid) const {
  const std::pair<const TStringGrid*, const char*> Names[] = {
      {Form->TableGB, "TableGB"},
      {Form->TableB, "TableB"},
      {Form->TableCP, "TableCP"},
      {Form->stringDop, "stringDop"},
      {Form->b, "b"},
      {Form->TableNB, "TableNB"},
      {Form->TableNF, "TableNF"},
      {Form->TableBR, "TableBR"},
      {Form->TableZ, "TableZ"},
  };
  for (const auto& [Known, Name] : Names) {
    if (Known == Grid) {
      return Name;
    }
  }
  return "?";
}

// Picks among the grids the user can type into; TableGB is listed twice to double its odds. The
// two grids of the added constraint join in while their panel is visible.
void SoakTest::RandomCell(TUserAction& Action) {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  // A few columns beyond n reach the program's own cells, which the guard keeps.
  const int Cols = std::min(MaxColumns, std::max(n, FPlan.Width) + m + 3);
  std::vector<TStringGrid*> Grids = {Form->TableGB, Form->TableGB, Form->TableB, Form->TableCP};
  if (Form->dop->isVisible()) {
    Grids.push_back(Form->stringDop);
    Grids.push_back(Form->b);
  }
  Action.Grid = Grids[Uniform(0, static_cast<int>(Grids.size()) - 1)];
  Action.Row = Uniform(0, Action.Grid->RowCount() - 1);
  Action.Col = Uniform(0, std::min(Cols, Action.Grid->ColCount()) - 1);
}

// Fills in the cell and the text for the kinds that edit a grid. Fields left alone keep their
// defaults: column and row 0, an empty text, plain typing and Return.
TUserAction SoakTest::CellAction(TAction Kind) {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  TUserAction Action;
  Action.Kind = Kind;
  switch (Kind) {
    case TAction::EntryCoefficient:
      Action.Grid = Form->TableGB;
      // Accepted rows occupy grid rows 0 to m - 1, so row m is the one being entered.
      Action.Row = m;
      if (n == 0 && Chance(0.3)) {
        // Typing into the last planned column fixes the width of the first row.
        Action.Col = FPlan.Width - 1;
      } else if (n > 0 && Chance(0.1)) {
        // Aims at column n or beyond on purpose. Those cells belong to the program once a row
        // exists, and Check expects the text there to stay as it was.
        Action.Col = std::min(MaxColumns - 1, n + Uniform(0, m + 1));
      } else {
        std::vector<int> Empty;
        for (int Col = 0; Col < EntryColumns(); ++Col) {
          if (Form->TableGB->Cell(Col, m).isEmpty()) {
            Empty.push_back(Col);
          }
        }
        // Prefers blank cells so that the row fills up, yet overwrites a random one in about 30 of
        // 100 draws or when no blank is left.
        Action.Col = !Empty.empty() && Chance(0.7)
                         ? Empty[static_cast<std::size_t>(Uniform(0, int(Empty.size()) - 1))]
                         : Uniform(0, EntryColumns() - 1);
      }
      Action.Text = CoefficientText();
      break;
    case TAction::EntryRhs:
      Action.Grid = Form->TableB;
      Action.Row = m;
      Action.Text = RhsText();
      break;
    case TAction::Cost:
      Action.Grid = Form->TableCP;
      // Needs n of at least 1, or the range 0 to n - 1 would be empty. Choose gives this kind a
      // weight only when the problem is ready, which includes n > 0.
      Action.Col = Chance(0.1) ? std::min(MaxColumns - 1, n + Uniform(0, m)) : Uniform(0, n - 1);
      Action.Text = CostText();
      break;
    case TAction::NarrowFirstRow:
      Action.Grid = Form->TableGB;
      // Blanks the last used cell, as the text stays empty. With a planned width of 4 and 6
      // columns in use, column 5 goes first and column 4 at a later draw. Choose offers this only
      // while the row is wider than planned, so the column cannot be -1.
      Action.Col = UsedColumns(*Form->TableGB, 0) - 1;
      break;
    case TAction::DopCoefficient:
      Action.Grid = Form->stringDop;
      Action.Col = Uniform(0, Form->stringDop->ColCount() - 1);
      Action.Text = CoefficientText();
      break;
    case TAction::DopRhs:
      Action.Grid = Form->b;
      Action.Text = RhsText();
      break;
    case TAction::AnyCell:
      RandomCell(Action);
      Action.Text = AnyText();
      break;
    case TAction::EditorChange:
      RandomCell(Action);
      // The range 0 to 4 covers the five values of TEditorChange and has to grow with them.
      Action.Change = static_cast<TEditorChange>(Uniform(0, 4));
      Action.Text = AnyText();
      // Weights in the order of TEditorClose: Return in 75 of 100 cases, Escape in 15, left open
      // in 10.
      Action.Close = static_cast<TEditorClose>(std::discrete_distribution<int>({75, 15, 10})(FRng));
      break;
    default:
      break;
  }
  return Action;
}

// The first cell that would stop "Добавить", a start or the second press of
// "Добавить ограничение": a text that is no number, an empty or zero
// right-hand side of an accepted row, an empty or negative cost. Only cells
// the user may change are looked at.
bool SoakTest::FindBadCell(TUserAction& Action) {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  // Returns true so that a caller can find and report a cell in one expression. The replacement is
  // drawn from the clean texts, so one repair settles one cell.
  const auto Repair = [&Action](TStringGrid* Grid, int Col, int Row, const QString& Text) {
    Action = TypeInto(TAction::Repair, Grid, Col, Row, Text);
    return true;
  };
  const auto Junk = [](const QString& Text) { return !Text.isEmpty() && !IsFiniteNumber(Text); };
  // Once an optimum is shown, the cells of the added constraint are the ones that matter; with
  // their panel open, nothing else is searched.
  if (Form->dopogr->isEnabled() && Form->dop->isVisible()) {
    for (int Col = 0; Col < Form->stringDop->ColCount(); ++Col) {
      if (Junk(Form->stringDop->Cell(Col, 0))) {
        return Repair(Form->stringDop, Col, 0, CleanCoefficient());
      }
    }
    return Junk(Form->b->Cell(0, 0)) && Repair(Form->b, 0, 0, CleanRhs());
  }
  // A disabled "Добавить" means that a run is on, and the entry cells are then not candidates for
  // a repair.
  if (!Form->Add->isEnabled()) {
    return false;
  }
  // The bound includes row m, the row still being entered. It may have an empty right-hand side,
  // while in the accepted rows above an empty, unreadable or zero one counts as bad.
  for (int Row = 0; Row <= m; ++Row) {
    const QString Rhs = Form->TableB->Cell(0, Row);
    if (Row < m ? ReadNumber(Rhs).value_or(0.0) == 0.0 : Junk(Rhs)) {
      return Repair(Form->TableB, 0, Row, CleanRhs());
    }
    const int Cols = n > 0 ? n : std::min(FPlan.Width, Form->TableGB->ColCount());
    for (int Col = 0; Col < Cols; ++Col) {
      if (Junk(Form->TableGB->Cell(Col, Row))) {
        return Repair(Form->TableGB, Col, Row, CleanCoefficient());
      }
    }
  }
  for (int Col = 0; Col < n; ++Col) {
    // The fallback of -1 makes an empty or unreadable cost count as negative, so one comparison
    // covers all three cases.
    if (ReadNumber(Form->TableCP->Cell(Col, 0)).value_or(-1.0) < 0.0) {
      return Repair(Form->TableCP, Col, 0, CleanCost());
    }
  }
  return false;
}

TUserAction SoakTest::Choose() {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  std::array<double, static_cast<std::size_t>(TAction::Count)> W{};
  const auto Weight = [&W](TAction Kind) -> double& { return W[static_cast<std::size_t>(Kind)]; };
  Weight(TAction::AnyCell) = 2;
  Weight(TAction::EditorChange) = 1.5;
  Weight(TAction::Sign) = 0.5;
  Weight(TAction::AnyButton) = 0.5;
  Weight(TAction::Repeat) = FSinceProgress > PatienceActions ? 30 : 0.05;
  TUserAction Repair;
  if (FRepairing && !FindBadCell(Repair)) {
    FRepairing = false;
  }
  Weight(TAction::Repair) = FRepairing ? 25 : 0;

  Weight(TAction::StudentCommand) = 0.3;
  if (Form->Timer->isActive()) {
    Weight(TAction::Tick) = 40;
  } else if (StudentStepping(Form->Session())) {
    // The student chooses, asks for a hint now and then, and goes on when the choices are right.
    Weight(TAction::ChooseCell) = 12;
    Weight(TAction::StudentCommand) = 8;
    Weight(TAction::Next) = Form->next->isEnabled() ? 30 : 0;
    Weight(TAction::Repeat) = std::min(Weight(TAction::Repeat), 0.5);
  } else if (Form->next->isEnabled()) {
    Weight(TAction::Next) = 30;
  } else if (Form->dopogr->isEnabled()) {
    Weight(TAction::Dopogr) = 8;
    Weight(TAction::Repeat) = std::max(Weight(TAction::Repeat), 2.0);
    if (Form->dop->isVisible()) {
      const QString Rhs = Form->b->Cell(0, 0);
      Weight(TAction::DopCoefficient) = 6;
      Weight(TAction::DopRhs) = Rhs.isEmpty() || Rhs == QStringLiteral("0") ? 15 : 3;
    }
  } else if (Form->Add->isEnabled()) {
    const bool Ready = n > 0 && m >= n && m >= std::min(FPlan.Rows, MaxConstraints);
    const bool HasRhs = !Form->TableB->Cell(0, m).isEmpty();
    int Filled = 0;
    for (int Col = 0; Col < EntryColumns(); ++Col) {
      Filled += !Form->TableGB->Cell(Col, m).isEmpty();
    }
    // Rows of zeros only lead to "no feasible solution": a few coefficients first.
    const bool RowTyped = HasRhs && Filled >= std::min(EntryColumns(), 3);
    if (n == 0 && UsedColumns(*Form->TableGB, 0) > FPlan.Width) {
      Weight(TAction::NarrowFirstRow) = 30;
    }
    Weight(TAction::EntryCoefficient) = Ready ? 1 : 10;
    Weight(TAction::EntryRhs) = Ready || HasRhs ? 2 : 15;
    Weight(TAction::Sign) = 3;
    Weight(TAction::Add) =
        Ready ? (FPlan.Rows > MaxConstraints ? 3 : 1) : (RowTyped ? 15 : (HasRhs ? 2 : 1));
    if (Ready) {
      Weight(TAction::Cost) = 8;
      Weight(TAction::Step) = 6;
      Weight(TAction::Paket) = 3;
    }
  } else if (Form->Step->isEnabled()) {
    Weight(TAction::Step) = 10;
    Weight(TAction::Paket) = 4;
  } else {
    // A run ended by an error box: only a reset goes on from here.
    Weight(TAction::Repeat) = 10;
  }

  const auto Kind = static_cast<TAction>(std::discrete_distribution<int>(W.begin(), W.end())(FRng));
  switch (Kind) {
    case TAction::Sign:
      return ClickOn(Kind, Chance(0.3) ? Form->Small : Form->Big);
    case TAction::Add:
      return ClickOn(Kind, Form->Add);
    case TAction::Step:
      return ClickOn(Kind, Form->Step);
    case TAction::Paket:
      return ClickOn(Kind, Form->Paket);
    case TAction::Next:
      return ClickOn(Kind, Form->next);
    case TAction::Dopogr:
      return ClickOn(Kind, Form->dopogr);
    case TAction::Repeat:
      return ClickOn(Kind, Form->ButRepeat);
    case TAction::AnyButton: {
      // Enabled or not: a disabled button must ignore the click.
      QPushButton* const Buttons[] = {Form->Step, Form->Paket, Form->next, Form->dopogr, Form->Add};
      return ClickOn(Kind, Buttons[Uniform(0, 4)]);
    }
    case TAction::Tick:
      return TUserAction();
    case TAction::Repair:
      return Repair;
    case TAction::StudentCommand: {
      // Enabled or not: a disabled command must do nothing.
      const std::pair<QAction*, double> Commands[] = {
          {Form->ActHintAnswer, 6},    {Form->ActClaimOptimum, 1}, {Form->ActClaimInfeasible, 1},
          {Form->ActCheck, 1},         {Form->ActShowAnswer, 1},   {Form->ActSelfCheck, 0.6},
          {Form->ActCheckNumbers, 0.6}};
      std::vector<double> Weights;
      for (const auto& [Command, Chosen] : Commands) {
        Weights.push_back(Chosen);
      }
      TUserAction Action;
      Action.Kind = Kind;
      Action.Command =
          Commands[std::discrete_distribution<int>(Weights.begin(), Weights.end())(FRng)].first;
      return Action;
    }
    case TAction::ChooseCell: {
      TUserAction Action;
      Action.Kind = Kind;
      TStringGrid* const Grids[] = {Form->TableB, Form->TableNB, Form->TableGB, Form->TableCP};
      Action.Grid = Grids[Uniform(0, 3)];
      Action.Row = Uniform(0, Action.Grid->RowCount() - 1);
      Action.Col = Uniform(
          0, std::min(Problem.VarCount + Problem.ConCount + 1, Action.Grid->ColCount()) - 1);
      return Action;
    }
    default:
      return CellAction(Kind);
  }
}

std::string SoakTest::Describe(const TUserAction& Action) const {
  if (Action.Command) {
    return "command \"" + Action.Command->text().toStdString() + "\"";
  }
  if (Action.Kind == TAction::ChooseCell) {
    return "click on " + std::string(GridName(Action.Grid)) + "[" + std::to_string(Action.Col) +
           ", " + std::to_string(Action.Row) + "]";
  }
  if (Action.Target) {
    const auto* Button = qobject_cast<const QAbstractButton*>(Action.Target);
    return "click \"" + Button->text().toStdString() + "\"";
  }
  if (!Action.Grid) {
    return "tick";
  }
  const std::string Cell = std::string(GridName(Action.Grid)) + "[" + std::to_string(Action.Col) +
                           ", " + std::to_string(Action.Row) + "]";
  const std::string Text = "\"" + Action.Text.toStdString() + "\"";
  const char* const Closes[] = {", Return", ", Escape", ", left open"};
  const std::string Close = Closes[static_cast<int>(Action.Close)];
  switch (Action.Change) {
    case TEditorChange::Paste:
      return "paste " + Text + " into " + Cell + Close;
    case TEditorChange::Delete:
      return "delete the last character of " + Cell + Close;
    case TEditorChange::Cut:
      return "cut all of " + Cell + Close;
    case TEditorChange::Append:
      return "append " + Text + " to " + Cell + Close;
    case TEditorChange::Replace:
      return "type " + Text + " into " + Cell + Close;
  }
  return Cell;
}

// Works on the open editor, where TypeIntoCell offers just typing followed by a commit. The
// assertion leaves this method alone; Perform and Check still run, and RunSoak stops on the
// recorded failure.
void SoakTest::ChangeInEditor(const TUserAction& Action) {
  QLineEdit* Editor = OpenCellEditor(Action.Grid, Action.Col, Action.Row);
  ASSERT_NE(Editor, nullptr) << "no editor opened";
  switch (Action.Change) {
    case TEditorChange::Paste:
      ApplyEditorInput(Editor, TEditorInput::Paste, Action.Text);
      break;
    case TEditorChange::Delete:
      ApplyEditorInput(Editor, TEditorInput::Backspace);
      break;
    case TEditorChange::Cut:
      ApplyEditorInput(Editor, TEditorInput::Cut);
      break;
    case TEditorChange::Append:
      // Moves the cursor to the end without selecting, so the typed keys extend the old text
      // instead of replacing it.
      Editor->end(false);
      TypeKeys(Editor, Action.Text);
      break;
    case TEditorChange::Replace:
      // Typing an empty text would send no key and leave the cell as it was; Backspace removes the
      // selected text instead.
      if (Action.Text.isEmpty()) {
        QTest::keyClick(Editor, Qt::Key_Backspace);
      } else {
        TypeKeys(Editor, Action.Text);
      }
      break;
  }
  if (Action.Close != TEditorClose::LeaveOpen) {
    QTest::keyClick(Editor, Action.Close == TEditorClose::Escape ? Qt::Key_Escape : Qt::Key_Return);
  }
  QApplication::processEvents();
}

void SoakTest::Perform(const TUserAction& Action) {
  if (Action.Target) {
    Click(Action.Target);
    return;
  }
  if (Action.Command) {
    Action.Command->trigger();
    QApplication::processEvents();
    return;
  }
  if (Action.Kind == TAction::ChooseCell) {
    QTest::mouseClick(
        Action.Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
        Action.Grid->visualRect(Action.Grid->model()->index(Action.Row, Action.Col)).center());
    QApplication::processEvents();
    return;
  }
  if (!Action.Grid) {
    FireTick();
    return;
  }
  if (Action.Kind == TAction::EditorChange) {
    ChangeInEditor(Action);
  } else {
    TypeIntoCell(Action.Grid, Action.Col, Action.Row, Action.Text);
  }
  FUserTexts.insert(Action.Grid->Cell(Action.Col, Action.Row));
}

TSnapshot SoakTest::Snapshot(const TUserAction& Action) const {
  TSnapshot S;
  S.DisabledTarget = Action.Target && !Action.Target->isEnabled();
  S.Ticking = Form->Timer->isActive();
  if (Action.Grid) {
    S.TargetCell = Action.Grid->Cell(Action.Col, Action.Row);
  }
  S.EntryCells = RowTexts(Form->TableGB, Problem.ConCount, 0, MaxColumns - 1);
  S.EntryRhs = Form->TableB->Cell(0, Problem.ConCount);
  S.GreaterEqual = Form->Big->isChecked();
  S.n = Problem.VarCount;
  S.m = Problem.ConCount;
  S.Running = !Form->Add->isEnabled();
  S.Solved = Form->dopogr->isEnabled();
  S.StudentTyping = StudentTyping(Form->Session());
  S.LogPosition = Form->Session().Log.Position();
  S.Error = Form->error->text();
  std::copy(std::begin(Problem.NF), std::end(Problem.NF), S.NF.begin());
  std::copy(std::begin(Problem.NB), std::end(Problem.NB), S.NB.begin());
  return S;
}

void SoakTest::CheckBox(const RecordedBox& Box) {
  if (Box.Kind == BoxKind::Message) {
    EXPECT_EQ(Box.Text, NoFeasibleSolution);
    EXPECT_EQ(Box.Caption, NoFeasibleSolution);
    return;
  }
  // The one question a random walk meets: a row the problem has is added
  // again; the walk says no, as Escape does.
  if (Box.Kind == BoxKind::Question) {
    EXPECT_EQ(Box.Caption, QStringLiteral("Добавить ограничение"));
    EXPECT_TRUE(Box.Text.contains(QStringLiteral(" уже есть в задаче: это строка ")))
        << Box.Text.toStdString();
    return;
  }
  EXPECT_EQ(Box.Caption, QCoreApplication::applicationName());
  if (Box.Text == QStringLiteral("Floating point overflow.") ||
      Box.Text == QStringLiteral("Invalid floating point operation.")) {
    return;
  }
  for (const QString& Suffix : {FloatSuffix, IntegerSuffix}) {
    if (Box.Text.startsWith(QLatin1Char('\'')) && Box.Text.endsWith(Suffix)) {
      const QString Quoted = Box.Text.mid(1, Box.Text.size() - 1 - Suffix.size());
      EXPECT_TRUE(FUserTexts.contains(Quoted))
          << "a conversion error on a text that no user typed: " << Box.Text.toStdString();
      return;
    }
  }
  ADD_FAILURE() << "an error box the program never shows: " << Box.Text.toStdString();
}

// The cells that only the program writes, and the Z label.
void SoakTest::CheckShownNumbers() {
  const QString ZText = Form->Z->text();
  EXPECT_TRUE(ZText.isEmpty() || IsFiniteNumber(ZText)) << "Z = " << ZText.toStdString();
  EXPECT_TRUE(IsFiniteNumber(Form->TableZ->Cell(0, 0)))
      << "TableZ: " << Form->TableZ->Cell(0, 0).toStdString();
  for (int Col = 0; Col < MaxColumns; ++Col) {
    const QString Text = Form->TableBR->Cell(Col, 0);
    EXPECT_TRUE(Text.isEmpty() || IsFiniteNumber(Text))
        << "TableBR column " << Col << ": " << Text.toStdString();
  }
  for (int Row = 0; Row <= MaxConstraints; ++Row) {
    for (const TStringGrid* Grid : {Form->TableNF, Form->TableNB}) {
      const QString Text = Grid->Cell(0, Row);
      EXPECT_TRUE(Text.isEmpty() || IsVariableNumber(Text))
          << (Grid == Form->TableNF ? "TableNF" : "TableNB") << " row " << Row << ": "
          << Text.toStdString();
    }
  }
}

// After the tableau display ran, its cells hold numbers and the basis lists.
void SoakTest::CheckWrittenTableau() {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  for (int Row = 0; Row < m; ++Row) {
    const QString Text = Form->TableB->Cell(0, Row);
    EXPECT_TRUE(IsFiniteNumber(Text)) << "TableB row " << Row << ": " << Text.toStdString();
    for (int Col = 0; Col < n + m; ++Col) {
      const QString Cell = Form->TableGB->Cell(Col, Row);
      EXPECT_TRUE(IsFiniteNumber(Cell))
          << "TableGB " << Col << ", " << Row << ": " << Cell.toStdString();
    }
    EXPECT_EQ(Form->TableNB->Cell(0, Row), IntToText(Problem.NB[Row + 1])) << "TableNB row " << Row;
  }
  for (int Col = 0; Col < n + m; ++Col) {
    const QString Text = Form->TableCP->Cell(Col, 0);
    EXPECT_TRUE(IsFiniteNumber(Text)) << "TableCP column " << Col << ": " << Text.toStdString();
  }
  for (int k = 1; k <= n; ++k) {
    EXPECT_EQ(Form->TableNF->Cell(0, k - 1), IntToText(Problem.NF[k])) << "TableNF row " << k - 1;
  }
}

// Read from the grids right after a start: the numbers the run was started with.
void SoakTest::CaptureEnteredProblem() {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  FEntered = TEnteredProblem();
  bool Checkable = true;
  // One bad number clears Checkable for the whole problem, and zero takes its place so that the
  // rows keep their length.
  const auto Read = [&Checkable](const QString& Text) {
    const std::optional<double> Value = ReadNumber(Text);
    Checkable &= Value.has_value() && Modest(*Value);
    return Value.value_or(0.0);
  };
  for (int i = 0; i < m; ++i) {
    std::vector<double> Row;
    for (int j = 0; j < n; ++j) {
      Row.push_back(Read(Form->TableGB->Cell(j, i)));
    }
    FEntered.A.push_back(Row);
    FEntered.B.push_back(Read(Form->TableB->Cell(0, i)));
  }
  for (int j = 0; j < n; ++j) {
    FEntered.C.push_back(Read(Form->TableCP->Cell(j, 0)));
  }
  FEntered.Checkable = Checkable;
}

// The constraint just appended, as typed (the press wrote "0" into its blanks).
void SoakTest::CaptureAddedRow() {
  std::vector<double> Row;
  for (int j = 0; j < Problem.VarCount; ++j) {
    const std::optional<double> Value = ReadNumber(Form->stringDop->Cell(j, 0));
    FEntered.Checkable &= Value.has_value() && Modest(*Value);
    Row.push_back(Value.value_or(0.0));
  }
  const std::optional<double> Rhs = ReadNumber(Form->b->Cell(0, 0));
  FEntered.Checkable &= Rhs.has_value() && Modest(*Rhs);
  FEntered.A.push_back(Row);
  FEntered.B.push_back(Rhs.value_or(0.0));
}

// At an optimum the basic solution satisfies every entered row with x >= 0, Z is
// its cost, and no nonbasic variable has a negative reduced cost.
void SoakTest::CheckOptimum() {
  const TProblemState& S = Problem;
  const int n = S.VarCount;
  const int m = S.ConCount;
  if (!FEntered.Checkable || static_cast<int>(FEntered.B.size()) != m) {
    return;
  }
  ++FStats.CheckedOptimums;
  // Indexed by variable number, with index 0 unused. Nonbasic variables keep the initial 0.
  std::vector<double> X(static_cast<std::size_t>(n + m + 1), 0.0);
  for (int i = 1; i <= m; ++i) {
    // Column 0 of tableau row i holds the value of the basic variable NB[i].
    X[static_cast<std::size_t>(S.NB[i])] = S.Tab[i][0];
  }
  for (int v = 1; v <= n + m; ++v) {
    EXPECT_GE(X[v], -1e-9) << "x" << v << " is negative at the optimum";
  }
  for (int i = 1; i <= m; ++i) {
    const std::vector<double>& Row = FEntered.A[static_cast<std::size_t>(i - 1)];
    double Lhs = X[static_cast<std::size_t>(n + i)];
    // Summing absolute values keeps the tolerance meaningful when large terms cancel. For 2 * 3
    // plus a slack of 1 against 7 the scale is 1 + 1 + 7 + 6 = 15, which allows an error of
    // 0.000015.
    double Scale = 1.0 + std::fabs(Lhs) + std::fabs(FEntered.B[i - 1]);
    for (int j = 1; j <= n; ++j) {
      Lhs += Row[j - 1] * X[j];
      Scale += std::fabs(Row[j - 1] * X[j]);
    }
    EXPECT_NEAR(Lhs, FEntered.B[i - 1], RelativeTolerance * Scale)
        << "the optimum breaks entered row " << i;
  }
  double Cost = 0.0;
  double CostScale = 1.0;
  for (int j = 1; j <= n; ++j) {
    Cost += FEntered.C[j - 1] * X[j];
    CostScale += std::fabs(FEntered.C[j - 1] * X[j]);
  }
  // The corner of the tableau holds the cost with its sign reversed.
  EXPECT_NEAR(-S.Tab[0][0], Cost, RelativeTolerance * CostScale) << "Z is not the cost of x";
  for (int k = 1; k <= n; ++k) {
    const int j = S.NF[k];
    // While the revised step runs, Tab[0][1..n] is the program's own sum; it is
    // recomputed here from the entered costs and the multipliers.
    double Reduced = S.Tab[0][j];
    double Scale = 1.0 + std::fabs(Reduced);
    // Applies to the entered variables until a constraint is added; slacks, and all columns
    // afterwards, are taken from row 0 as it stands. The entry under slack n + r acts as the
    // multiplier of row r: a cost of 3, a multiplier of -2 and a coefficient of 1.5 give 3 - 3 =
    // 0, which passes.
    if (!S.DopAdded && j <= n) {
      Reduced = FEntered.C[j - 1];
      Scale = 1.0 + std::fabs(Reduced);
      for (int r = 1; r <= m; ++r) {
        Reduced += S.Tab[0][n + r] * FEntered.A[r - 1][j - 1];
        Scale += std::fabs(S.Tab[0][n + r] * FEntered.A[r - 1][j - 1]);
      }
    }
    EXPECT_GE(Reduced, -RelativeTolerance * Scale)
        << "nonbasic x" << j << " has a negative reduced cost at the optimum";
  }
}

// "Добавить" took the entry row: blanks became "0", a ">=" row was negated, and
// the row got its slack, its variable number and the zero cost of its slack.
void SoakTest::CheckAcceptedRow(const TSnapshot& Before) {
  const int n = Problem.VarCount;
  const int Row = Problem.ConCount - 1;
  if (Row == 0) {
    EXPECT_EQ(n, UsedColumns(Before.EntryCells)) << "n is not the width of the first row";
  }
  const auto Accepted = [this, &Before](const QString& Typed) {
    if (!Before.GreaterEqual) {
      return Typed.isEmpty() ? QStringLiteral("0") : Typed;
    }
    // The negated text reads back as exactly the negated value.
    return EntryText(Typed.isEmpty() ? TRational(0) : TRational(-TextToRational(Typed)),
                     Form->NumberView());
  };
  for (int Col = 0; Col < n; ++Col) {
    EXPECT_EQ(Form->TableGB->Cell(Col, Row), Accepted(Before.EntryCells[Col]))
        << "coefficient " << Col << " of the accepted row";
  }
  EXPECT_EQ(Form->TableB->Cell(0, Row), Accepted(Before.EntryRhs)) << "right-hand side";
  EXPECT_EQ(Form->TableGB->Cell(n + Row, Row), QStringLiteral("1")) << "own slack";
  EXPECT_EQ(Form->TableNB->Cell(0, Row), IntToText(n + Row + 1)) << "basic variable";
  const int FirstCost = Row == 0 ? 0 : n + Row;
  for (int Col = FirstCost; Col <= n + Row; ++Col) {
    EXPECT_EQ(Form->TableCP->Cell(Col, 0), QStringLiteral("0")) << "cost " << Col;
  }
  if (Row == 0) {
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(Form->TableNF->Cell(0, k - 1), IntToText(k)) << "nonbasic variable " << k;
    }
  }
}

// Everything is back as for a new problem.
void SoakTest::CheckReset() {
  EXPECT_EQ(Problem.VarCount, 0);
  EXPECT_EQ(Problem.ConCount, 0);
  EXPECT_FALSE(Problem.DopAdded);
  EXPECT_FALSE(Form->Timer->isActive()) << "a run ticks on after the reset";
  EXPECT_TRUE(Form->Step->isEnabled() && Form->Paket->isEnabled() && Form->Add->isEnabled());
  EXPECT_FALSE(Form->next->isEnabled() || Form->dopogr->isEnabled());
  EXPECT_TRUE(Form->dop->isHidden());
  EXPECT_TRUE(Form->error->text().isEmpty() && Form->Z->text().isEmpty());
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("0"));
  for (const TStringGrid* Grid : {Form->TableB, Form->TableNB, Form->TableNF, Form->TableGB}) {
    EXPECT_EQ(Grid->RowCount(), 1) << GridName(Grid);
  }
  // Reads far beyond the single row the grids now have, so that text left in rows cut off by the
  // reset is found before a new problem could bring it back into view.
  for (int Row = 0; Row <= MaxConstraints + 1; ++Row) {
    for (const TStringGrid* Grid : {Form->TableB, Form->TableNB, Form->TableNF}) {
      EXPECT_TRUE(Grid->Cell(0, Row).isEmpty()) << GridName(Grid) << " row " << Row;
    }
    for (int Col = 0; Col < MaxColumns; ++Col) {
      EXPECT_TRUE(Form->TableGB->Cell(Col, Row).isEmpty()) << "TableGB " << Col << ", " << Row;
    }
  }
  for (int Col = 0; Col < MaxColumns; ++Col) {
    EXPECT_TRUE(Form->TableCP->Cell(Col, 0).isEmpty()) << "TableCP " << Col;
    EXPECT_TRUE(Form->TableBR->Cell(Col, 0).isEmpty()) << "TableBR " << Col;
  }
}

// No mark outside a run; after a pivot the pivot cell lies in the one row whose
// basic variable changed, in the column of the variable that entered it. Marks
// are looked for where the tableau is or was before the action, and one cell beyond.
void SoakTest::CheckMarks(bool Running, bool Pivoted, const TSnapshot& Before) {
  // Takes the larger of the sizes before and after the action, so marks left behind by a problem
  // that has just been cleared are still seen.
  const int Width = std::max(Problem.VarCount + Problem.ConCount, Before.n + Before.m) + 1;
  int PivotCells = 0;
  for (const TStringGrid* Grid : {Form->TableB, Form->TableCP, Form->TableGB, Form->TableNB}) {
    for (int Row = 0; Row < Grid->RowCount(); ++Row) {
      for (int Col = 0; Col < std::min(Width, Grid->ColCount()); ++Col) {
        const TCellMarks Marks = Grid->Marks(Col, Row);
        EXPECT_TRUE(Running || !Marks) << "a mark outside a run: " << GridName(Grid);
        PivotCells += Marks.testFlag(TCellMark::PivotCell) ? 1 : 0;
      }
    }
  }
  if (!Pivoted) {
    return;
  }
  EXPECT_EQ(PivotCells, 1);
  for (int i = 1; i <= Problem.ConCount; ++i) {
    // If NB[2] changes from 5 to 1, the row mark is expected in TableNB at row 1 and the pivot
    // cell in TableGB at column 0, row 1.
    if (Problem.NB[i] != Before.NB[static_cast<std::size_t>(i)]) {
      EXPECT_TRUE(Form->TableNB->Marks(0, i - 1).testFlag(TCellMark::PivotRow)) << "row " << i;
      EXPECT_TRUE(Form->TableGB->Marks(Problem.NB[i] - 1, i - 1).testFlag(TCellMark::PivotCell))
          << "row " << i;
    }
  }
}

void SoakTest::Check(const TUserAction& Action, const TSnapshot& Before) {
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  EXPECT_LE(Boxes.size(), 1u) << "more than one box for one action";
  bool ErrorBox = false;
  bool MessageBox = false;
  for (const RecordedBox& Box : Boxes) {
    CheckBox(Box);
    ErrorBox |= Box.Kind == BoxKind::Error;
    MessageBox |= Box.Kind == BoxKind::Message;
  }
  FStats.ErrorBoxes += ErrorBox;
  FStats.TickErrors += ErrorBox && Action.Kind == TAction::Tick;
  FRepairing |= ErrorBox && Action.Kind != TAction::Tick;
  FStats.NoFeasible += MessageBox;

  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  ASSERT_GE(n, 0);
  ASSERT_LE(n, MaxVariables);
  ASSERT_GE(m, 0);
  ASSERT_LE(m, MaxConstraints);

  const QString Error = Form->error->text();
  EXPECT_TRUE(Error.isEmpty() || Error == QStringLiteral("Решение найдено! Спасибо за внимание!") ||
              Error == QStringLiteral("Столбец B содержит нулевые значения!!!") ||
              Error == QStringLiteral("Строка CP содержит отрицательные значения!!!") ||
              Error == TooManyVariables || Error == TooManyConstraints)
      << "error label: " << Error.toStdString();
  FRepairing |=
      Error.startsWith(QStringLiteral("Столбец")) || Error.startsWith(QStringLiteral("Строка"));

  const bool Running = !Form->Add->isEnabled();
  if (Form->Timer->isActive()) {
    EXPECT_TRUE(Running && !Form->Step->isEnabled() && !Form->Paket->isEnabled())
        << "the timer runs outside a run";
  }
  if (Running) {
    EXPECT_GT(n, 0);
    EXPECT_GE(m, n);
    std::vector<int> Seen(static_cast<std::size_t>(n + m + 1), 0);
    const auto Count = [&Seen, n, m](int Variable) {
      if (Variable >= 1 && Variable <= n + m) {
        ++Seen[static_cast<std::size_t>(Variable)];
      }
    };
    for (int k = 1; k <= n; ++k) {
      Count(Problem.NF[k]);
    }
    for (int i = 1; i <= m; ++i) {
      Count(Problem.NB[i]);
    }
    EXPECT_TRUE(std::all_of(Seen.begin() + 1, Seen.end(), [](int Times) { return Times == 1; }))
        << "NF and NB are not a permutation of 1.." << n + m;
  }
  CheckShownNumbers();

  if (Before.DisabledTarget) {
    EXPECT_TRUE(Boxes.empty() && n == Before.n && m == Before.m && Running == Before.Running &&
                Form->Timer->isActive() == Before.Ticking && Error == Before.Error)
        << "a disabled button reacted to its click";
  }
  if (MessageBox || Action.Kind == TAction::Repeat) {
    CheckReset();
  }
  if (!Before.Running && m == Before.m + 1) {
    CheckAcceptedRow(Before);
  }
  // The slack block and the slack costs belong to the program.
  const bool Guarded = !Before.StudentTyping && Action.Kind != TAction::ChooseCell &&
                       ((Action.Grid == Form->TableGB && Before.m > 0 && Action.Col >= Before.n) ||
                        (Action.Grid == Form->TableCP && Action.Col >= Before.n));
  if (Guarded) {
    EXPECT_EQ(Action.Grid->Cell(Action.Col, Action.Row), Before.TargetCell)
        << "typing went into a cell of the program";
  }
  if (Action.Kind == TAction::Tick && ErrorBox) {
    EXPECT_FALSE(Form->Timer->isActive()) << "the run goes on after an error in a tick";
    EXPECT_FALSE(Form->next->isEnabled());
  }
  const bool Pivoted =
      Action.Kind == TAction::Tick && Boxes.empty() && m == Before.m &&
      (!std::equal(Before.NF.begin() + 1, Before.NF.begin() + 1 + n, std::begin(Problem.NF) + 1) ||
       !std::equal(Before.NB.begin() + 1, Before.NB.begin() + 1 + m, std::begin(Problem.NB) + 1));
  const bool Appended = Before.Running && Running && m == Before.m + 1;
  if (Pivoted || Appended) {
    CheckWrittenTableau();
  }
  CheckMarks(Running, Pivoted, Before);
  const bool Solved = Form->dopogr->isEnabled();
  const bool Started = Running && !Before.Running;
  if (Started) {
    CaptureEnteredProblem();
  }
  if (Appended) {
    CaptureAddedRow();
  }
  if (Action.Kind == TAction::Tick && Solved && !Before.Solved) {
    EXPECT_FALSE(Form->Timer->isActive());
    EXPECT_FALSE(Form->next->isEnabled());
    EXPECT_EQ(Error, QStringLiteral("Решение найдено! Спасибо за внимание!"));
    CheckOptimum();
  }

  FStats.Pivots += Pivoted;
  FStats.StudentSteps +=
      Form->Session().Log.Position() > 0 && Form->Session().Log.Position() != Before.LogPosition &&
      Form->Session()
          .Log.Events()[static_cast<std::size_t>(Form->Session().Log.Position() - 1)]
          .Student.Made;
  FStats.FullTableauPivots += Pivoted && Problem.DopAdded;
  FStats.Constraints += Appended;
  FStats.Starts += Started;
  if (Started) {
    FStats.WidestStart = std::max(FStats.WidestStart, n);
    FStats.TallestStart = std::max(FStats.TallestStart, m);
  }
  FStats.Optimums += Solved && !Before.Solved;
  FStats.Refusals +=
      Error != Before.Error && (Error == TooManyVariables || Error == TooManyConstraints);
  const bool Progress = m > Before.m || Started || (Solved && !Before.Solved);
  FSinceProgress = Progress || MessageBox ? 0 : FSinceProgress + 1;
}

void SoakTest::RunSoak(unsigned Seed, const QString& Separator) {
  SetDecimalSeparator(Separator);
  FRng.seed(Seed);
  NewPlan();
  // Ticks come from FireTick alone, never from the event loop inside an edit,
  // so that a seed replays the same session.
  const QSignalBlocker OnlyFiredTicks(Form->Timer);
  for (int Index = 0; Index < ActionsPerSeed; ++Index) {
    if (Problem.ConCount > 0) {
      FPlanUsed = true;
    } else if (FPlanUsed) {
      NewPlan();
    }
    // A refusal has been seen: the rest of this problem stays within the limits.
    if (Form->error->text() == TooManyVariables && FPlan.Width > MaxVariables) {
      FPlan.Width = Uniform(2, 6);
      FPlan.Rows = FPlan.Width + Uniform(0, 3);
    }
    if (Form->error->text() == TooManyConstraints) {
      FPlan.Rows = std::min(FPlan.Rows, MaxConstraints);
    }
    const TUserAction Action = Choose();
    SCOPED_TRACE(testing::Message()
                 << "seed " << Seed << ", action " << Index << ": " << Describe(Action));
    const TSnapshot Before = Snapshot(Action);
    Perform(Action);
    Check(Action, Before);
    if (HasFailure()) {
      return;
    }
  }
  std::printf(
      "seed %u: %d starts (runs up to n = %d, m = %d), %d pivots (%d on the full tableau), "
      "%d optimums (%d checked), %d added constraints, %d refusals, %d error boxes "
      "(%d in ticks), %d \"no feasible solution\", %d steps a student made\n",
      Seed, FStats.Starts, FStats.WidestStart, FStats.TallestStart, FStats.Pivots,
      FStats.FullTableauPivots, FStats.Optimums, FStats.CheckedOptimums, FStats.Constraints,
      FStats.Refusals, FStats.ErrorBoxes, FStats.TickErrors, FStats.NoFeasible,
      FStats.StudentSteps);
  // A session that never got anywhere would have tested nothing.
  EXPECT_GT(FStats.Starts, 0);
  EXPECT_GT(FStats.Pivots, 0);
  EXPECT_GT(FStats.Optimums, 0);
  EXPECT_GT(FStats.Constraints, 0);
}

// Adds the parameter to the fixture, so that SoakTest itself depends on a seed and a separator
// passed as plain arguments.
class SeededSoakTest : public SoakTest, public testing::WithParamInterface<TSoakParam> {};

TEST_P(SeededSoakTest, TheWindowHoldsTogetherUnderRandomUse) {
  RunSoak(GetParam().Seed, QString::fromUtf8(GetParam().Separator));
}

// Runs every session in a process-wide setting of its own separator: three with a point, one with
// a comma and one with the Arabic decimal separator. Texts written with the other separator come
// from OddTexts in all of them.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeededSoakTest,
    testing::Values(TSoakParam{1, ".", "Point1"}, TSoakParam{20240607, ".", "Point2"},
                    TSoakParam{31337, ".", "Point3"}, TSoakParam{7, ",", "Comma"},
                    TSoakParam{4242, "٫", "ArabicSeparator"}),
    [](const testing::TestParamInfo<TSoakParam>& Info) {
      // GoogleTest requires these names to be unique within the suite and free of punctuation,
      // which is why the separator appears by name, as in CommaSeed7.
      return std::string(Info.param.Name) + "Seed" + std::to_string(Info.param.Seed);
    });

}  // namespace
