#include "history/run_log.h"

#include <iterator>
#include <utility>

namespace {

// A pivot at 50 x 50 costs about a millisecond (up to 5 with 15-digit data);
// one kept run in this many events bounds a replay, so going back one step,
// and the memory.
constexpr int KeepEvery = 4;

}  // namespace

void ApplyEvent(TExactRun& Run, const TRunEvent& Event) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    Run.AddConstraint(Event.Added);
  } else if (Event.Record.Outcome == TStepOutcome::Pivot) {
    Run.CarryOut(Event.Record);
  }
}

void TRunLog::Start(const TExactProblem& Entered) {
  Clear();
  FEntered = Entered;
  FStarted = true;
}

void TRunLog::Clear() {
  *this = TRunLog();
}

void TRunLog::MoveTo(int Position) {
  FPosition = Position;
}

void TRunLog::Append(TRunEvent Event, const TExactRun& Run) {
  FEvents.resize(static_cast<std::size_t>(FPosition));
  FKept.erase(FKept.upper_bound(FPosition), FKept.end());
  FEvents.push_back(std::move(Event));
  FPosition = static_cast<int>(FEvents.size());
  if (FPosition % KeepEvery == 0) {
    FKept.emplace(FPosition, TPackedRun(Run));
  }
}

TExactProblem TRunLog::ProblemAfter(int Count) const {
  TExactProblem Problem = FEntered;
  for (int k = 0; k < Count; ++k) {
    const TRunEvent& Event = FEvents[static_cast<std::size_t>(k)];
    if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
      Problem.Added.push_back(Event.Added);
    }
  }
  return Problem;
}

TExactRun TRunLog::RunAfter(int Count) const {
  TExactRun Run;
  int From = 0;
  const auto Kept = FKept.upper_bound(Count);
  if (Kept != FKept.begin()) {
    From = std::prev(Kept)->first;
    Run = std::prev(Kept)->second.Unpack(ProblemAfter(From));
  } else {
    Run.Load(FEntered);
  }
  for (int k = From; k < Count; ++k) {
    ApplyEvent(Run, FEvents[static_cast<std::size_t>(k)]);
  }
  return Run;
}
