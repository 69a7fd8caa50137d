// Cycling examples of the simplex literature in this program's form, and the
// rule that makes every run end.
#include "method/exact_run.h"
#include "support/cycling_problems.h"
#include "support/exact_checks.h"
#include "support/exact_problems.h"
#include "support/glpk_oracle.h"
#include "support/random_problems.h"
#include "support/reference_simplex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A problem with one of its rows held back: the others are entered and
// solved by revised steps, then the row is added after the optimum (in "<="
// form) and the full-tableau steps go on.
struct TCyclingCase {
  const char* Name;
  TExactProblem Problem;
  int HeldBack;  // index of the row added after the optimum, or -1
};

std::vector<TCyclingCase> Cases() {
  return {
      {"Beale, revised steps", Beale(), -1},
      {"Chvatal, revised steps", Chvatal(), -1},
      {"Beale, full tableau after its third row", Beale(), 2},
      {"Chvatal, full tableau after its first row", Chvatal(), 0},
      {"Kuhn, full tableau after its first row", Kuhn(), 0},
  };
}

TExactProblem Entered(const TCyclingCase& Case) {
  TExactProblem Problem = Case.Problem;
  if (Case.HeldBack >= 0) {
    Problem.Rows.erase(Problem.Rows.begin() + Case.HeldBack);
  }
  return Problem;
}

TExactRow AddedRow(const TCyclingCase& Case) {
  TExactRow Row = Case.Problem.Rows[Case.HeldBack];
  for (TRational& a : Row.Coefficients) {
    a = -a;
  }
  Row.Rhs = -Row.Rhs;
  Row.GreaterEqual = false;
  return Row;
}

TBasis BasisOf(const TReferenceSimplex& Reference) {
  TBasis Basis;
  for (int i = 1; i <= Reference.ConCount(); ++i) {
    Basis.Add(Reference.NB(i));
  }
  return Basis;
}

TBasis BasisOf(const TExactRun& Run) {
  TBasis Basis;
  for (int i = 1; i <= Run.ConCount(); ++i) {
    Basis.Add(Run.Tableau().NB(i));
  }
  return Basis;
}

bool Same(const TBasis& A, const TBasis& B) {
  return !(A < B) && !(B < A);
}

TEST(AntiCycling, TheOrdinaryRuleAloneCyclesOnEveryExample) {
  for (const TCyclingCase& Case : Cases()) {
    SCOPED_TRACE(Case.Name);
    TReferenceSimplex Reference(Entered(Case));
    if (Case.HeldBack < 0) {
      EXPECT_EQ(Reference.Solve(TReferenceRule::OrdinaryAscending), TReferenceStatus::Cycling);
      continue;
    }
    ASSERT_EQ(Reference.Solve(TReferenceRule::OrdinaryAscending), TReferenceStatus::Optimal);
    Reference.Append(AddedRow(Case));
    EXPECT_EQ(Reference.Solve(TReferenceRule::OrdinaryListOrder), TReferenceStatus::Cycling);
  }
}

