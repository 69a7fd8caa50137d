/*
 * Takes a snapshot of the main window and the data behind it, and compares two snapshots with a
 * readable list of differences. WindowState gathers grids, labels, buttons, captions, the timer,
 * the global Problem and the session's run and log into plain values, so a snapshot can be kept
 * while the window moves on. SameWindowState walks the expected snapshot, collects differences in
 * a TDifferences and turns them into one test result. Grids and buttons are matched by name,
 * captions by position.
 */
#include "support/window_state.h"

#include "support/exact_checks.h"
#include "window/dialog.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// The names serve as keys of the snapshot's map and as labels in the messages, so they must be
// distinct.
std::vector<std::pair<const char*, const TStringGrid*>> GridsOf(const TMainForm& F) {
  return {{"TableZ", F.TableZ},   {"TableB", F.TableB},       {"TableCP", F.TableCP},
          {"TableGB", F.TableGB}, {"TableNB", F.TableNB},     {"TableNF", F.TableNF},
          {"TableBR", F.TableBR}, {"stringDop", F.stringDop}, {"b", F.b}};
}

std::vector<std::pair<const char*, const QPushButton*>> ButtonsOf(const TMainForm& F) {
  return {{"Step", F.Step}, {"Paket", F.Paket},   {"ButRepeat", F.ButRepeat},
          {"next", F.next}, {"dopogr", F.dopogr}, {"Add", F.Add},
          {"Back", F.Back}, {"Gomory", F.Gomory}};
}

// Keeps only cells with a text or a mark, so an empty cell and one never written compare equal.
TWindowState::TGrid GridState(const TStringGrid& Grid) {
  TWindowState::TGrid State;
  State.RowCount = Grid.RowCount();
  State.ColCount = Grid.ColCount();
  // Beyond every count the window uses, so that texts kept outside the counts count too.
  for (int Row = 0; Row <= MaxConstraints + 2; ++Row) {
    for (int Col = 0; Col <= MaxColumns + 1; ++Col) {
      const QString Text = Grid.Cell(Col, Row);
      if (!Text.isEmpty()) {
        State.Texts[{Col, Row}] = Text;
      }
      if (const int Marks = static_cast<int>(Grid.Marks(Col, Row))) {
        State.Marks[{Col, Row}] = Marks;
      }
    }
  }
  return State;
}

// The list follows the order of findChildren and is compared by index, so the same widgets created
// in another order would differ.
std::vector<TWindowState::TCaption> CaptionsOf(const TMainForm& F) {
  std::vector<TWindowState::TCaption> Captions{{F.windowTitle(), F.isEnabled()}};
  for (const QWidget* Control : F.findChildren<QWidget*>()) {
    // The hint has its own field in the snapshot, which SameWindowState can leave out; listed here
    // as well, it would be compared regardless.
    if (Control == F.Hint) {
      continue;
    }
    if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
      Captions.push_back({Label->text(), Label->isEnabled()});
    } else if (const auto* Button = qobject_cast<const QAbstractButton*>(Control)) {
      Captions.push_back({Button->text(), Button->isEnabled()});
    } else if (const auto* Group = qobject_cast<const QGroupBox*>(Control)) {
      Captions.push_back({Group->title(), Group->isEnabled()});
    }
  }
  for (const QAction* Action : F.findChildren<QAction*>()) {
    // Going forward and pausing follow where the log stands, not what the window shows.
    const bool History = Action == F.ActForward || Action == F.ActPause;
    // Both history actions are recorded as disabled whatever their state, so only their texts are
    // compared.
    Captions.push_back({Action->text(), !History && Action->isEnabled()});
  }
  return Captions;
}

// Collects the differences, a few of each kind.
class TDifferences {
 public:
  template <typename T>
  void Check(const std::string& What, const T& Actual, const T& Expected) {
    if (!(Actual == Expected)) {
      Note(What);
    }
  }
  void Note(const std::string& What) {
    // Differences past the twelfth are counted but not written: with 15 of them the message says
    // "15 differences:" and lists 12.
    if (++FCount <= 12) {
      FText << "\n  " << What;
    }
  }
  testing::AssertionResult Result() const {
    if (FCount == 0) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << FCount << " differences:" << FText.str();
  }

