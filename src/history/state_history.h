#pragma once

#include "history/run_log.h"

#include <iterator>
#include <map>
#include <utility>
#include <vector>

// The states a window showed, in order, and where it stands among them: at
// one of them (recorded last, or shown again by going back or forward), or
// past the last one, when a run has started from it and shown no step yet.
// Going back and forth keeps every state; a new state after the current one
// drops those after it.
//
// Each state names the run log it belongs to (TState::Log, an id). The log
// of the window's run is the live one (the session's); the logs of earlier
// runs are kept here while a state needs them, and change places with the
// live one when the window goes back to their run. TState compares with ==.
template <typename TState>
class TStateHistory {
 public:
  bool Empty() const { return FStates.empty(); }
  int Count() const { return static_cast<int>(FStates.size()); }
  // The state the window stands at, or the last one before it when Past().
  int At() const { return FAt; }
  bool Past() const { return FPast; }
  const TState& State(int Index) const { return FStates[static_cast<std::size_t>(Index)]; }
  bool CanGoBack() const { return FPast || FAt > 0; }
  bool CanGoForward() const { return !FPast && FAt + 1 < Count(); }

  // What the window showed when it came where it stands; none while empty.
  const TState* ShownLast() const {
    if (Empty()) {
      return nullptr;
    }
    return FPast ? &FSeen : &FStates[static_cast<std::size_t>(FAt)];
  }
  // Whether the window, as Seen, differs from that (the user typed, opened
  // the group of the added constraint...).
  bool Changed(const TState& Seen) const {
    const TState* Last = ShownLast();
    return !Last || !(Seen == *Last);
  }
  // What the window shows before an action: in place of the state it stands
  // at; after the last state when it stands past it.
  void Keep(TState State) {
    if (Empty() || FPast) {
      Push(std::move(State));
      FPast = false;
      return;
    }
    TState& Kept = FStates[static_cast<std::size_t>(FAt)];
    if (--FStatesOfLog[Kept.Log] == 0) {
      FStatesOfLog.erase(Kept.Log);
    }
    ++FStatesOfLog[State.Log];
    Kept = std::move(State);
  }
  // The state an action left, after the current one; the states after that are dropped.
  void Record(TState State) {
    if (!Empty()) {
      DropAfter(FAt);
    }
    Push(std::move(State));
    FPast = false;
  }
  // A run has started from the current state: the window stands past it,
  // showing Seen, and the states after it are dropped.
  void Leave(TState Seen) {
    DropAfter(FAt);
    FPast = true;
    FSeen = std::move(Seen);
  }
  // The state one back or forward, for the window to show.
  const TState& Back() {
    if (FPast) {
      FPast = false;
    } else {
      --FAt;
    }
    return FStates[static_cast<std::size_t>(FAt)];
  }
  const TState& Forward() {
    ++FAt;
    return FStates[static_cast<std::size_t>(FAt)];
  }

  // The log the window's run writes into.
  int LiveLog() const { return FLiveLog; }
  // A new run is about to start: Live is kept for the states of the runs
  // before, and is an empty log for the new run. Returns the kept log.
  int SetAsideLog(TRunLog& Live) {
    const int Kept = FLiveLog;
    FLogs[Kept] = std::move(Live);
    Live = TRunLog();
    FLiveLog = FNextLog++;
    return Kept;
  }
  // The run did not start after all: the log set aside is live again.
  void TakeBackLog(int Log, TRunLog& Live) {
    const auto Kept = FLogs.find(Log);
    Live = std::move(Kept->second);
    FLogs.erase(Kept);
    FLiveLog = Log;
  }
  // A state of log Log is to be shown: that log becomes Live, and Live is kept.
  void BringLog(int Log, TRunLog& Live) {
    if (Log == FLiveLog) {
      return;
    }
    FLogs[FLiveLog] = std::move(Live);
    TakeBackLog(Log, Live);
  }
  // The logs kept besides the live one.
  int KeptLogs() const { return static_cast<int>(FLogs.size()); }

 private:
  void Push(TState State) {
    ++FStatesOfLog[State.Log];
    FStates.push_back(std::move(State));
    FAt = Count() - 1;
  }

  // Drops the states after Index, and the logs that no state needs any more:
  // in the time of the states dropped and the logs kept, however many states
  // there are.
  void DropAfter(int Index) {
    while (Count() > Index + 1) {
      const int Log = FStates.back().Log;
      FStates.pop_back();
      if (--FStatesOfLog[Log] == 0) {
        FStatesOfLog.erase(Log);
      }
    }
    for (auto It = FLogs.begin(); It != FLogs.end();) {
      It = FStatesOfLog.count(It->first) ? std::next(It) : FLogs.erase(It);
    }
  }

  std::vector<TState> FStates;
  int FAt = -1;
  bool FPast = false;
  // The window as it came past the last state.
  TState FSeen;
  std::map<int, TRunLog> FLogs;
  // How many states each log has.
  std::map<int, int> FStatesOfLog;
  int FLiveLog = 0;
  int FNextLog = 1;
};