// The program takes the ordinary steps until the ordinary choice would bring
// back a basis of the same Z, switches to the anti-cycling rule until Z
// changes, and ends at the optimum that GLPK and the exact reference find.
TEST(AntiCycling, EveryExampleEndsAtTheOptimum) {
  for (const TCyclingCase& Case : Cases()) {
    SCOPED_TRACE(Case.Name);
    const bool AfterAdded = Case.HeldBack >= 0;
    TExactRun Run;
    Run.Load(Entered(Case));
    TReferenceSimplex Ordinary(Entered(Case));
    if (AfterAdded) {
      ASSERT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
      ASSERT_EQ(Ordinary.Solve(TReferenceRule::OrdinaryAscending), TReferenceStatus::Optimal);
      Run.AddConstraint(AddedRow(Case));
      Ordinary.Append(AddedRow(Case));
    }
    const TReferenceRule Rule =
        AfterAdded ? TReferenceRule::OrdinaryListOrder : TReferenceRule::OrdinaryAscending;

    // The basis after every step of the program, and the first switch.
    std::vector<TBasis> Bases{BasisOf(Run)};
    const int FirstStep = Run.Steps() + 1;
    std::optional<TStepRecord> Switch;
    int AntiCyclingSteps = 0;
    SolveToEnd(Run, [&](const TExactRun& State, const TStepRecord& Record) {
      EXPECT_EQ(Record.Kind, AfterAdded ? TStepKind::FullTableau : TStepKind::Revised);
      if (Record.Rule == TChoiceRule::AntiCycling) {
        ++AntiCyclingSteps;
        if (!Switch) {
          Switch = Record;
        } else {
          EXPECT_EQ(Record.RepeatedBasisStep, -1);
          EXPECT_EQ(Record.AntiCyclingSince, Switch->Number);
        }
      } else if (!Switch) {
        // Until the switch the program is on the ordinary path.
        const auto [r, s] = Ordinary.Choose(Rule);
        EXPECT_EQ(Record.PivotRow, r);
        EXPECT_EQ(Record.EnteringVariable, s);
        Ordinary.Pivot(r, s);
      }
      Bases.push_back(BasisOf(State));
    });
    ASSERT_TRUE(Switch.has_value()) << "the anti-cycling rule never chose";
    EXPECT_GT(AntiCyclingSteps, 0);

    // The ordinary choice at the switch would have gone back to the basis
    // that the record names.
    const int Repeated = Switch->RepeatedBasisStep;
    ASSERT_GE(Repeated, FirstStep - 1);
    ASSERT_LT(Repeated, Switch->Number);
    const auto [r, s] = Ordinary.Choose(Rule);
    Ordinary.Pivot(r, s);
    EXPECT_TRUE(Same(BasisOf(Ordinary), Bases[Repeated - (FirstStep - 1)]));

    EXPECT_TRUE(ProvesOptimum(Run));
    TReferenceSimplex Bland(Run.Problem());
    ASSERT_EQ(Bland.Solve(TReferenceRule::Bland), TReferenceStatus::Optimal);
    EXPECT_EQ(Objective(Run), Bland.Z());
    const TLpResult Glpk = SolveWithGlpk(Run.Problem());
    ASSERT_EQ(Glpk.Status, TLpStatus::Optimal);
    EXPECT_NEAR(NearestDouble(Objective(Run)), Glpk.Z, 1e-9);
  }
}

// The anti-cycling rule holds only while Z stays: after a step that moves Z
// the ordinary rule chooses again, since no basis of the old Z can come back.
// And the ordinary rule never goes back to a basis of the same Z.
void ExpectTheRuleKeepsToItsZ(TExactRun& Run) {
  std::set<TBasis> Level{BasisOf(Run)};
  TRational Z = Objective(Run);
  bool ZMoved = true;
  SolveToEnd(Run, [&](const TExactRun& State, const TStepRecord& Record) {
    if (ZMoved) {
      EXPECT_EQ(Record.Rule, TChoiceRule::Ordinary) << "step " << Record.Number;
    }
    ZMoved = Objective(State) != Z;
    EXPECT_GE(Objective(State), Z) << "Z decreased at step " << Record.Number;
    if (ZMoved) {
      Z = Objective(State);
      Level.clear();
    }
    const bool New = Level.insert(BasisOf(State)).second;
    EXPECT_TRUE(New || Record.Rule == TChoiceRule::AntiCycling)
        << "step " << Record.Number << " went back to a basis by the ordinary rule";
  });
}

TEST(AntiCycling, TheRuleChoosesOnlyWhileZStays) {
  for (const TCyclingCase& Case : Cases()) {
    SCOPED_TRACE(Case.Name);
    TExactRun Run;
    Run.Load(Case.Problem);
    ExpectTheRuleKeepsToItsZ(Run);
  }
  // Degenerate random problems: every run ends (SolveToEnd throws otherwise).
  for (unsigned Seed = 1; Seed <= 300; ++Seed) {
    std::mt19937_64 Random(Seed);
    const int n = std::uniform_int_distribution<int>(2, 8)(Random);
    const int m = n + std::uniform_int_distribution<int>(0, 8)(Random);
    SCOPED_TRACE("seed " + std::to_string(Seed));
    TExactRun Run;
    Run.Load(RandomDegenerateProblem(Random, n, m));
    ExpectTheRuleKeepsToItsZ(Run);
  }
}

}  // namespace
