#include "method/variant_solution.h"

#include "method/whole_tableau.h"

#include <algorithm>

namespace {

// Every value of the whole tableau within the denominator allowed and,
// unless allowed, no zero basic value and no zero reduced cost of a nonbasic
// variable.
std::optional<TVariantRejection> TableauFault(const TExactTableau& T, const TVariantSettings& S) {
  const int Width = T.VarCount() + T.ConCount() + 1;
  for (int i = 0; i <= T.ConCount(); ++i) {
    for (const TQuotient& Value : WholeTableauRow(T, i)) {
      if (Value.Reduced().get_den() > S.MaxDenominator) {
        return TVariantRejection::LargeDenominator;
      }
    }
  }
  if (S.Degenerate) {
    return std::nullopt;
  }
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (T.IsZero(i, 0)) {
      return TVariantRejection::Degenerate;
    }
  }
  for (int j = 1; j < Width; ++j) {
    if (T.BasicRow(j) == 0 && T.IsZero(0, j)) {
      return TVariantRejection::Degenerate;
    }
  }
  return std::nullopt;
}

// Another row has the pivot row's right-hand side, or (unless ties are
// allowed) another candidate the entering one's ratio.
bool Tied(const TExactTableau& T, const TStepRecord& Record, bool RatiosMayTie) {
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (i != Record.PivotRow && T.Value(i, 0) == Record.PivotRhs) {
      return true;
    }
  }
  if (RatiosMayTie) {
    return false;
  }
  const TRational& Smallest = Record.Candidates[static_cast<std::size_t>(Record.Chosen)].Ratio;
  return std::count_if(Record.Candidates.begin(), Record.Candidates.end(),
                       [&](const TRatioCandidate& C) { return C.Ratio == Smallest; }) > 1;
}

// The optimum is the only one: every nonbasic variable's reduced cost is positive.
bool UniqueOptimum(const TExactTableau& T) {
  for (int j = 1; j <= T.VarCount() + T.ConCount(); ++j) {
    if (T.BasicRow(j) == 0 && sgn(T.Value(0, j)) <= 0) {
      return false;
    }
  }
  return true;
}

TRational Objective(const TExactTableau& T) {
  return -T.Value(0, 0);
}

// x_1..x_n of the basic solution.
std::vector<TRational> StructuralSolution(const TExactTableau& T) {
  std::vector<TRational> X;
  for (int j = 1; j <= T.VarCount(); ++j) {
    X.push_back(T.BasicRow(j) == 0 ? TRational(0) : T.Value(T.BasicRow(j), 0));
  }
  return X;
}

// The cut's row in integer terms, as its derivation shows it: with data of
// one decimal place its rows are scaled, and its numbers are not the tableau's.
bool WithinDenominator(const TGomoryCut& Cut, const TVariantSettings& S) {
  return Cut.Rhs.get_den() <= S.MaxDenominator &&
         std::all_of(Cut.RowTerms.begin(), Cut.RowTerms.end(), [&](const TLinearTerm& Term) {
           return Term.Coefficient.get_den() <= S.MaxDenominator;
         });
}

}  // namespace

bool DegenerateStep(const TStepRecord& Record) {
  return sgn(Record.Candidates[static_cast<std::size_t>(Record.Chosen)].Ratio) == 0;
}

const TVariantPart& TVariant::Last() const {
  if (!Cuts.empty()) {
    return Cuts.back().Part;
  }
  return Second ? *Second : First;
}

std::optional<TVariantRejection> SolvePart(TExactRun& Run, const TVariantSettings& S, int MinSteps,
                                           int MaxSteps, TVariantPart& Part) {
  const TExactTableau& T = Run.Tableau();
  for (;;) {
    if (const std::optional<TVariantRejection> Fault = TableauFault(T, S)) {
      return Fault;
    }
    const TStepRecord& Plan = Run.PlanStep();
    const int Steps = static_cast<int>(Part.Steps.size());
    if (Plan.Outcome == TStepOutcome::Optimal) {
      if (Steps < MinSteps) {
        return TVariantRejection::TooFewSteps;
      }
      if (!UniqueOptimum(T)) {
        return TVariantRejection::OtherOptima;
      }
      Part.X = StructuralSolution(T);
      Part.Z = Objective(T);
      return std::nullopt;
    }
    if (Plan.Outcome == TStepOutcome::NoFeasibleSolution) {
      return TVariantRejection::NoFeasibleSolution;
    }
    if (Steps == MaxSteps) {
      return TVariantRejection::TooManySteps;
    }
    // The rule against cycling chooses in a way no student is asked to follow.
    if (Plan.Rule == TChoiceRule::AntiCycling) {
      return TVariantRejection::Degenerate;
    }
    if (Tied(T, Plan, S.Degenerate)) {
      return TVariantRejection::Tie;
    }
    TStepRecord Record = Run.TakePlan();
    Run.CarryOut(Record);
    Part.Steps.push_back({std::move(Record), Objective(T)});
  }
}

std::optional<TVariantRejection> SolveCuts(TExactRun& Run, const TVariantSettings& S,
                                           std::vector<TVariantCut>& Cuts) {
  if (!HasFractionalValue(Run, {})) {
    return TVariantRejection::IntegerOptimum;
  }
  do {
    if (static_cast<int>(Cuts.size()) == S.MaxCuts) {
      return TVariantRejection::TooManyCuts;
    }
    TVariantCut Cut{GomoryCut(Run, GomoryRow(Run)), {}};
    if (!WithinDenominator(Cut.Cut, S)) {
      return TVariantRejection::LargeDenominator;
    }
    Run.AddConstraint(Cut.Cut.Proposal);
    if (const std::optional<TVariantRejection> Fault =
            SolvePart(Run, S, 1, CutMaxSteps, Cut.Part)) {
      return Fault;
    }
    Cuts.push_back(std::move(Cut));
  } while (HasFractionalValue(Run, {}));
  return std::nullopt;
}
