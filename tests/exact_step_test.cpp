// One step of the method: the plan and its record, and carrying it out.
#include "method/exact_run.h"
#include "platform/errors.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/random_problems.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using TMatrix = std::vector<std::vector<const char*>>;

// What one revised iteration leaves, worked by hand in fractions; n = m = 2.
struct TExpectedStep {
  // The pivot row and entering variable count from 1, as the record's do. The row's entries belong
  // to the decision before the pivot, while the fields from NF down give the state after it, so
  // one element checks both the plan and its result.
  int Row;
  int Entering;
  std::vector<const char*> RowEntries;  // of the pivot row over x1..x4
  // Both basis lists are those after the pivot: in the first example x1 enters for x4 in row 2, so
  // NF goes from {1, 2} to {4, 2} and NB from {3, 4} to {3, 1}.
  std::vector<int> NF;
  std::vector<int> NB;
  // Element 0 is -Z, not Z: after the first pivot of the typical problem it is -2 and the basic
  // solution costs 2.
  std::vector<const char*> Rhs;  // Tab[0..m][0]
  TMatrix Inverse;
  std::vector<const char*> Multipliers;   // Tab[0][n+1..n+m]
  std::vector<const char*> ReducedCosts;  // Tab[0][1..n]
  // A pivot refreshes the pivot row and the entering column, and the other cells keep older
  // values. In the typical problem's second step row 1 becomes (0, -5/3) and x2's cell in row 2
  // becomes 1/3, but x1's cell in row 2 stays -3 although x1 is basic there.
  TMatrix Structural;                     // Tab[1..m][1..n]: only what the steps showed
};

// The steps form one chain, each starting from the state the one before it left, and the list has
// to reach the optimum, because the test expects no further pivot after the last element.
struct TExampleCase {
  const char* Name;
  TExactProblem Problem;
  std::vector<TExpectedStep> Steps;
};

// The numbers can be followed by hand. In the typical problem's first step x1 = -6 / -3 = 2, row 1
// becomes -4 + 1 * 2 = -2 and x2's reduced cost 1 - 1/3 * 1 = 2/3. In the second x2 = -2 / (-5/3)
// = 6/5, x1 = 2 - 1/3 * 6/5 = 8/5 and Z = 2 + 2/3 * 6/5 = 14/5.
std::vector<TExampleCase> ExampleCases() {
  return {
      {"the typical problem",
       TypicalProblem(),
       {
           // Row 2 is (-3, -1) with the slack basis; ratios 1/3 and 1.
           {2,
            1,
            {"-3", "-1", "0", "1"},
            {4, 2},
            {3, 1},
            {"-2", "-2", "2"},
            {{"1", "-1/3"}, {"0", "-1/3"}},
            {"0", "1/3"},
            {"0", "2/3"},
            {{"-1", "-2"}, {"-3", "-1"}}},
           // Row 1 is (1, -1/3) B: (0, -5/3); x2 has ratio 2/5, the slack x4 has 1.
           {1,
            2,
            {"0", "-5/3", "1", "-1/3"},
            {4, 3},
            {2, 1},
            {"-14/5", "6/5", "8/5"},
            {{"-3/5", "1/5"}, {"1/5", "-2/5"}},
            {"2/5", "1/5"},
            {"0", "0"},
            {{"0", "-5/3"}, {"-3", "1/3"}}},
       }},
      {"minimise 4 x1 + 5 x2 with 2 x1 + x2 >= 4 and 4 x1 + 3 x2 >= 6",
       Lp({"4", "5"}, {Row({"2", "1"}, ">=", "4"), Row({"4", "3"}, ">=", "6")}),
       {
           // Row 2 is (-4, -3); ratios 1 and 5/3.
           {2,
            1,
            {"-4", "-3", "0", "1"},
            {4, 2},
            {3, 1},
            {"-6", "-1", "3/2"},
            {{"1", "-1/2"}, {"0", "-1/4"}},
            {"0", "1"},
            {"0", "2"},
            {{"-2", "-1"}, {"-4", "-3"}}},
           // Row 1 is (0, 1/2): no structural candidate; the slack x4 has the
           // entry -1/2 and the reduced cost 1, ratio 2. A slack's column is
           // not written into the structural block.
           {1,
            4,
            {"0", "1/2", "1", "-1/2"},
            {3, 2},
            {4, 1},
            {"-8", "2", "2"},
            {{"-2", "1"}, {"-1/2", "0"}},
            {"2", "0"},
            {"0", "3"},
            {{"0", "1/2"}, {"-4", "-3"}}},
       }},
  };
}

