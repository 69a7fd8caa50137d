#include "method/variant_search.h"

#include "method/variant_data.h"

#include <algorithm>
#include <stdexcept>

namespace {

// How many candidates between two questions whether to go on.
constexpr int AttemptsPerQuestion = 32;

// The run of the problem at the first part's optimum, its steps made again;
// the row an earlier try added is not the run's.
void ReplayFirstPart(TExactRun& Run, TExactProblem Problem, const TVariantPart& First) {
  Problem.Added.clear();
  Run.Load(Problem);
  for (const TVariantStep& Step : First.Steps) {
    Run.CarryOut(Step.Record);
  }
}

// The parts after the first optimum, from the run that stands there: the
// added row and its steps, then the cuts. The first thing wrong, if any.
std::optional<TVariantRejection> SolveLaterParts(TExactRun& Run, const TVariantSettings& S,
                                                 TVariant& Variant) {
  if (S.Added) {
    Run.AddConstraint(Variant.Problem.Added.front());
    Variant.Second.emplace();
    if (const std::optional<TVariantRejection> Fault =
            SolvePart(Run, S, AddedMinSteps, AddedMaxSteps, *Variant.Second)) {
      return Fault;
    }
  }
  return S.Integer ? SolveCuts(Run, S, Variant.Cuts) : std::nullopt;
}

// The candidate's variant, or why there is none.
std::optional<TVariantRejection> TryCandidate(TVariantRandom& Random, const TVariantSettings& S,
                                              TExactRun& Run, TVariant& Variant) {
  Run.Load(Variant.Problem);
  if (const std::optional<TVariantRejection> Fault =
          SolvePart(Run, S, S.MinSteps, S.MaxSteps, Variant.First)) {
    return Fault;
  }
  const std::vector<TVariantStep>& Steps = Variant.First.Steps;
  if (S.Degenerate && std::none_of(Steps.begin(), Steps.end(), [](const TVariantStep& Step) {
        return DegenerateStep(Step.Record);
      })) {
    return TVariantRejection::NoDegenerateStep;
  }
  if (!S.Added) {
    return SolveLaterParts(Run, S, Variant);
  }
  std::optional<TVariantRejection> Fault = TVariantRejection::NoAddedRow;
  bool AtFirstOptimum = true;
  for (int Try = 0; Try < AddedRowTries; ++Try) {
    std::optional<TExactRow> Row = CandidateAddedRow(Random, S, Variant.First.X);
    if (!Row) {
      continue;
    }
    if (!AtFirstOptimum) {
      ReplayFirstPart(Run, Variant.Problem, Variant.First);
    }
    AtFirstOptimum = false;
    Variant.Problem.Added = {std::move(*Row)};
    Variant.Second.reset();
    Variant.Cuts.clear();
    Fault = SolveLaterParts(Run, S, Variant);
    if (!Fault) {
      return std::nullopt;
    }
  }
  return Fault;
}

}  // namespace

TVariantRejection TVariantSearch::MostCommon() const {
  return static_cast<TVariantRejection>(std::max_element(Rejections.begin(), Rejections.end()) -
                                        Rejections.begin());
}

TVariantSearch FindVariant(const TVariantSettings& S, int Number,
                           const std::function<bool()>& KeepGoing) {
  if (SettingsFault(S) != TSettingsFault::None || Number < 1 || Number > MaxVariantIndex) {
    throw std::invalid_argument("the settings of a variant are out of their limits");
  }
  TVariantRandom Random(VariantSeed(S, Number));
  TVariantSearch Search;
  TExactRun Run;
  while (Search.Attempts < MaxVariantAttempts) {
    if (KeepGoing && Search.Attempts % AttemptsPerQuestion == 0 && !KeepGoing()) {
      Search.Stopped = true;
      return Search;
    }
    ++Search.Attempts;
    TVariant Variant;
    Variant.Number = Number;
    Variant.Problem = CandidateProblem(Random, S);
    const std::optional<TVariantRejection> Fault = TryCandidate(Random, S, Run, Variant);
    if (Fault) {
      ++Search.Rejections[static_cast<std::size_t>(*Fault)];
      continue;
    }
    if (S.Integer) {
      Variant.Integer.assign(static_cast<std::size_t>(S.Vars), true);
    }
    Search.Variant = std::move(Variant);
    return Search;
  }
  return Search;
}
