#pragma once

#include "history/run_history.h"

#include <QString>

#include <optional>
#include <vector>

class QPushButton;
class TMainForm;
class TStringGrid;

// The window's side of the history: what it captures of itself and shows
// again, the commands Назад, Вперёд and Пауза, and the recording around the
// actions that change the run (TRecordedAction, TRecordedStart below).
//
// A state keeps every grid's texts, counts and marks, the labels, the
// buttons, the group of the added constraint, the sign, the problem state and
// the notes. The exact run (about a megabyte at 50 x 50) is not kept but
// replayed from its log, in milliseconds.
class TWindowHistory {
 public:
  explicit TWindowHistory(TMainForm& Form);

  const TRunHistory& States() const { return FStates; }
  bool Paused() const { return FPaused; }

  // Everything but the grids' texts, which the revisions stand for; and everything.
  TShownState Seen() const;
  TShownState Captured() const;

  // Before an action (TRecordedAction, TRecordedStart): what the window
  // shows is kept when it changed since the window came where it stands. An
  // action inside another (the reset after "БДР не существует!!!" inside its
  // tick) first records what the outer one showed so far as a state of its own.
  void BeginAction();
  // After it: the state it left is recorded when it ended normally (Record)
  // and changed what the window shows.
  void EndAction(bool Record);
  // After a mode press that started a run: the window goes on past the kept state.
  void EndActionPast();
  // Packs the program state of an action that is not over yet, while the
  // next step is planned on another thread: the state the action ends with
  // shares what did not change since.
  void PackProblemAhead();
  int SetAsideLog();
  void TakeBackLog(int Log);

  // Going back or forward stops the timer, which pauses a batch run.
  void Back();
  void Forward();
  void PauseOrResume();

 private:
  // Назад, Вперёд and Пауза are enabled exactly when they apply.
  void UpdateCommands();
  std::vector<TStringGrid*> Grids() const;
  std::vector<QPushButton*> Buttons() const;
  // A batch run is going on, ticking or paused.
  bool BatchRunning() const;
  // The program state of what the window showed last, if anything.
  const TPackedProblem* LastProblem() const;
  // Seen with the grids' texts added.
  TShownState WithGrids(TShownState Seen) const;
  // Always: also when the window stands past the last state unchanged.
  void KeepSeen(bool Always);
  void RecordIfChanged();
  void Halt();
  void Go(bool Forward);
  void Show(const TShownState& State);
  void ShowPaused(const QString& Hint);

  TMainForm& F;
  TRunHistory FStates;
  bool FPaused = false;
  // How many actions are under way, one inside another.
  int FActions = 0;
  // What the status line said when the run paused; it comes back on resuming.
  QString FHintUnderPause;
  // PackProblemAhead's state, until the action ends.
  std::optional<TPackedProblem> FProblemAhead;
};

// Around an action that changes the run: a tick, an added constraint, a
// reset. Before it, what the window shows is kept (with what the user typed
// since); after it, the state it left is recorded, unless it ended with an
// error or changed nothing.
class TRecordedAction {
 public:
  TRecordedAction();
  ~TRecordedAction();
  TRecordedAction(const TRecordedAction&) = delete;
  TRecordedAction& operator=(const TRecordedAction&) = delete;

 private:
  int FExceptions;
};

// Around a press of a mode button: the state before it is kept. A new run
// sets the log of the run before aside for the states that need it; the
// window then stands past the kept state until the first tick.
class TRecordedStart {
 public:
  TRecordedStart();
  ~TRecordedStart();
  TRecordedStart(const TRecordedStart&) = delete;
  TRecordedStart& operator=(const TRecordedStart&) = delete;

 private:
  int FExceptions;
  bool FNewRun;
  int FAsideLog = 0;
};
