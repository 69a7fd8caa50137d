#include "method/plan_ahead.h"

#include <QThread>
#include <QThreadPool>

#include <exception>
#include <memory>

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

void TPlanAhead::Start(std::function<TStepRecord()> Plan) {
  Drop();
  if (QThread::idealThreadCount() < 2) {
    return;
  }
  auto Promise = std::make_shared<std::promise<TStepRecord>>();
  std::future<TStepRecord> Result = Promise->get_future();
  const bool Started = PlanningThread().tryStart([Promise, Plan = std::move(Plan)] {
    try {
      Promise->set_value(Plan());
    } catch (...) {
      Promise->set_exception(std::current_exception());
    }
  });
  if (Started) {
    FPlan = std::move(Result);
  }
}

TStepRecord TPlanAhead::Take() {
  std::future<TStepRecord> Plan = std::move(FPlan);
  return Plan.get();
}

void TPlanAhead::Drop() noexcept {
  if (FPlan.valid()) {
    FPlan.wait();
    FPlan = {};
  }
}
