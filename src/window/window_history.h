#pragma once

#include "history/state_history.h"
#include "window/shown_state.h"

class TMainForm;

// The window's side of the history: what it keeps of the window before and
// after the actions that change the run (TRecordedAction, TRecordedStart
// below), and the way back and forth among those states. The states are
// the session's; showing one again is the run's own display (solver/).
//
// A state keeps the phase, the run log and the position in it, what was
// typed and the notes; the exact run (about a megabyte at 50 x 50) is not
// kept but replayed from its log, in milliseconds.
class TWindowHistory {
 public:
  explicit TWindowHistory(TMainForm& Form);

  const TStateHistory<TShownState>& States() const;
  bool Paused() const;

  // The window as it stands, as a state.
  TShownState Seen() const;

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
  int SetAsideLog();
  void TakeBackLog(int Log);

  // The state one back or forward, to be shown by the caller, after what the
  // window shows has been kept; a batch run is held first. None when there
  // is no state that way.
  const TShownState* Back();
  const TShownState* Forward();
  // Пауза: holds a batch run, or lets a held one go on.
  void PauseOrResume();
  // The status line while a batch run is held by Пауза, with what it said before.
  void SayPaused(const QString& Said);
  // The same for a batch run held because one of its states is shown again.
  void SayHeld(const QString& Said);

 private:
  // Always: also when the window stands past the last state unchanged.
  void KeepSeen(bool Always);
  void RecordIfChanged();
  void Halt();
  const TShownState* Go(bool Forward);

  TMainForm& F;
  // How many actions are under way, one inside another.
  int FActions = 0;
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
