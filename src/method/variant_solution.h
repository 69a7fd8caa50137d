#pragma once

#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/gomory_cut.h"
#include "method/rational.h"
#include "method/step_record.h"
#include "method/variant_settings.h"

#include <optional>
#include <vector>

// A variant and its answer key, worked out by the program's own method, so
// that the key says what the window shows: every step as the run plans it.

// A pivot and Z after it.
struct TVariantStep {
  TStepRecord Record;
  TRational Z;
};

// The steps of one part to its optimum.
struct TVariantPart {
  std::vector<TVariantStep> Steps;
  std::vector<TRational> X;  // x_1..x_n at the optimum: X[j - 1] is x_j
  TRational Z;
};

// A Gomory cut as the window's Gomory button proposes it, and the steps after it.
struct TVariantCut {
  TGomoryCut Cut;
  TVariantPart Part;
};

struct TVariant {
  int Number = 0;
  // The problem; with a second part, Added holds its row.
  TExactProblem Problem;
  // Every x_j integer (each true) for an integer answer; empty otherwise.
  std::vector<bool> Integer;
  TVariantPart First;
  // After the row of Problem.Added.
  std::optional<TVariantPart> Second;
  std::vector<TVariantCut> Cuts;

  // The optimum the whole variant ends at: after the cuts, the second part, or the first.
  const TVariantPart& Last() const;
};

// Why a candidate is no variant.
enum class TVariantRejection {
  LargeDenominator,    // a value of a tableau has a larger denominator than allowed
  TooFewSteps,         // the first optimum comes in fewer steps
  TooManySteps,        // a part takes more steps than allowed
  Tie,                 // two rows of the smallest right-hand side, or two smallest ratios
  Degenerate,          // a zero basic value or reduced cost, and none is allowed
  NoFeasibleSolution,  // a part ends without a feasible solution
  OtherOptima,         // an optimum with a zero reduced cost of a nonbasic variable
  NoAddedRow,          // no drawn row cuts the optimum off within the range
  IntegerOptimum,      // an integer answer is asked for, and the optimum is integer already
  TooManyCuts,         // more cuts than allowed before an integer optimum
  NoDegenerateStep,    // one is asked for, and the first part has none
};
constexpr int VariantRejectionKinds = 11;

// The step leaves Z as it was: the entering variable's ratio is 0.
bool DegenerateStep(const TStepRecord& Record);

// The steps of the run from where it stands to its optimum, into Part, each
// tableau on the way fit for work by hand (none but the fractions allowed,
// no degenerate one unless allowed), each choice of row and column the only
// one, the optimum unique, MinSteps..MaxSteps steps. The first thing wrong
// when it is not so.
std::optional<TVariantRejection> SolvePart(TExactRun& Run, const TVariantSettings& Settings,
                                           int MinSteps, int MaxSteps, TVariantPart& Part);

// Gomory cuts from the run's optimum to an integer one, into Cuts: the first
// thing wrong when the optimum is integer already, a cut's row in integer
// terms has a larger denominator than allowed, a cut's part is not fit
// (SolvePart with 1..CutMaxSteps steps) or more than MaxCuts are needed.
std::optional<TVariantRejection> SolveCuts(TExactRun& Run, const TVariantSettings& Settings,
                                           std::vector<TVariantCut>& Cuts);