// Checks a cell twice: the exact value, and the double kept beside it, which must be the rounding
// of that exact value. A double that gathered rounding errors of its own from step to step would
// fail here even with the fraction right.
void ExpectValue(const TExactRun& Run, int i, int j, const char* Expected) {
  EXPECT_EQ(Run.Tableau().Value(i, j), Q(Expected)) << "Tab[" << i << "][" << j << "]";
  EXPECT_EQ(Run.Tableau().Nearest(i, j), NearestDouble(Q(Expected)))
      << "the double of Tab[" << i << "][" << j << "]";
}

// Works only for two variables and two rows, since the bounds and the column offset 2 are written
// out. Column 0 holds the right-hand sides, 1 and 2 the structural variables, 3 and 4 the inverse
// basis, with the multipliers above it in row 0.
void ExpectStep(const TExactRun& Run, const TExpectedStep& Step) {
  const TExactTableau& T = Run.Tableau();
  // NF and NB count from 1 and the expected vectors from 0, hence the k - 1.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(T.NF(k), Step.NF[k - 1]) << "NF[" << k << "]";
    EXPECT_EQ(T.NB(k), Step.NB[k - 1]) << "NB[" << k << "]";
  }
  for (int i = 0; i <= 2; ++i) {
    ExpectValue(Run, i, 0, Step.Rhs[i]);
  }
  for (int j = 1; j <= 2; ++j) {
    ExpectValue(Run, 0, j, Step.ReducedCosts[j - 1]);
    ExpectValue(Run, 0, 2 + j, Step.Multipliers[j - 1]);
    for (int i = 1; i <= 2; ++i) {
      ExpectValue(Run, i, 2 + j, Step.Inverse[i - 1][j - 1]);
      ExpectValue(Run, i, j, Step.Structural[i - 1][j - 1]);
    }
  }
}

TEST(ExactStep, WorkedExamplesStepByStep) {
  for (const TExampleCase& Case : ExampleCases()) {
    TExactRun Run = Loaded(Case.Problem);
    for (size_t Index = 0; Index < Case.Steps.size(); ++Index) {
      const TExpectedStep& Step = Case.Steps[Index];
      SCOPED_TRACE(std::string(Case.Name) + ", step " + std::to_string(Index + 1));
      // A copy, because carrying out a step drops the plan the run itself holds.
      const TStepRecord Record = Run.PlanStep();
      // The assertions stop the test at the first wrong decision: the expected values of later
      // steps mean nothing once a different pivot has been made.
      ASSERT_EQ(Record.Outcome, TStepOutcome::Pivot);
      EXPECT_EQ(Record.Number, static_cast<int>(Index) + 1);
      EXPECT_EQ(Record.Kind, TStepKind::Revised);
      EXPECT_EQ(Record.Rule, TChoiceRule::Ordinary);
      ASSERT_EQ(Record.PivotRow, Step.Row);
      ASSERT_EQ(Record.EnteringVariable, Step.Entering);
      // Four variables give five entries, because variable v sits at index v. The size is asserted
      // first so that the loop cannot read past the end.
      ASSERT_EQ(Record.RowEntries.size(), 5u);
      for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(Record.RowEntries[v], Q(Step.RowEntries[v - 1])) << "row entry " << v;
      }
      EXPECT_EQ(Record.PivotElement, Record.RowEntries[Step.Entering]);
      Run.CarryOut(Record);
      EXPECT_EQ(Run.Steps(), static_cast<int>(Index) + 1);
      ExpectStep(Run, Step);
    }
    // After the listed pivots no right-hand side is negative, so the next plan must report the
    // optimum instead of another pivot.
    EXPECT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal) << Case.Name;
  }
}

