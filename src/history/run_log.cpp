#include "history/run_log.h"

#include <iterator>
#include <utility>

namespace {

// A replay from the run kept last costs a pivot for each event since, and a
// pivot costs about as much as the run's integers weigh: up to 5 ms for the
// megabyte of a 50 x 50 run with 15-digit data, under 1 ms with two decimals.
// So a run is kept whenever the events since the one kept last weigh this
// much in all: every 4 events of the heaviest runs, every hundred or so of a
// small long run, and going back one step replays a few milliseconds at most
// while the kept runs take a small part of a long run's memory.
constexpr std::size_t ReplayBytes = 4 * 1024 * 1024;
// Until a run is kept, its weight is not known.
constexpr int FirstKept = 4;

}  // namespace

void ApplyEvent(TExactRun& Run, const TRunEvent& Event) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    Run.AddConstraint(Event.Added);
  } else if (Event.Step.Outcome() == TStepOutcome::Pivot) {
    Run.CarryOut(Event.Record());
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
  const int LastKept = FKept.empty() ? 0 : FKept.rbegin()->first;
  const std::size_t Weight = FKept.empty() ? 0 : FKept.rbegin()->second.HeldBytes();
  const std::size_t Since = static_cast<std::size_t>(FPosition - LastKept);
  if (FKept.empty() ? FPosition >= FirstKept : Since * Weight >= ReplayBytes) {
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
