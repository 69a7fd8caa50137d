#pragma once

#include "history/student_record.h"
#include "method/exact_problem.h"
#include "method/problem_notes.h"
#include "platform/grid_model.h"
#include "window/phases.h"
#include "window/window_messages.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// How the last mode press set the run going: step by step (1, the timer at
// 1 ms) or in batch (0, every 5 s). The interval is 0 until the first press.
struct TRunMode {
  std::int32_t StepMode = 0;
  int Interval = 0;
  bool operator==(const TRunMode& Other) const {
    return StepMode == Other.StepMode && Interval == Other.Interval;
  }
};

// The problem as it was typed: the entry grids' texts with the numbering that
// «Добавить» writes beside them (TableB, TableCP, TableGB, TableNB, TableNF),
// the counts and the signs the rows were accepted with (the state keeps a
// sign until a run loads its own, also beyond m: a reset leaves it).
struct TEntryTexts {
  TGridContents B, CP, GB, NB, NF;
  int VarCount = 0;
  int ConCount = 0;
  std::vector<bool> GreaterEqual;  // Problem.GreaterEqual, every index
  bool operator==(const TEntryTexts& Other) const;
};

// What the user typed over a run's tableau since the run began, grid by grid
// (into −Z and the basic solution only a student's values of a step).
struct TTypedOver {
  TTypedCells Z, B, CP, GB, BR;
  bool operator==(const TTypedOver& Other) const {
    return Z == Other.Z && B == Other.B && CP == Other.CP && GB == Other.GB && BR == Other.BR;
  }
};

// One state of the history, as what it is rather than as what the widgets
// showed: the phase, where the run log stood, what was typed, and the few
// settings of the entry. The window is drawn from it by the code that shows a
// live run (the tableau, the basic solution and the marks from the run
// replayed to Position; the switches from the phase), and in the view and
// separator of the moment it is shown.
struct TShownState {
  TPhase Phase = TPhase::Entry;
  TRunMode Mode;
  TWindowMessage Message = TWindowMessage::None;
  TProblemNotes Notes;
  // The run log the state belongs to and the events it stands after; during
  // entry, the log of the run before it (the problem state still holds that
  // run's doubles) and where that run stood.
  int Log = 0;
  int Position = 0;
  // Entry: the grids as typed. A run: the grids as they were when it began,
  // shared by all its states, and what was typed over the tableau since.
  std::shared_ptr<const TEntryTexts> Entry;
  TTypedOver Typed;
  // The added constraint's grids as typed or proposed, the sign chosen for
  // the next row, and the text the edit guard keeps for the cell last opened.
  TGridContents AddedRow;
  TGridContents AddedRhs;
  bool GreaterEqualChosen = false;
  QString SavedCellText;
  // Entry: the problem a failed start loaded into the problem state, whose
  // doubles the state still holds; none when they are the run's before.
  std::shared_ptr<const TExactProblem> Refused;
  // «Решаю сам»: how far the student has come in the step the run waits for.
  TStudentStep Student;

  bool operator==(const TShownState& Other) const;
  bool operator!=(const TShownState& Other) const { return !(*this == Other); }
};
