/*
 * Keeps the shown states in a vector with a cursor, FAt, and the flag FPast for a window that has
 * moved beyond the last state. Recording or leaving cuts the states after the cursor, and
 * DropAfter then discards logs that no remaining state names. The live log stays outside FLogs,
 * and swaps move logs rather than copy them.
 */
#include "history/run_history.h"

#include <set>
#include <utility>

const TShownState* TRunHistory::ShownLast() const {
  if (Empty()) {
    return nullptr;
  }
  return FPast ? &FSeen : &FStates[static_cast<std::size_t>(FAt)];
}

bool TRunHistory::Changed(const TShownState& Seen) const {
  const TShownState* Last = ShownLast();
  return !Last || !SameSeen(Seen, *Last);
}

void TRunHistory::Keep(TShownState State) {
  // While FPast is set FAt is the last state, since Leave dropped the rest, so appending keeps the
  // order.
  if (Empty() || FPast) {
    FStates.push_back(std::move(State));
    FAt = Count() - 1;
    FPast = false;
    return;
  }
  FStates[static_cast<std::size_t>(FAt)] = std::move(State);
}

void TRunHistory::Record(TShownState State) {
  if (!Empty()) {
    DropAfter(FAt);
  }
  FStates.push_back(std::move(State));
  FAt = Count() - 1;
  FPast = false;
}

void TRunHistory::Leave(TShownState Seen) {
  DropAfter(FAt);
  FPast = true;
  FSeen = std::move(Seen);
}

const TShownState& TRunHistory::Back() {
  // From past the end the first step back only clears the flag: with FAt 2 it returns state 2, and
  // the next call state 1. Callers check CanGoBack first.
  if (FPast) {
    FPast = false;
  } else {
    --FAt;
  }
  return FStates[static_cast<std::size_t>(FAt)];
}

const TShownState& TRunHistory::Forward() {
  ++FAt;
  return FStates[static_cast<std::size_t>(FAt)];
}

void TRunHistory::Shown(std::vector<quint64> Revisions) {
  FStates[static_cast<std::size_t>(FAt)].Revisions = std::move(Revisions);
}

int TRunHistory::SetAsideLog(TRunLog& Live) {
  const int Kept = FLiveLog;
  FLogs[Kept] = std::move(Live);
  // A moved-from log has no guaranteed content, so an empty one is assigned.
  Live = TRunLog();
  FLiveLog = FNextLog++;
  return Kept;
}

void TRunHistory::TakeBackLog(int Log, TRunLog& Live) {
  const auto Kept = FLogs.find(Log);
  // Log must be among the kept ones. What Live held is discarded, and its number is not given out
  // again.
  Live = std::move(Kept->second);
  FLogs.erase(Kept);
  FLiveLog = Log;
}

void TRunHistory::BringLog(int Log, TRunLog& Live) {
  if (Log == FLiveLog) {
    return;
  }
  // Stored before TakeBackLog overwrites both Live and FLiveLog.
  FLogs[FLiveLog] = std::move(Live);
  TakeBackLog(Log, Live);
}

void TRunHistory::DropAfter(int Index) {
  FStates.resize(static_cast<std::size_t>(Index + 1));
  std::set<int> Needed;
  for (const TShownState& State : FStates) {
    Needed.insert(State.Log);
  }
  for (auto It = FLogs.begin(); It != FLogs.end();) {
    It = Needed.count(It->first) ? std::next(It) : FLogs.erase(It);
  }
}
