#pragma once

#include "method/step_record.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>

// The next step, planned on another thread while the window shows the step
// just made, so that its plan is ready when the window asks for it. The run
// that owns it waits for it before any of the run changes.
class TPlanAhead {
 public:
  TPlanAhead() = default;
  // A copy of a run plans its own next step: no plan in the making is shared.
  TPlanAhead(const TPlanAhead&) {}
  TPlanAhead& operator=(const TPlanAhead&) {
    Drop();
    return *this;
  }
  // The run moved from is about to lose its tableau: its plan is waited for.
  TPlanAhead(TPlanAhead&& Other) noexcept { Other.Drop(); }
  TPlanAhead& operator=(TPlanAhead&& Other) noexcept {
    Drop();
    Other.Drop();
    return *this;
  }
  ~TPlanAhead() { Drop(); }

  // Starts Plan on the planning thread, after waiting for a plan still in the
  // making. Nothing starts with a single core or while the thread is busy:
  // the plan is then made when it is asked for.
  void Start(std::function<TStepRecord()> Plan);
  bool Pending() const { return FShared != nullptr; }
  // The plan, waited for; raises what planning raised. None when the
  // planning thread had not begun it yet: it then never begins, and the
  // caller plans at once rather than wait for a thread that a busy machine
  // has not given a core.
  std::optional<TStepRecord> Take();
  // Waits for a plan begun and forgets it, or what planning raised.
  void Drop() noexcept;

 private:
  struct TShared;
  // Claims the plan for the asking thread; false when it has begun.
  bool Claim();

  std::shared_ptr<TShared> FShared;
  std::future<TStepRecord> FPlan;
};