TEST(ExactStep, TheRecordHoldsEveryValueOfTheDecision) {
  TExactRun Run = Loaded(TypicalProblem());
  const TStepRecord Record = Run.PlanStep();
  EXPECT_EQ(Record.PivotRow, 2);
  // A ">=" row is held negated, so "3 x1 + x2 >= 6" has the right-hand side -6. It is below the -4
  // of row 1 and makes row 2 the pivot row, whose basic variable is the slack x4.
  EXPECT_EQ(Record.PivotRhs, -6);
  EXPECT_EQ(Record.LeavingVariable, 4);
  ASSERT_EQ(Record.Candidates.size(), 2u);
  // The ratio is the reduced cost divided by the entry with its sign turned: 1 / 3 for x1 and 1 /
  // 1 for x2. The candidates are expected in the order of their variable numbers.
  const struct {
    int Variable, NfPosition;
    const char *Entry, *ReducedCost, *Ratio;
  } Expected[] = {{1, 1, "-3", "1", "1/3"}, {2, 2, "-1", "1", "1"}};
  for (std::size_t k = 0; k < 2; ++k) {
    const TRatioCandidate& Candidate = Record.Candidates[k];
    EXPECT_EQ(Candidate.Variable, Expected[k].Variable);
    EXPECT_EQ(Candidate.NfPosition, Expected[k].NfPosition);
    EXPECT_EQ(Candidate.Entry, Q(Expected[k].Entry));
    EXPECT_EQ(Candidate.ReducedCost, Q(Expected[k].ReducedCost));
    EXPECT_EQ(Candidate.Ratio, Q(Expected[k].Ratio));
  }
  // Chosen is an index into Candidates and counts from 0, unlike the row, the variable and the NF
  // position, which count from 1.
  EXPECT_EQ(Record.Chosen, 0);
  EXPECT_EQ(Record.EnteringVariable, 1);
  EXPECT_EQ(Record.NfPosition, 1);
  EXPECT_EQ(Record.PivotElement, -3);
  EXPECT_EQ(Record.RepeatedBasisStep, -1);

  // Planning changes nothing: the same plan twice, and the tableau as loaded.
  const TStepRecord Again = Run.PlanStep();
  EXPECT_EQ(Again.PivotRow, Record.PivotRow);
  EXPECT_EQ(Again.EnteringVariable, Record.EnteringVariable);
  EXPECT_EQ(Run.Steps(), 0);
  // The pivot would turn this cell into 2, so -6 shows that neither call to PlanStep touched the
  // tableau.
  EXPECT_EQ(Run.Tableau().Value(2, 0), -6);

  // A record is carried out once, on the state it was planned for.
  Run.CarryOut(Record);
  // The first call has already moved the run to its next state. Pivoting again on the same record
  // would use a row and an entry that no longer match the tableau, so it must be refused.
  EXPECT_THROW(Run.CarryOut(Record), std::logic_error);
}