 private:
  int FCount = 0;
  std::ostringstream FText;
};

std::string Quoted(const QString& Text) {
  return "'" + Text.toStdString() + "'";
}

// Walks the union of the cells filled on either side, so a text missing from one grid is found
// too: a cell holding 5 only in the expected grid is reported as '' instead of '5'.
void CompareGrids(TDifferences& D, const std::string& Name, const TWindowState::TGrid& A,
                  const TWindowState::TGrid& E) {
  D.Check(Name + " row count", A.RowCount, E.RowCount);
  D.Check(Name + " column count", A.ColCount, E.ColCount);
  std::map<std::pair<int, int>, QString> Cells = A.Texts;
  // Insert keeps the entry already there for a shared cell; that does no harm, as only the keys
  // are used below.
  Cells.insert(E.Texts.begin(), E.Texts.end());
  for (const auto& [Cell, Unused] : Cells) {
    const auto Actual = A.Texts.find(Cell);
    const auto Expected = E.Texts.find(Cell);
    const QString ActualText = Actual == A.Texts.end() ? QString() : Actual->second;
    const QString ExpectedText = Expected == E.Texts.end() ? QString() : Expected->second;
    if (ActualText != ExpectedText) {
      D.Note(Name + " cell (" + std::to_string(Cell.first) + ", " + std::to_string(Cell.second) +
             ") " + Quoted(ActualText) + " instead of " + Quoted(ExpectedText));
    }
  }
  if (A.Marks != E.Marks) {
    D.Note(Name + " marks differ");
  }
}

// Compares the arrays over their full capacity rather than up to VarCount and ConCount, so values
// left behind outside the problem in use count as differences.
void CompareProblems(TDifferences& D, const TProblemState& A, const TProblemState& E) {
  D.Check("Problem.DopAdded", A.DopAdded, E.DopAdded);
  D.Check("Problem.VarCount", A.VarCount, E.VarCount);
  D.Check("Problem.ConCount", A.ConCount, E.ConCount);
  D.Check("Problem.SavedCellText", A.SavedCellText, E.SavedCellText);
  D.Check("Problem.StepMode", A.StepMode, E.StepMode);
  // Bit for bit: a -0 for a 0 is a difference too.
  const auto SameBits = [](double X, double Y) { return std::memcmp(&X, &Y, sizeof X) == 0; };
  for (int i = 0; i <= MaxConstraints; ++i) {
    for (int j = 0; j <= MaxColumns; ++j) {
      if (!SameBits(A.Tab[i][j], E.Tab[i][j])) {
        D.Note("Problem.Tab[" + std::to_string(i) + "][" + std::to_string(j) + "]");
      }
    }
    for (int j = 0; j <= MaxVariables; ++j) {
      if (!SameBits(A.Orig[i][j], E.Orig[i][j])) {
        D.Note("Problem.Orig[" + std::to_string(i) + "][" + std::to_string(j) + "]");
      }
    }
    D.Check("Problem.NB[" + std::to_string(i) + "]", A.NB[i], E.NB[i]);
    D.Check("Problem.GreaterEqual[" + std::to_string(i) + "]", A.GreaterEqual[i],
            E.GreaterEqual[i]);
  }
  for (int k = 0; k <= MaxVariables; ++k) {
    D.Check("Problem.NF[" + std::to_string(k) + "]", A.NF[k], E.NF[k]);
  }
}

}  // namespace

