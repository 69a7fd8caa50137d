// The switches of each phase of the window: the buttons, the group of the
// added constraint and Пауза, as the window's design has them.
#include "window/phases.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a phase with the three other arguments of PhaseSwitches, and the switches
// it must give. Expected is filled by position with nine booleans, so reordering the fields of
// TSwitches would still compile but give each value below another meaning.
struct TPhaseCase {
  const char* Name;
  TPhase Phase;
  // The table passes 0 in the batch rows and 1 in the step-by-step ones. The two rows without a
  // feasible solution differ in nothing else, and there it decides whether Next stays enabled.
  int StepMode;
  bool FullTableau;
  // Expected to enable Gomory at the optimum and while a constraint is being typed. The second
  // entry row sets it too and still expects Gomory off, so flags left from an earlier run must not
  // leak into a new entry.
  bool Fractional;
  // Step, Paket, Add, next, dopogr, Gomory, dop shown, Пауза enabled, Пауза checked.
  TSwitches Expected;
};

TEST(PhasesTest, EachPhaseSetsTheSwitchesOfTheDesign) {
  const TPhaseCase Cases[] = {
      {"entry",
       TPhase::Entry,
       0,
       false,
       false,
       {true, true, true, false, false, false, false, false, false}},
      {"entry after a run with an added row",
       TPhase::Entry,
       1,
       true,
       true,
       {true, true, true, false, false, false, false, false, false}},
      {"step by step",
       TPhase::StepByStep,
       1,
       false,
       false,
       {false, false, false, true, false, false, false, false, false}},
      {"batch",
       TPhase::Batch,
       0,
       false,
       false,
       {false, false, false, false, false, false, false, true, false}},
      {"batch held: «Пакетный режим» goes on with it",
       TPhase::Paused,
       0,
       false,
       false,
       {false, true, false, false, false, false, false, true, true}},
      {"no feasible solution, step mode",
       TPhase::NoFeasibleSolution,
       1,
       false,
       false,
       {false, false, false, true, false, false, false, false, false}},
      {"no feasible solution, batch",
       TPhase::NoFeasibleSolution,
       0,
       false,
       false,
       {false, false, false, false, false, false, false, false, false}},
      {"a step failed",
       TPhase::Halted,
       1,
       false,
       false,
       {false, false, false, false, false, false, false, false, false}},
      {"optimum",
       TPhase::Optimum,
       1,
       false,
       false,
       {false, false, false, false, true, false, false, false, false}},
      {"optimum with a fractional value",
       TPhase::Optimum,
       0,
       false,
       true,
       {false, false, false, false, true, true, false, false, false}},
      {"optimum after an added row",
       TPhase::Optimum,
       1,
       true,
       false,
       {false, false, false, false, true, false, true, false, false}},
      {"the added constraint being typed",
       TPhase::AddingConstraint,
       1,
       false,
       true,
       {false, false, false, false, true, true, true, false, false}},
      {"the added constraint appended",
       TPhase::ConstraintAdded,
       1,
       true,
       false,
       {true, true, false, false, false, false, true, false, false}},
      {"step by step after an added row",
       TPhase::StepByStep,
       1,
       true,
       false,
       {false, false, false, true, false, false, true, false, false}},
      {"batch after an added row",
       TPhase::Batch,
       0,
       true,
       false,
       {false, false, false, false, false, false, true, true, false}},
  };
  for (const TPhaseCase& Case : Cases) {
    // Names the row in the message of a failed check, since the checks below mention just the
    // field.
    SCOPED_TRACE(Case.Name);
    const TSwitches S = PhaseSwitches(Case.Phase, Case.StepMode, Case.FullTableau, Case.Fractional);
    const TSwitches& E = Case.Expected;
    // The switches are compared one by one, so that a failure says which of them is wrong and the
    // rest are still checked. A field added to TSwitches goes unchecked until it gets a line here.
    EXPECT_EQ(S.Step, E.Step);
    EXPECT_EQ(S.Paket, E.Paket);
    EXPECT_EQ(S.Add, E.Add);
    EXPECT_EQ(S.Next, E.Next);
    EXPECT_EQ(S.Dopogr, E.Dopogr);
    EXPECT_EQ(S.Gomory, E.Gomory);
    EXPECT_EQ(S.DopShown, E.DopShown);
    EXPECT_EQ(S.PauseEnabled, E.PauseEnabled);
    EXPECT_EQ(S.PauseChecked, E.PauseChecked);
  }
}

}  // namespace
