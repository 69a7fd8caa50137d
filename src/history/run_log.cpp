#include "history/run_log.h"

#include <iterator>
#include <utility>

namespace {

// A replay from the run kept last costs a pivot for each event since, and a
// pivot costs about as much as the run's integers weigh: up to 5 ms at 50 x 50
// with 15-digit data, under 1 ms with two decimals. So one run is kept in every
// KeepEvery events, and twice as far apart while the run kept last was small;
// going back one step then replays a few milliseconds at most.
constexpr int KeepEvery = 4;
constexpr std::size_t SmallRunBytes = 512 * 1024;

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
  const bool Small = !FKept.empty() && FKept.rbegin()->second.HeldBytes() <= SmallRunBytes;
  const int LastKept = FKept.empty() ? 0 : FKept.rbegin()->first;
  if (FPosition - LastKept >= (Small ? 2 * KeepEvery : KeepEvery)) {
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
