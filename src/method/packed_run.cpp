/*
 * Copies a run's tableau, guard and step count into compact storage and rebuilds the run from it.
 * The tableau's integers pass through ForEachInteger in both directions, while bases and doubles
 * are copied directly. The walk takes its bounds from the tableau itself, so Unpack must restore
 * the counts and vector sizes before it reads any integer.
 */
#include "method/packed_run.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

template <class Tableau, class Visit>
void TPackedRun::ForEachInteger(Tableau& T, Visit&& Do) {
  // Only the rows and columns in use: the others hold their first values.
  const int Width = T.FVarCount + T.FConCount + 1;
  // Rows lie MaxColumns + 1 apart, so the used cells are not contiguous. With 2 variables and 3
  // constraints this visits 4 rows of 6 columns, 24 numerators.
  for (int i = 0; i <= T.FConCount; ++i) {
    for (int j = 0; j < Width; ++j) {
      Do(T.FNumerators[TExactTableau::Index(i, j)]);
    }
  }
  Do(T.FDenominator);
  for (int j = 0; j < Width; ++j) {
    Do(T.FColumnScale[j]);
  }
  Do(T.FCostScale);
  for (auto& Entry : T.FScaled) {
    Do(Entry);
  }
  // Numerator and denominator are kept as they stand, reduced or not.
  for (auto& Shown : T.FShown) {
    Do(Shown.Numerator);
    Do(Shown.Denominator);
  }
}

TPackedRun::TPackedRun(const TExactRun& Run)
    : FEnteredRows(Run.FProblem.ConCount()),
      FAddedRows(static_cast<int>(Run.FProblem.Added.size())),
      FGuard(Run.FGuard),
      FSteps(Run.FSteps) {
  const TExactTableau& T = Run.FTableau;
  FVarCount = T.FVarCount;
  FConCount = T.FConCount;
  FFull = T.FFull;
  std::copy(std::begin(T.FNF), std::end(T.FNF), FNF.begin());
  std::copy(std::begin(T.FNB), std::end(T.FNB), FNB.begin());
  std::copy(std::begin(T.FBasicRow), std::end(T.FBasicRow), FBasicRow.begin());
  std::copy(std::begin(T.FNfPosition), std::end(T.FNfPosition), FNfPosition.begin());

  FIntegers = TPackedIntegers::Of([&T](auto&& Visit) { ForEachInteger(T, Visit); });
  FScaledCount = T.FScaled.size();
  FShownCount = T.FShown.size();

  const std::size_t Rows = static_cast<std::size_t>(FConCount) + 1;
  // Whole rows are taken, unused columns included, so that the block can be copied back in one
  // piece with the same row stride.
  FTab.assign(&T.FTab[0][0], &T.FTab[0][0] + Rows * (MaxColumns + 1));
  FOrig.assign(&T.FOrig[0][0], &T.FOrig[0][0] + Rows * (MaxVariables + 1));
}

TExactRun TPackedRun::Unpack(TExactProblem Problem) const {
  // Only the shape is compared; giving back the problem with the right coefficients is up to the
  // caller.
  if (Problem.VarCount() != FVarCount || Problem.ConCount() != FEnteredRows ||
      static_cast<int>(Problem.Added.size()) != FAddedRows) {
    throw std::logic_error("the problem is not the one of the packed run");
  }
  // A fresh run already holds the first values in the cells that packing skipped.
  TExactRun Run;
  Run.FProblem = std::move(Problem);
  Run.FGuard = FGuard;
  Run.FSteps = FSteps;

  TExactTableau& T = Run.FTableau;
  T.FVarCount = FVarCount;
  T.FConCount = FConCount;
  T.FFull = FFull;
  std::copy(FNF.begin(), FNF.end(), std::begin(T.FNF));
  std::copy(FNB.begin(), FNB.end(), std::begin(T.FNB));
  std::copy(FBasicRow.begin(), FBasicRow.end(), std::begin(T.FBasicRow));
  std::copy(FNfPosition.begin(), FNfPosition.end(), std::begin(T.FNfPosition));
  // These lengths are not part of the integer sequence, and the walk below visits just the
  // elements present.
  T.FScaled.resize(FScaledCount);
  T.FShown.resize(FShownCount);
  FIntegers.Unpack([&T](auto&& Visit) { ForEachInteger(T, Visit); });

  std::copy(FTab.begin(), FTab.end(), &T.FTab[0][0]);
  std::copy(FOrig.begin(), FOrig.end(), &T.FOrig[0][0]);
  return Run;
}

std::size_t TPackedRun::HeldBytes() const {
  // The basis arrays lie inside the object, so they are not counted here.
  return FIntegers.HeldBytes() + (FTab.capacity() + FOrig.capacity()) * sizeof(double);
}
