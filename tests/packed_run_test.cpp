// A run packed for the history and unpacked again: the very run, which goes
// on with the very steps; and a step record packed for the log: the very record.
#include "method/packed_run.h"
#include "method/packed_record.h"
#include "support/cycling_problems.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

bool SameDouble(double A, double B) {
  return std::memcmp(&A, &B, sizeof A) == 0;
}

// Beside the same problem, values, bases and steps, everything a run shows
// or decides on in the very terms the run keeps it: numerators over the one
// denominator, the scales, the quotients of the structural block as shown,
// the doubles bit for bit.
testing::AssertionResult IdenticalRun(const TExactRun& Actual, const TExactRun& Expected) {
  testing::AssertionResult Same = SameRun(Actual, Expected);
  if (!Same) {
    return Same;
  }
  const TExactTableau& A = Actual.Tableau();
  const TExactTableau& E = Expected.Tableau();
  const int n = E.VarCount();
  const int m = E.ConCount();
  if (A.Denominator() != E.Denominator()) {
    return testing::AssertionFailure() << "another denominator";
  }
  for (int v = 1; v <= n + m; ++v) {
    if (A.BasicRow(v) != E.BasicRow(v) || A.NfPosition(v) != E.NfPosition(v)) {
      return testing::AssertionFailure() << "another place of variable " << v;
    }
  }
  for (int i = 0; i <= m; ++i) {
    if (A.RowScale(i) != E.RowScale(i)) {
      return testing::AssertionFailure() << "another scale of row " << i;
    }
  }
  for (int j = 0; j <= n + m; ++j) {
    if (A.ColumnScale(j) != E.ColumnScale(j)) {
      return testing::AssertionFailure() << "another scale of column " << j;
    }
    for (int i = 0; i <= m; ++i) {
      const TQuotient Got = A.Quotient(i, j);
      const TQuotient Want = E.Quotient(i, j);
      if (A.Numerator(i, j) != E.Numerator(i, j) || Got.Numerator != Want.Numerator ||
          Got.Denominator != Want.Denominator || A.IsZero(i, j) != E.IsZero(i, j)) {
        return testing::AssertionFailure() << "entry (" << i << ", " << j << ") in other terms";
      }
      if (!SameDouble(A.Nearest(i, j), E.Nearest(i, j))) {
        return testing::AssertionFailure() << "Tab[" << i << "][" << j << "] " << A.Nearest(i, j)
                                           << " instead of " << E.Nearest(i, j);
      }
    }
  }
  for (int i = 0; i <= Expected.Problem().ConCount(); ++i) {
    for (int j = 1; j <= n; ++j) {
      if (!SameDouble(A.NearestOrig(i, j), E.NearestOrig(i, j))) {
        return testing::AssertionFailure() << "Orig[" << i << "][" << j << "]";
      }
    }
  }
  return testing::AssertionSuccess();
}

// The unpacked run and the one packed take the same steps to the end, and
// are the same after each.
testing::AssertionResult GoesOnTheSame(TExactRun Unpacked, TExactRun Packed) {
  for (;;) {
    const TStepRecord Want = Packed.PlanStep();
    const testing::AssertionResult Plan = SamePlan(Unpacked.PlanStep(), Want);
    if (!Plan) {
      return Plan;
    }
    if (Want.Outcome != TStepOutcome::Pivot) {
      return testing::AssertionSuccess();
    }
    Packed.CarryOut(Want);
    Unpacked.CarryOut(Want);
    testing::AssertionResult Same = IdenticalRun(Unpacked, Packed);
    if (!Same) {
      return Same << " after step " << Want.Number;
    }
  }
}

// A run and the constraint added after its optimum (none when empty), after
// which the full-tableau steps go on.
struct TPackCase {
  std::string Name;
  TExactProblem Entered;
  std::vector<TExactRow> Added;
};

// The cycling examples with one row held back and added after the optimum
// take the anti-cycling rule on the full tableau; without, on revised steps.
TExactRow HeldBack(const TExactProblem& Problem, int Row, TExactProblem& Entered) {
  Entered = Problem;
  Entered.Rows.erase(Entered.Rows.begin() + Row);
  TExactRow Added = Problem.Rows[static_cast<std::size_t>(Row)];
  for (TRational& a : Added.Coefficients) {
    a = -a;
  }
  Added.Rhs = -Added.Rhs;
  Added.GreaterEqual = false;
  return Added;
}

std::vector<TPackCase> PackCases() {
  std::vector<TPackCase> Cases{{"Beale, revised steps", Beale(), {}},
                               {"Chvatal, revised steps", Chvatal(), {}}};
  for (const auto& [Name, Problem, Row] : std::vector<std::tuple<std::string, TExactProblem, int>>{
           {"Beale, full tableau", Beale(), 2}, {"Kuhn, full tableau", Kuhn(), 0}}) {
    TPackCase Case{Name, {}, {}};
    Case.Added.push_back(HeldBack(Problem, Row, Case.Entered));
    Cases.push_back(Case);
  }
  std::mt19937_64 Random(7);
  for (const TDataKind Kind : {TDataKind::TwoDecimal, TDataKind::FifteenDigit}) {
    TPackCase Case{"random 8 x 11", RandomFeasibleProblem(Random, 8, 11, Kind), {}};
    TExactRun Run = Loaded(Case.Entered);
    for (int k = 0; k < 2 && SolveToEnd(Run) == TStepOutcome::Optimal; ++k) {
      const std::vector<TRational> X = BasicSolution(Run);
      Case.Added.push_back(
          RandomLessEqualRow(Random, std::vector<TRational>(X.begin() + 1, X.begin() + 9), true));
      Run.AddConstraint(Case.Added.back());
    }
    Cases.push_back(Case);
  }
  return Cases;
}

