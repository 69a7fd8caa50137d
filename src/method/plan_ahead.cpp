#include "method/plan_ahead.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <exception>

namespace {

// One thread, kept to the end of the process: a tick starts a plan every few
// seconds, and starting a thread for each would cost more than it saves.
// Never destroyed, so that no run left at exit outlives it.
QThreadPool& PlanningThread() {
  static QThreadPool* const Pool = [] {
    auto* Made = new QThreadPool;
    Made->setMaxThreadCount(1);
    Made->setExpiryTimeout(-1);
    return Made;
  }();
  return *Pool;
}

}  // namespace

// Whoever claims the plan first makes it: the planning thread, or the one
// that asks for it before that thread began.
struct TPlanAhead::TShared {
  enum : int { Waiting, Planning, Claimed };
  std::atomic<int> State{Waiting};
  std::promise<TStepRecord> Promise;
};

void TPlanAhead::Start(std::function<TStepRecord()> Plan) {
  Drop();
  if (QThread::idealThreadCount() < 2) {
    return;
  }
  auto Shared = std::make_shared<TShared>();
  std::future<TStepRecord> Result = Shared->Promise.get_future();
  const bool Started = PlanningThread().tryStart([Shared, Plan = std::move(Plan)] {
    int Expected = TShared::Waiting;
    if (!Shared->State.compare_exchange_strong(Expected, TShared::Planning)) {
      return;
    }
    try {
      Shared->Promise.set_value(Plan());
    } catch (...) {
      Shared->Promise.set_exception(std::current_exception());
    }
  });
  if (Started) {
    FShared = std::move(Shared);
    FPlan = std::move(Result);
  }
}

bool TPlanAhead::Claim() {
  int Expected = TShared::Waiting;
  return FShared->State.compare_exchange_strong(Expected, TShared::Claimed);
}

std::optional<TStepRecord> TPlanAhead::Take() {
  if (!FShared) {
    return std::nullopt;
  }
  const bool Claimed = Claim();
  FShared.reset();
  std::future<TStepRecord> Plan = std::move(FPlan);
  if (Claimed) {
    return std::nullopt;
  }
  return Plan.get();
}

void TPlanAhead::Drop() noexcept {
  if (!FShared) {
    return;
  }
  if (!Claim()) {
    FPlan.wait();
  }
  FShared.reset();
  FPlan = {};
}