TEST(ExactStep, APlanTakenOutOrCarriedOutInPlaceMakesTheSamePivot) {
  // The three runs below are copies of this one, so any difference between them comes from how the
  // plan was handed over.
  const TExactRun Start = Loaded(TypicalProblem());
  TExactRun Copied = Start;
  const TStepRecord Record = Copied.PlanStep();
  Copied.CarryOut(Record);

  // Taken out, the plan is whole, and the run plans the same step again when asked.
  TExactRun Taken = Start;
  // Taking the plan out leaves the run without one. The PlanStep calls below must therefore work
  // it out again, and the plan taken must still be accepted by CarryOut afterwards.
  const TStepRecord Plan = Taken.TakePlan();
  EXPECT_EQ(Plan.PivotRow, Record.PivotRow);
  EXPECT_EQ(Plan.EnteringVariable, Record.EnteringVariable);
  EXPECT_EQ(Plan.Candidates.size(), Record.Candidates.size());
  EXPECT_EQ(Plan.RowEntries, Record.RowEntries);
  EXPECT_EQ(Taken.PlanStep().RowEntries, Record.RowEntries);
  EXPECT_EQ(Taken.PlanStep().Candidates.size(), Record.Candidates.size());
  Taken.CarryOut(Plan);

  // The run's own plan, carried out by reference, which the step drops.
  TExactRun InPlace = Start;
  // The argument refers to a plan inside the very run that is being changed, so CarryOut must not
  // read it any more once it has dropped it.
  InPlace.CarryOut(InPlace.PlanStep());

  // Each run is compared with the copied one over the whole tableau, row 0 and column 0 included.
  for (const TExactRun* Run : {&Taken, &InPlace}) {
    EXPECT_EQ(Run->Steps(), 1);
    for (int i = 0; i <= Copied.ConCount(); ++i) {
      // Row 0 is the cost row and has no basic variable, so NB is compared from row 1 on.
      if (i > 0) {
        EXPECT_EQ(Run->Tableau().NB(i), Copied.Tableau().NB(i));
      }
      for (int j = 0; j <= Copied.VarCount() + Copied.ConCount(); ++j) {
        EXPECT_EQ(Run->Tableau().Value(i, j), Copied.Tableau().Value(i, j)) << i << ", " << j;
      }
    }
  }
}

// One expected pivot: the choice made, and both basis lists as they stand after it.
struct TExchange {
  int Row;
  int Entering;
  int Position;  // of the entering variable in NF before the pivot
  std::vector<int> NF;
  std::vector<int> NB;
};

TEST(ExactStep, AStructuralVariableEnteringASecondTimeUsesItsOwnPosition) {
  // Minimise x1 + 3 x2 + 2 x3 with x3 >= 1, x1 + 2 x2 - x3 >= 4 and
  // -x2 - 2 x3 <= -3. x1 enters, leaves for x3 (taking x3's place in NF) and
  // enters again from position 3. The optimum x = (3, 1, 1), Z = 8, by hand.
  TExactRun Run =
      Loaded(Lp({"1", "3", "2"}, {Row({"0", "0", "1"}, ">=", "1"), Row({"1", "2", "-1"}, ">=", "4"),
                                  Row({"0", "-1", "-2"}, "<=", "-3")}));
  // After the second pivot x1 is basic in row 2 at -2 and leaves for x3, which gives it position
  // 3. Row 1 then stands at -3/5 with the ratios 1 for x1 and 7/2 for x6, so x1 enters again. Its
  // position is now 3, and taking the variable's number for its position would give 1.
  const TExchange Steps[] = {
      {2, 1, 1, {5, 2, 3}, {4, 1, 6}},
      {3, 2, 2, {5, 6, 3}, {4, 1, 2}},
      {2, 3, 3, {5, 6, 1}, {4, 3, 2}},
      {1, 1, 3, {5, 6, 4}, {1, 3, 2}},
  };
  for (const TExchange& Step : Steps) {
    SCOPED_TRACE("entering x" + std::to_string(Step.Entering));
    const TStepRecord Record = Run.PlanStep();
    ASSERT_EQ(Record.Outcome, TStepOutcome::Pivot);
    ASSERT_EQ(Record.PivotRow, Step.Row);
    ASSERT_EQ(Record.EnteringVariable, Step.Entering);
    EXPECT_EQ(Record.NfPosition, Step.Position);
    Run.CarryOut(Record);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(Run.Tableau().NF(k), Step.NF[k - 1]) << "NF[" << k << "]";
      EXPECT_EQ(Run.Tableau().NB(k), Step.NB[k - 1]) << "NB[" << k << "]";
    }
  }
  ASSERT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
  EXPECT_EQ(Objective(Run), 8);
  const std::vector<TRational> X = BasicSolution(Run);
  // Variable v stands at index v of the basic solution, so x1 to x3 are the elements 1 to 3, and
  // the end iterator is begin() + 4.
  EXPECT_EQ(std::vector<TRational>(X.begin() + 1, X.begin() + 4), Values({"3", "1", "1"}));
}