// Packed before every step (and at every end) of a run, unpacked on the
// problem the run is on, the run is the same and goes on the same, also in
// the middle of the anti-cycling rule, where the bases visited decide.
TEST(PackedRunTest, EveryRunComesBackExactlyAndGoesOnTheSame) {
  int InsideAntiCycling = 0;
  int OnTheFullTableau = 0;
  for (const TPackCase& Case : PackCases()) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run = Loaded(Case.Entered);
    for (std::size_t Added = 0;; ++Added) {
      for (;;) {
        const TExactRun Unpacked = TPackedRun(Run).Unpack(Run.Problem());
        ASSERT_TRUE(IdenticalRun(Unpacked, Run)) << "after step " << Run.Steps();
        ASSERT_TRUE(GoesOnTheSame(Unpacked, Run)) << "from step " << Run.Steps();
        const TStepRecord Record = Run.PlanStep();
        if (Record.Outcome != TStepOutcome::Pivot) {
          break;
        }
        InsideAntiCycling += Record.RepeatedBasisStep == -1 && Record.AntiCyclingSince > 0;
        OnTheFullTableau += Record.Kind == TStepKind::FullTableau;
        Run.CarryOut(Record);
      }
      if (Added == Case.Added.size()) {
        break;
      }
      Run.AddConstraint(Case.Added[Added]);
    }
  }
  EXPECT_GT(InsideAntiCycling, 0) << "a run was packed where the anti-cycling rule goes on";
  EXPECT_GT(OnTheFullTableau, 0);
}

// Every record of the runs, of both kinds of step and both rules, and the
// records that end a run (an optimum, no feasible solution), comes back
// field for field, and tells its outcome, number and variables packed.
TEST(PackedRecordTest, EveryRecordComesBackExactly) {
  std::vector<TStepRecord> Records;
  for (const TPackCase& Case : PackCases()) {
    TExactRun Run = Loaded(Case.Entered);
    for (std::size_t Added = 0;; ++Added) {
      for (;;) {
        Records.push_back(Run.PlanStep());
        if (Records.back().Outcome != TStepOutcome::Pivot) {
          break;
        }
        Run.CarryOut(Records.back());
      }
      if (Added == Case.Added.size()) {
        break;
      }
      Run.AddConstraint(Case.Added[Added]);
    }
  }
  TExactRun Infeasible =
      Loaded(Lp({"1", "1"}, {Row({"1", "1"}, ">=", "1"), Row({"1", "1"}, "<=", "-1")}));
  ASSERT_EQ(SolveToEnd(Infeasible), TStepOutcome::NoFeasibleSolution);
  Records.push_back(Infeasible.PlanStep());
  Records.push_back(TStepRecord{});
  int AntiCycling = 0;
  for (const TStepRecord& Record : Records) {
    SCOPED_TRACE(testing::Message() << "step " << Record.Number);
    const TPackedRecord Packed(Record);
    EXPECT_TRUE(SamePlan(Packed.Unpack(), Record));
    EXPECT_TRUE(SamePlan(TPackedRecord(Packed).Unpack(), Record)) << "a copy";
    EXPECT_EQ(Packed.Outcome(), Record.Outcome);
    EXPECT_EQ(Packed.Number(), Record.Number);
    EXPECT_EQ(Packed.LeavingVariable(), Record.LeavingVariable);
    EXPECT_EQ(Packed.EnteringVariable(), Record.EnteringVariable);
    AntiCycling += Record.Rule == TChoiceRule::AntiCycling;
  }
  EXPECT_GT(AntiCycling, 0);
  EXPECT_TRUE(SamePlan(TPackedRecord().Unpack(), TStepRecord{}));
}

// The largest problem, packed now and then on its way: a few hundred
// digits in a numerator, every row and column in use.
TEST(PackedRunTest, TheLargestRunComesBackExactly) {
  TExactRun Run = Loaded(LargestProblem(1, TDataKind::FifteenDigit));
  int Packed = 0;
  SolveToEnd(Run, [&](const TExactRun& After, const TStepRecord& Record) {
    if (Record.Number % 16 == 1) {
      ASSERT_TRUE(IdenticalRun(TPackedRun(After).Unpack(After.Problem()), After))
          << "after step " << Record.Number;
      ++Packed;
    }
  });
  EXPECT_GT(Packed, 1);
  const TExactRun Unpacked = TPackedRun(Run).Unpack(Run.Problem());
  ASSERT_TRUE(IdenticalRun(Unpacked, Run));
  EXPECT_TRUE(GoesOnTheSame(Unpacked, Run));
}

// A problem of another shape than the packed run's is refused, not read
// past its end.
TEST(PackedRunTest, AnotherProblemIsRefused) {
  TExactRun Run = Loaded(TypicalProblem());
  ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  Run.AddConstraint(Row({"1", "0"}, "<=", "1"));
  const TPackedRun Packed(Run);
  TExactProblem Entered = Run.Problem();
  Entered.Added.clear();
  TExactProblem Wider = Run.Problem();
  Wider.Costs.push_back(1);
  for (const TExactProblem& Other : {Entered, Wider, TExactProblem{}}) {
    EXPECT_THROW(Packed.Unpack(Other), std::logic_error);
  }
  EXPECT_TRUE(IdenticalRun(Packed.Unpack(Run.Problem()), Run));
}

}  // namespace
