#pragma once

#include "method/exact_run.h"
#include "method/problem_notes.h"
#include "state/problem_state.h"

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class TMainForm;

// Everything a user sees of the window and the program state behind it, read
// through the public controls, for comparing two moments of a session: every
// grid's texts (also outside its counts), counts and marks, the labels, every
// button, every caption and menu item, the group of the added constraint, the sign, the timer, the
// problem state, the notes, the exact run and where the run log stands.
struct TWindowState {
  struct TGrid {
    int RowCount = 0;
    int ColCount = 0;
    std::map<std::pair<int, int>, QString> Texts;  // (column, row) of every cell with text
    std::map<std::pair<int, int>, int> Marks;
  };
  // By the controls' names.
  std::map<std::string, TGrid> Grids;
  QString Z;
  QString Error;
  QString Hint;
  std::map<std::string, bool> Enabled;
  // Every other caption in the order of the controls, with its enabled state:
  // the window's title, the labels but the status line, the buttons, the
  // groups' titles, the menu items.
  struct TCaption {
    QString Text;
    bool Enabled = false;
    bool operator==(const TCaption& Other) const {
      return Text == Other.Text && Enabled == Other.Enabled;
    }
  };
  std::vector<TCaption> Captions;
  bool DopShown = false;
  bool SmallChecked = false;
  bool BigChecked = false;
  bool TimerActive = false;
  int TimerInterval = 0;
  TProblemState Problem;
  TProblemNotes Notes;
  TExactRun Run;
  bool LogEmpty = true;
  int LogPosition = 0;
  // Per event before the position: its kind, and for a step its number and outcome.
  std::vector<std::vector<int>> LogEvents;
};

TWindowState WindowState(const TMainForm& Form);

// Whether the status line takes part: the history shows a state with the
// sentence of the event it stands after, whatever the line said since.
enum class TStatusLine { Compared, Aside };

// Names every difference (the first few of each part).
testing::AssertionResult SameWindowState(const TWindowState& Actual, const TWindowState& Expected,
                                         TStatusLine StatusLine = TStatusLine::Compared);