// The choice of the next step, on exact values: ties go to the first row and
// to the smaller variable number (the earlier NF position in the full
// tableau), and values that doubles would round together stay apart.
struct TChoiceCase {
  const char* Name;
  TExactProblem Problem;
  int StepsBefore;                 // pivots made first, by the same rules
  // Its presence also decides the expected kind of step: with an added row the plan must come from
  // the full tableau, without one from the revised method.
  std::optional<TExactRow> Added;  // appended after those (at an optimum)
  TStepOutcome Outcome;
  // The three numbers are 0 where no variable enters, except that a run without a feasible
  // solution still names the row that shows it.
  int Row;
  int Entering;
  int NfPosition;
};

// In the case of the structural variable and the slack, x1 enters first at 2 and leaves row 2 as
// -x2 - 1/2 x3 = -1. The reduced costs are 1 for x2 and 1/2 for x3, so both ratios are 1 and the
// smaller number, x2, enters.
std::vector<TChoiceCase> ChoiceCases() {
  const TStepOutcome Pivot = TStepOutcome::Pivot;
  return {
      {"pivot row: the more negative second row",
       Lp({"1", "1"}, {Row({"1", "1"}, ">=", "4"), Row({"1", "1"}, ">=", "6")}),
       0,
       {},
       Pivot,
       2,
       1,
       1},
      {"pivot row: equal right-hand sides keep the first",
       Lp({"1", "1"}, {Row({"1", "1"}, ">=", "6"), Row({"2", "1"}, ">=", "6")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"pivot row: one value written three ways keeps the first",
       Lp({"1", "1"}, {Row({"1", "1"}, ">=", "0.5"), Row({"1", "3"}, ">=", "1/2"),
                       Row({"2", "1"}, ">=", "5E-1")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"pivot row: equal values over rows of different scales keep the first",
       Lp({"1", "1"}, {Row({"1/3", "1"}, ">=", "2/3"), Row({"0.5", "1"}, ">=", "4/6")}),
       0,
       {},
       Pivot,
       1,
       2,
       2},
      {"pivot row: 1/3 is below 0.33333333333333331, which has the same double",
       Lp({"1", "1"}, {Row({"1", "1"}, ">=", "0.33333333333333331"), Row({"1", "1"}, ">=", "1/3")}),
       0,
       {},
       Pivot,
       2,
       1,
       1},
      {"ratio: equal ratios go to the smaller number",
       Lp({"1", "2"}, {Row({"2", "4"}, ">=", "1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"ratio: 3 / 1 and 0.3 / 0.1 are equal; in doubles the second is smaller",
       Lp({"3", "0.3"}, {Row({"1", "0.1"}, ">=", "1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"ratio: 0.1 is below 0.10000000000000001, which has the same double",
       Lp({"0.10000000000000001", "0.1"}, {Row({"1", "1"}, ">=", "1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       2,
       2},
      {"ratio: a zero reduced cost enters ahead of positive ratios",
       Lp({"5", "0", "1"}, {Row({"1", "2", "1"}, ">=", "1"), Row({"1", "1", "1"}, "<=", "9"),
                            Row({"1", "0", "0"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       2,
       2},
      {"ratio: zero and positive entries never enter",
       Lp({"0", "0", "4"}, {Row({"0", "3", "-1"}, "<=", "-1"), Row({"1", "1", "1"}, "<=", "9"),
                            Row({"1", "0", "0"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       3,
       3},
      {"ratio: an entry of -1E-12 is a candidate like any other",
       Lp({"0", "100"}, {Row({"-1E-12", "-1"}, "<=", "-1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"ratio: tiny entries only still have candidates",
       Lp({"0", "0"}, {Row({"-1E-12", "-5E-10"}, "<=", "-1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       Pivot,
       1,
       1,
       1},
      {"ratio: a structural variable and a slack with equal ratios, the structural first",
       Lp({"1", "1"}, {Row({"2", "0"}, ">=", "4"), Row({"1", "1"}, ">=", "3")}),
       1,
       {},
       Pivot,
       2,
       2,
       2},
      {"no candidate: no feasible solution",
       Lp({"1", "1"}, {Row({"0", "2"}, "<=", "-1"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       TStepOutcome::NoFeasibleSolution,
       1,
       0,
       0},
      {"a right-hand side of -1E-12 is negative",
       Lp({"1", "1"}, {Row({"1", "1"}, "<=", "-1E-12"), Row({"1", "1"}, "<=", "9")}),
       0,
       {},
       TStepOutcome::NoFeasibleSolution,
       1,
       0,
       0},
      {"every right-hand side nonnegative: the optimum",
       Lp({"1", "1"}, {Row({"1", "1"}, "<=", "1E-300"), Row({"1", "-1"}, ">=", "-9")}),
       0,
       {},
       TStepOutcome::Optimal,
       0,
       0,
       0},
      {"full tableau: equal ratios go to the earlier NF position (x4 before x3)", TypicalProblem(),
       2, Row({"-1", "-1"}, "<=", "-3"), Pivot, 3, 4, 1},
      {"full tableau: a strictly smaller ratio later in NF", TypicalProblem(), 2,
       Row({"-1", "-1.5"}, "<=", "-4"), Pivot, 3, 3, 2},
      {"full tableau: x4 has 2/5 in the new row and is no candidate", TypicalProblem(), 2,
       Row({"1", "0"}, "<=", "1"), Pivot, 3, 3, 2},
  };
}

TEST(ExactStep, ChoosesOnExactValuesAndBreaksTiesByTheRules) {
  for (const TChoiceCase& Case : ChoiceCases()) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run = Loaded(Case.Problem);
    for (int k = 0; k < Case.StepsBefore; ++k) {
      const TStepRecord Before = Run.PlanStep();
      ASSERT_EQ(Before.Outcome, TStepOutcome::Pivot);
      Run.CarryOut(Before);
    }
    if (Case.Added) {
      ASSERT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
      // The typical problem's optimum has NF = {4, 3} and the reduced costs 1/5 for x4 and 2/5 for
      // x3. The added row -x1 - x2 <= -3 becomes -1/5 x4 - 2/5 x3 with the right-hand side -1/5:
      // both ratios are 1, and x4 wins by its position although x3 has the smaller number.
      Run.AddConstraint(*Case.Added);
    }
    const TStepRecord Record = Run.PlanStep();
    EXPECT_EQ(Record.Outcome, Case.Outcome);
    EXPECT_EQ(Record.Kind, Case.Added ? TStepKind::FullTableau : TStepKind::Revised);
    EXPECT_EQ(Record.PivotRow, Case.Row);
    EXPECT_EQ(Record.EnteringVariable, Case.Entering);
    EXPECT_EQ(Record.NfPosition, Case.NfPosition);
    // A negative right-hand side over entries that are all zero or positive cannot be met by
    // nonnegative variables. In "2 x2 <= -1" the left side, slack included, is at least 0. The
    // record must therefore hold the whole row, since that row is the proof.
    if (Case.Outcome == TStepOutcome::NoFeasibleSolution) {
      EXPECT_TRUE(Record.Candidates.empty());
      EXPECT_EQ(Record.Chosen, -1);
      for (int v = 1; v < static_cast<int>(Record.RowEntries.size()); ++v) {
        EXPECT_GE(Record.RowEntries[v], 0) << "entry " << v;
      }
    }
  }
}

// Tells whether carrying out the step is expected to throw.
enum class TRaisedBy { Nothing, Pivot };

struct TOverflowCase {
  const char* Name;
  TExactProblem Problem;
  TRaisedBy RaisedBy;
};

// The largest double is about 1.8E308. The first four cases each produce a value beyond it in a
// different part of the tableau, such as 1E300 / 1E-10 = 1E310, while the last stays at 1E300 and
// must pass.
TEST(ExactStep, AValueBeyondTheDoublesRaisesAnOverflowWhenCarriedOut) {
  const TOverflowCase Cases[] = {
      {"the right-hand side, 1E300 / 1E-10", Lp({"1"}, {Row({"1E-10"}, ">=", "1E300")}),
       TRaisedBy::Pivot},
      {"-Z, 1E300 times 1E10", Lp({"1E300"}, {Row({"1"}, ">=", "1E10")}), TRaisedBy::Pivot},
      {"the inverse basis, 1 / 1E-310", Lp({"1"}, {Row({"1E-310"}, ">=", "1E-300")}),
       TRaisedBy::Pivot},
      {"another row, 5 - 1E300 * 1E305",
       Lp({"0", "1"}, {Row({"1E-5", "1"}, ">=", "1E300"), Row({"1E300", "1"}, "<=", "5")}),
       TRaisedBy::Pivot},
      {"large but finite", Lp({"1"}, {Row({"1"}, ">=", "1E300")}), TRaisedBy::Nothing},
  };
  for (const TOverflowCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run = Loaded(Case.Problem);
    // Planning works on the exact values alone and never overflows.
    const TStepRecord Record = Run.PlanStep();
    ASSERT_EQ(Record.Outcome, TStepOutcome::Pivot);
    // Starts as Pivot and becomes Nothing only when CarryOut returns, so an overflow leaves it at
    // Pivot. An exception of another type is not caught here and fails the test.
    TRaisedBy Stage = TRaisedBy::Pivot;
    try {
      Run.CarryOut(Record);
      Stage = TRaisedBy::Nothing;
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), "Floating point overflow");
    }
    EXPECT_EQ(Stage, Case.RaisedBy);
  }
}

// Values that the absolute marks of a double method misjudged: no mark is
// needed when every decision is exact.
struct TScaleCase {
  const char* Name;
  TExactProblem Problem;
  TStepOutcome Outcome;
  // Compared only when the optimum is expected. The "0" of the infeasible case is not read.
  const char* Z;
};

// In the last case the pivot on row 2 gives x1 = 1.0000000001 and leaves 1 - 1.0000000001 = -1E-10
// in row 1, whose entries are then 0, 0, 1 and 1. That tiny negative value alone decides that
// there is no feasible solution; taken for zero, it would pass as an optimum.
TEST(ExactStep, TinyValuesAreDecidedLikeAnyOther) {
  const TScaleCase Cases[] = {
      {"the typical problem with every row times 1E-9",
       Lp({"1", "1"}, {Row({"1E-9", "2E-9"}, ">=", "4E-9"), Row({"3E-9", "1E-9"}, ">=", "6E-9")}),
       TStepOutcome::Optimal, "2.8"},
      {"right-hand sides of 1E-10",
       Lp({"1", "1"}, {Row({"1", "2"}, ">=", "1E-10"), Row({"3", "1"}, ">=", "2E-10")}),
       TStepOutcome::Optimal, "8E-11"},
      {"x1 + x2 <= 1 and x1 + x2 >= 1.0000000001",
       Lp({"1", "1"}, {Row({"1", "1"}, "<=", "1"), Row({"1", "1"}, ">=", "1.0000000001")}),
       TStepOutcome::NoFeasibleSolution, "0"},
  };
  for (const TScaleCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run = Loaded(Case.Problem);
    ASSERT_EQ(SolveToEnd(Run), Case.Outcome);
    if (Case.Outcome == TStepOutcome::Optimal) {
      EXPECT_TRUE(ProvesOptimum(Run));
      EXPECT_EQ(Objective(Run), Q(Case.Z));
    } else {
      // Once the run has ended, PlanStep gives the final record again, with the row that the proof
      // is checked on.
      EXPECT_TRUE(ProvesNoFeasibleSolution(Run, Run.PlanStep()));
    }
  }
}

// Without rows no right-hand side can be negative, so the optimum is reported without a pivot.
// This must hold for a new run and equally for one cleared after a load.
TEST(ExactStep, ARunWithoutRowsIsOptimalAtOnce) {
  TExactRun Run;
  EXPECT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
  Run.Load(TypicalProblem());
  Run.Clear();
  EXPECT_EQ(Run.ConCount(), 0);
  EXPECT_EQ(Run.PlanStep().Outcome, TStepOutcome::Optimal);
}

// A run loaded after another one, larger and gone on to a full tableau with
// added rows, is a fresh run: the same values, scales, bases and doubles,
// also beyond its counts, and the same steps after.
TEST(ExactStep, ALoadAfterALargerRunIsAFreshLoad) {
  std::mt19937_64 Random(4242);
  for (int Case = 0; Case < 12; ++Case) {
    SCOPED_TRACE(testing::Message() << "case " << Case);
    // The division comes first, so the kind changes every two cases and the size of the earlier
    // run every case; four cases in a row cover all pairs of the two.
    const TDataKind Kind = Case / 2 % 2 ? TDataKind::TwoDecimal : TDataKind::FifteenDigit;
    // Few variables leave slack columns, with their scales, where the next run has variables.
    const int Before = Case % 2 ? 12 : 2;
    TExactRun Reused;
    Reused.Load(RandomFeasibleProblem(Random, Before, 20, Kind));
    ASSERT_EQ(SolveToEnd(Reused), TStepOutcome::Optimal);
    // Read before the row is added, because the new row is built from the values of this optimum.
    const std::vector<TRational> X = BasicSolution(Reused);
    Reused.AddConstraint(RandomLessEqualRow(
        Random, std::vector<TRational>(X.begin() + 1, X.begin() + 1 + Before), true));
    // The outcome is left open: the run only has to have gone on from the added row before it is
    // loaded again.
    SolveToEnd(Reused);
    // n runs from 3 to 6, and the row count below from n to n + 2. With twelve cases each n meets
    // each of the three row counts once.
    const int n = 3 + Case % 4;
    const TExactProblem Smaller = RandomFeasibleProblem(Random, n, n + Case % 3, Kind);
    // Loaded straight over the used run, with no Clear in between, so Load itself has to remove
    // everything left behind.
    Reused.Load(Smaller);
    TExactRun Fresh;
    Fresh.Load(Smaller);
    // Has no bound of its own and ends at the first plan that is not a pivot. The comparison comes
    // first, so the state just loaded and the final one are checked too.
    for (int Pivots = 0;; ++Pivots) {
      ASSERT_TRUE(SameRun(Reused, Fresh)) << "after " << Pivots << " pivots";
      // Covers the whole storage, not just the rows and columns in use. The earlier run had 20
      // rows and an added one, the new one has at most 8, so a double left in an unused cell would
      // be found here.
      for (int i = 0; i <= MaxConstraints; ++i) {
        for (int j = 0; j <= MaxColumns; ++j) {
          ASSERT_EQ(Reused.Tableau().Nearest(i, j), Fresh.Tableau().Nearest(i, j))
              << "Tab[" << i << "][" << j << "]";
        }
      }
      // Equal exact values could still be stored over different scales. Comparing the scales and
      // the denominator asks for the same representation as well as the same numbers.
      for (int j = 0; j <= n + Smaller.ConCount(); ++j) {
        ASSERT_EQ(Reused.Tableau().ColumnScale(j), Fresh.Tableau().ColumnScale(j));
      }
      ASSERT_EQ(Reused.Tableau().Denominator(), Fresh.Tableau().Denominator());
      // A reference to the plan Fresh holds, so it is read only before TakePlan below takes that
      // plan away.
      const TStepRecord& Plan = Fresh.PlanStep();
      ASSERT_TRUE(SamePlan(Reused.PlanStep(), Plan));
      if (Plan.Outcome != TStepOutcome::Pivot) {
        break;
      }
      Reused.CarryOut(Reused.TakePlan());
      Fresh.CarryOut(Fresh.TakePlan());
    }
  }
}

}  // namespace
