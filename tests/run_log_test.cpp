// The log of a run: every step and added constraint in order, and the run
// after any prefix of them replayed exactly.
#include "history/run_log.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/random_problems.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Runs of a few dozen events with constraints added after their optima
// replay to the very run after each event, also across the kept runs.
TEST(RunLogTest, EveryPrefixReplaysToTheRunAfterIt) {
  std::mt19937_64 Random(42);
  int LongestLog = 0;
  for (int Case = 0; Case < 12; ++Case) {
    const int n = 4 + Case % 6;
    TExactRun Run = Loaded(RandomFeasibleProblem(Random, n, n + 3));
    TRunLog Log;
    Log.Start(Run.Problem());
    std::vector<TExactRun> After{Run};
    for (int Added = 0; Added < 4; ++Added) {
      TStepRecord Record;
      do {
        Record = Run.PlanStep();
        if (Record.Outcome == TStepOutcome::Pivot) {
          Run.CarryOut(Record);
        }
        Log.Append({TRunEvent::TKind::Step, Record, {}, {}}, Run);
        After.push_back(Run);
      } while (Record.Outcome == TStepOutcome::Pivot);
      if (Record.Outcome != TStepOutcome::Optimal) {
        break;
      }
      const std::vector<TRational> X = BasicSolution(Run);
      const TExactRow Cut = RandomLessEqualRow(
          Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + n), true);
      Run.AddConstraint(Cut);
      Log.Append({TRunEvent::TKind::AddedConstraint, {}, Cut, {}}, Run);
      After.push_back(Run);
    }
    ASSERT_EQ(Log.Events().size() + 1, After.size());
    LongestLog = std::max(LongestLog, static_cast<int>(Log.Events().size()));
    for (int Count = static_cast<int>(After.size()) - 1; Count >= 0; --Count) {
      ASSERT_TRUE(SameRun(Log.RunAfter(Count), After[static_cast<std::size_t>(Count)]))
          << "case " << Case << ", after " << Count << " events";
    }
  }
  EXPECT_GT(LongestLog, 16) << "the logs reach past two kept runs";
}

// Going back and doing something new drops the events after the position,
// and the replays after it follow the new events.
TEST(RunLogTest, AnEventAfterGoingBackDropsTheEventsAfterIt) {
  TExactRun Run = Loaded(TypicalProblem());
  TRunLog Log;
  Log.Start(Run.Problem());
  std::vector<TExactRun> After{Run};
  for (int k = 0; k < 2; ++k) {
    const TStepRecord Record = Run.PlanStep();
    Run.CarryOut(Record);
    Log.Append({TRunEvent::TKind::Step, Record, {}, {}}, Run);
    After.push_back(Run);
  }
  Log.MoveTo(1);
  EXPECT_EQ(Log.Events().size(), 2u) << "going back keeps the way forward";
  TExactRun Again = Log.RunAfter(1);
  const TExactRow Cut = Row({"1", "0"}, "<=", "1");
  Again.AddConstraint(Cut);
  Log.Append({TRunEvent::TKind::AddedConstraint, {}, Cut, {}}, Again);
  ASSERT_EQ(Log.Events().size(), 2u);
  EXPECT_EQ(Log.Position(), 2);
  EXPECT_EQ(Log.Events()[1].Kind, TRunEvent::TKind::AddedConstraint);
  EXPECT_TRUE(SameRun(Log.RunAfter(2), Again));
  EXPECT_TRUE(SameRun(Log.RunAfter(1), After[1]));
}

class RunLogWindowTest : public FormTest {};

// The window logs what it does: the start, each pivot, the optimum, the added
// constraint, and the steps after it; a new start begins a new log.
TEST_F(RunLogWindowTest, TheWindowLogsEveryTickAndAddedConstraint) {
  EnterTypicalProblem();
  ASSERT_TRUE(RunToOutcome());
  const TRunEvents& Events = Session().Log.Events();
  ASSERT_EQ(Events.size(), 3u);
  EXPECT_EQ(Events[0].Step.Outcome(), TStepOutcome::Pivot);
  EXPECT_EQ(Events[1].Step.Outcome(), TStepOutcome::Pivot);
  EXPECT_EQ(Events[2].Step.Outcome(), TStepOutcome::Optimal);
  EXPECT_EQ(Session().Log.Entered().ConCount(), 2);
  EXPECT_TRUE(SameRun(Session().Log.RunAfter(3), Session().Run));

  Click(Form->dopogr);
  Form->stringDop->SetCell(0, 0, QStringLiteral("1"));
  Form->b->SetCell(0, 0, QStringLiteral("1"));
  Click(Form->dopogr);
  ASSERT_EQ(Session().Log.Events().size(), 4u);
  EXPECT_EQ(Session().Log.Events()[3].Kind, TRunEvent::TKind::AddedConstraint);
  EXPECT_EQ(Session().Log.Events()[3].Added.Rhs, 1);
  ASSERT_TRUE(RunToOutcome());
  EXPECT_EQ(Session().Log.Events().size(), 6u) << "one pivot and the new optimum";
  EXPECT_TRUE(SameRun(Session().Log.RunAfter(6), Session().Run));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("4"));

  Click(Form->ButRepeat);
  EnterTypicalProblem();
  Click(Form->Step);
  EXPECT_TRUE(Session().Log.Events().empty()) << "a new run, a new log";
  EXPECT_FALSE(Session().Log.Empty());
}

}  // namespace
