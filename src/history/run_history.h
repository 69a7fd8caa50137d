#pragma once

#include "history/run_log.h"
#include "history/shown_state.h"

#include <map>
#include <vector>

// The states the window showed, in order, and where the window stands among
// them: at one of them (recorded last, or shown again by going back or
// forward), or past the last one, when a run has started from it and shown
// no step yet. Going back and forth keeps every state; a new state after the
// current one drops those after it.
//
// Each state names the run log it belongs to. The log of the window's run is
// the live one (the program's RunLog); the logs of earlier runs are kept here
// while a state needs them, and change places with the live one when the
// window goes back to their run.
class TRunHistory {
 public:
  bool Empty() const { return FStates.empty(); }
  int Count() const { return static_cast<int>(FStates.size()); }
  // The state the window stands at, or the last one before it when Past().
  int At() const { return FAt; }
  bool Past() const { return FPast; }
  const TShownState& State(int Index) const { return FStates[static_cast<std::size_t>(Index)]; }
  bool CanGoBack() const { return FPast || FAt > 0; }
  bool CanGoForward() const { return !FPast && FAt + 1 < Count(); }

  // What the window showed when it came where it stands; none while empty.
  const TShownState* ShownLast() const;
  // Whether the window, as Seen, differs from that (the user typed, opened
  // the group of the added constraint...).
  bool Changed(const TShownState& Seen) const;
  // What the window shows before an action: in place of the state it stands
  // at; after the last state when it stands past it.
  void Keep(TShownState State);
  // The state an action left, after the current one; the states after that are dropped.
  void Record(TShownState State);
  // A run has started from the current state: the window stands past it,
  // showing Seen, and the states after it are dropped.
  void Leave(TShownState Seen);
  // The state one back or forward, for the window to show; then Shown with
  // the grids' revisions after showing it.
  const TShownState& Back();
  const TShownState& Forward();
  void Shown(std::vector<quint64> Revisions);

  // The log the window's run writes into.
  int LiveLog() const { return FLiveLog; }
  // A new run is about to start: Live is kept for the states of the runs
  // before, and is an empty log for the new run. Returns the kept log.
  int SetAsideLog(TRunLog& Live);
  // The run did not start after all: the log set aside is live again.
  void TakeBackLog(int Log, TRunLog& Live);
  // A state of log Log is to be shown: that log becomes Live, and Live is kept.
  void BringLog(int Log, TRunLog& Live);
  // The logs kept besides the live one.
  int KeptLogs() const { return static_cast<int>(FLogs.size()); }

 private:
  // Drops the states after Index, and the logs that no state needs any more.
  void DropAfter(int Index);

  std::vector<TShownState> FStates;
  int FAt = -1;
  bool FPast = false;
  // The window as it came past the last state.
  TShownState FSeen;
  std::map<int, TRunLog> FLogs;
  int FLiveLog = 0;
  int FNextLog = 1;
};
