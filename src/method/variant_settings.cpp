/*
 * Checks a variant's settings against their limits, compares them, and condenses them with the
 * variant's number into the seed of its random numbers. FindVariant calls SettingsFault first and
 * takes a seed only from settings that pass.
 */
#include "method/variant_settings.h"

#include "method/variant_random.h"

#include <initializer_list>

// MaxCuts counts here even without Integer, while VariantSeed then takes it as 0, so unequal
// settings can share a seed.
bool operator==(const TVariantSettings& A, const TVariantSettings& B) {
  return A.Vars == B.Vars && A.Rows == B.Rows && A.MinSteps == B.MinSteps &&
         A.MaxSteps == B.MaxSteps && A.Numbers == B.Numbers && A.Low == B.Low && A.High == B.High &&
         A.MaxDenominator == B.MaxDenominator && A.Added == B.Added && A.Integer == B.Integer &&
         A.MaxCuts == B.MaxCuts && A.Degenerate == B.Degenerate;
}

TSettingsFault SettingsFault(const TVariantSettings& S) {
  if (S.Vars < MinVariantVars || S.Vars > MaxVariantVars) {
    return TSettingsFault::Vars;
  }
  if (S.Rows < S.Vars || S.Rows > MaxVariantRows) {
    return TSettingsFault::Rows;
  }
  if (S.MinSteps < 1 || S.MinSteps > S.MaxSteps || S.MaxSteps > MaxVariantSteps) {
    return TSettingsFault::Steps;
  }
  // Low < High carries each bound over to the other number; High >= 1 leaves a positive integer
  // for the costs, so -5..0 is refused.
  if (S.Low < -MaxVariantNumber || S.Low >= S.High || S.High > MaxVariantNumber || S.High < 1) {
    return TSettingsFault::Range;
  }
  if (S.MaxDenominator < 1 || S.MaxDenominator > MaxVariantDenominator) {
    return TSettingsFault::Denominator;
  }
  if (S.Integer && (S.MaxCuts < 1 || S.MaxCuts > MaxVariantCuts)) {
    return TSettingsFault::Cuts;
  }
  return TSettingsFault::None;
}

std::uint64_t VariantSeed(const TVariantSettings& S, int Number) {
  // Each value in turn through the mixer: a function of the values alone,
  // not of their layout in memory. The number of cuts shapes only an integer answer.
  std::uint64_t Hash = 0x6A09E667F3BCC908u;
  // The order is part of the result: moving, adding or dropping a value changes the seeds, and
  // with them the problems drawn.
  for (const long long Value :
       {static_cast<long long>(S.Vars), static_cast<long long>(S.Rows),
        static_cast<long long>(S.MinSteps), static_cast<long long>(S.MaxSteps),
        static_cast<long long>(S.Numbers == TVariantNumbers::OneDecimal),
        static_cast<long long>(S.Low), static_cast<long long>(S.High),
        static_cast<long long>(S.MaxDenominator), static_cast<long long>(S.Added),
        static_cast<long long>(S.Integer), static_cast<long long>(S.Integer ? S.MaxCuts : 0),
        static_cast<long long>(S.Degenerate), static_cast<long long>(Number)}) {
    // MixBits is a bijection, so under equal settings two different numbers, mixed in last, never
    // get the same seed. A negative Low wraps modulo 2^64, the same on every machine.
    Hash = MixBits(Hash ^ static_cast<std::uint64_t>(Value));
  }
  return Hash;
}
