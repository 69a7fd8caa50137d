/*
 * Flattens an exact run into a few arrays and rebuilds it from them. The constructor and Unpack
 * walk the tableau's integers through the same ForEachInteger, and that order is the only key to
 * the packed data: neither sizes nor limbs carry an index. The constructor walks twice, first to
 * count and then to copy, while Unpack reads both arrays forward once.
 */
#include "method/packed_run.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// A hint to bring memory into the cache before it is read.
void Prefetch(const void* Address) {
#if defined(__GNUC__)
  // Affects speed only; the results are the same without it.
  __builtin_prefetch(Address);
#else
  static_cast<void>(Address);
#endif
}

}  // namespace

// Tableau is a template parameter so that packing can pass a const tableau and unpacking one to be
// written. The counts and the lengths of FScaled and FShown steer the walk, so they must be set in
// T beforehand. With 2 variables and 3 constraints it begins with 4 rows of 6 numerators, 24 in
// all.
template <class Tableau, class Visit>
void TPackedRun::ForEachInteger(Tableau& T, Visit&& Do) {
  // Only the rows and columns in use: the others hold their first values.
  const int Width = T.FVarCount + T.FConCount + 1;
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

  // Sized first, so that each block is allocated once and holds no spare
  // room; the limbs, spread over the heap, are fetched meanwhile.
  std::size_t Count = 0;
  std::size_t Limbs = 0;
  ForEachInteger(T, [&](const mpz_class& Value) {
    ++Count;
    Limbs += mpz_size(Value.get_mpz_t());
    Prefetch(mpz_limbs_read(Value.get_mpz_t()));
  });
  FSizes.resize(Count);
  // Not cleared: every limb is written below.
  FLimbs.reset(new mp_limb_t[Limbs]);
  FLimbCount = Limbs;
  std::int32_t* Size = FSizes.data();
  mp_limb_t* Limb = FLimbs.get();
  ForEachInteger(T, [&](const mpz_class& Value) {
    const std::size_t Used = mpz_size(Value.get_mpz_t());
    *Size++ = static_cast<std::int32_t>(mpz_sgn(Value.get_mpz_t()) * static_cast<int>(Used));
    Limb = std::copy_n(mpz_limbs_read(Value.get_mpz_t()), Used, Limb);
  });
  FScaledCount = T.FScaled.size();
  FShownCount = T.FShown.size();

  const std::size_t Rows = static_cast<std::size_t>(FConCount) + 1;
  // Rows are taken at full width, unused columns included, so one flat copy does; only the rows
  // after m are left out.
  FTab.assign(&T.FTab[0][0], &T.FTab[0][0] + Rows * (MaxColumns + 1));
  FOrig.assign(&T.FOrig[0][0], &T.FOrig[0][0] + Rows * (MaxVariables + 1));
}

TExactRun TPackedRun::Unpack(TExactProblem Problem) const {
  // Only the counts are compared, not the coefficients, so the caller must see to it that this is
  // the problem the run was packed from.
  if (Problem.VarCount() != FVarCount || Problem.ConCount() != FEnteredRows ||
      static_cast<int>(Problem.Added.size()) != FAddedRows) {
    throw std::logic_error("the problem is not the one of the packed run");
  }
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
  // Must come before the walk, which visits only entries that exist; otherwise the integers of
  // these two lists would not be restored.
  T.FScaled.resize(FScaledCount);
  T.FShown.resize(FShownCount);
  const std::int32_t* Size = FSizes.data();
  const mp_limb_t* Limb = FLimbs.get();
  ForEachInteger(T, [&](mpz_class& Value) {
    const std::int32_t Signed = *Size++;
    const std::size_t Used = static_cast<std::size_t>(std::abs(Signed));
    // Zero has no limbs stored, so the read position stays where it is.
    if (Used == 0) {
      Value = 0;
      return;
    }
    // GMP's low-level protocol: the write call makes room for the limbs, and the finish call sets
    // the size and, from the sign of Signed, the sign of the value.
    mp_limb_t* Into = mpz_limbs_write(Value.get_mpz_t(), static_cast<mp_size_t>(Used));
    std::memcpy(Into, Limb, Used * sizeof(mp_limb_t));
    mpz_limbs_finish(Value.get_mpz_t(), Signed);
    Limb += Used;
  });

  std::copy(FTab.begin(), FTab.end(), &T.FTab[0][0]);
  std::copy(FOrig.begin(), FOrig.end(), &T.FOrig[0][0]);
  return Run;
}

// Limbs shared between copies are counted in full for each copy, so a sum over copies can exceed
// the memory really used.
std::size_t TPackedRun::HeldBytes() const {
  return FSizes.capacity() * sizeof(std::int32_t) + FLimbCount * sizeof(mp_limb_t) +
         (FTab.capacity() + FOrig.capacity()) * sizeof(double);
}