// Only reads the window, so taking a snapshot between two actions does not disturb the test.
TWindowState WindowState(const TMainForm& F) {
  TWindowState State;
  for (const auto& [Name, Grid] : GridsOf(F)) {
    State.Grids[Name] = GridState(*Grid);
  }
  State.Z = F.Z->text();
  State.Error = F.error->text();
  State.Hint = F.Hint->text();
  for (const auto& [Name, Button] : ButtonsOf(F)) {
    State.Enabled[Name] = Button->isEnabled();
  }
  State.Captions = CaptionsOf(F);
  // isHidden tells whether the panel itself was hidden; isVisible would also be false whenever the
  // window around it is not shown.
  State.DopShown = !F.dop->isHidden();
  State.SmallChecked = F.Small->isChecked();
  State.BigChecked = F.Big->isChecked();
  State.TimerActive = F.Timer->isActive();
  State.TimerInterval = F.Timer->interval();
  State.Problem = Problem;
  const TSession& S = F.Session();
  State.Notes = S.Notes;
  State.Run = S.Run;
  State.LogEmpty = S.Log.Empty();
  State.LogPosition = S.Log.Position();
  // The events after the position are the way forward, kept by going back.
  for (int k = 0; k < S.Log.Position(); ++k) {
    const TRunEvent& Event = S.Log.Events()[static_cast<std::size_t>(k)];
    State.LogEvents.push_back({static_cast<int>(Event.Kind), Event.Step.Number(),
                               static_cast<int>(Event.Step.Outcome())});
  }
  return State;
}

// Names are taken from Expected and looked up in Actual with at(), which throws for a missing one;
// both snapshots should therefore come from WindowState, which fills the same names.
testing::AssertionResult SameWindowState(const TWindowState& Actual, const TWindowState& Expected,
                                         TStatusLine StatusLine) {
  TDifferences D;
  for (const auto& [Name, Grid] : Expected.Grids) {
    CompareGrids(D, Name, Actual.Grids.at(Name), Grid);
  }
  // Pointers to members let one loop compare the three texts and still recognise Hint, which is
  // skipped when the status line is set aside.
  const std::pair<const char*, const QString TWindowState::*> Labels[] = {
      {"Z", &TWindowState::Z}, {"error", &TWindowState::Error}, {"Hint", &TWindowState::Hint}};
  for (const auto& [Name, Label] : Labels) {
    if (Label == &TWindowState::Hint && StatusLine == TStatusLine::Aside) {
      continue;
    }
    if (Actual.*Label != Expected.*Label) {
      D.Note(std::string(Name) + " " + Quoted(Actual.*Label) + " instead of " +
             Quoted(Expected.*Label));
    }
  }
  for (const auto& [Name, Enabled] : Expected.Enabled) {
    D.Check(Name + " enabled", Actual.Enabled.at(Name), Enabled);
  }
  for (std::size_t k = 0; k < std::max(Actual.Captions.size(), Expected.Captions.size()); ++k) {
    // Stands in for the shorter list: with 20 captions against 21, index 20 is reported against
    // "(none)". A caption inserted in the middle shifts those after it, so one extra widget can
    // give many differences.
    const TWindowState::TCaption None{QStringLiteral("(none)"), false};
    const auto& A = k < Actual.Captions.size() ? Actual.Captions[k] : None;
    const auto& E = k < Expected.Captions.size() ? Expected.Captions[k] : None;
    if (!(A == E)) {
      D.Note("caption " + std::to_string(k) + " " + Quoted(A.Text) +
             (A.Enabled ? " enabled" : " disabled") + " instead of " + Quoted(E.Text) +
             (E.Enabled ? " enabled" : " disabled"));
    }
  }
  D.Check("dop shown", Actual.DopShown, Expected.DopShown);
  D.Check("<= chosen", Actual.SmallChecked, Expected.SmallChecked);
  D.Check(">= chosen", Actual.BigChecked, Expected.BigChecked);
  D.Check("timer running", Actual.TimerActive, Expected.TimerActive);
  D.Check("timer interval", Actual.TimerInterval, Expected.TimerInterval);
  CompareProblems(D, Actual.Problem, Expected.Problem);
  D.Check("Notes.Integer", Actual.Notes.Integer, Expected.Notes.Integer);
  D.Check("Notes.Pending", Actual.Notes.Pending, Expected.Notes.Pending);
  // SameRun's whole message counts as a single difference, however much it reports.
  if (const testing::AssertionResult Same = SameRun(Actual.Run, Expected.Run); !Same) {
    D.Note(std::string("exact run: ") + Same.message());
  }
  D.Check("log empty", Actual.LogEmpty, Expected.LogEmpty);
  D.Check("log position", Actual.LogPosition, Expected.LogPosition);
  D.Check("logged events", Actual.LogEvents, Expected.LogEvents);
  return D.Result();
}
