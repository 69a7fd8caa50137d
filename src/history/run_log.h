#pragma once

#include "history/student_record.h"
#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/packed_record.h"
#include "method/packed_run.h"
#include "method/step_record.h"

#include <QString>

#include <deque>
#include <map>

// What happened in one run, in order, from the problem it started with: each
// step a tick took (a pivot, or the optimum or "no feasible solution" that
// ended the run) and each constraint added after an optimum. The run after
// any prefix of the events is replayed exactly from them, so the journal, the
// report, the picture and the history need not keep every tableau.
struct TRunEvent {
  enum class TKind { Step, AddedConstraint };
  TKind Kind = TKind::Step;
  // Step: the record the tick carried out (Pivot) or ended on, packed;
  // Record() gives it back whole.
  TPackedRecord Step;
  // AddedConstraint: the row as typed, a "<=" row, and where it came from
  // when the program proposed it (a cut's derivation); empty when typed.
  TExactRow Added;
  QString Origin;
  // Step: what the student did in it, when «Решаю сам» was on.
  TStudentRecord Student{};

  TStepRecord Record() const { return Step.Unpack(); }
};

// The run after Event, from the run before it: a pivot is carried out, an
// added constraint appended; the optimum and "no feasible solution" change
// nothing. A walk through a whole log applies its events one by one.
void ApplyEvent(TExactRun& Run, const TRunEvent& Event);

// A deque, since a vector copies all its events whenever it grows: GMP's
// rationals may throw when moved, so a vector does not move them.
using TRunEvents = std::deque<TRunEvent>;

class TRunLog {
 public:
  // A run began from the entered problem (without added constraints).
  void Start(const TExactProblem& Entered);
  void Clear();
  // No run has begun since the last Clear.
  bool Empty() const { return !FStarted; }

  const TExactProblem& Entered() const { return FEntered; }
  // Every event logged; the window stands after the first Position() of
  // them (fewer when it went back in the history).
  const TRunEvents& Events() const { return FEvents; }
  int Position() const { return FPosition; }
  // Going back and forth in the history: 0 <= Position <= Events().size().
  void MoveTo(int Position);

  // A new event at the position: the events after it, undone by going back,
  // are dropped. Run is the run after the event (it is kept now and then, so
  // that a replay starts near where it is asked for).
  void Append(TRunEvent Event, const TExactRun& Run);

  // The run as it stood after the first Count events (0: as loaded), Count
  // at most Events().size().
  TExactRun RunAfter(int Count) const;

 private:
  // The problem of the run after the first Count events: the entered one
  // and the constraints added by them.
  TExactProblem ProblemAfter(int Count) const;

  TExactProblem FEntered;
  bool FStarted = false;
  TRunEvents FEvents;
  int FPosition = 0;
  // Runs after some events, by the number of events before them; they share
  // the problem that the log holds.
  std::map<int, TPackedRun> FKept;
};
