#include "method/variant_random.h"

std::uint64_t MixBits(std::uint64_t Word) {
  Word = (Word ^ (Word >> 30)) * 0xBF58476D1CE4E5B9u;
  Word = (Word ^ (Word >> 27)) * 0x94D049BB133111EBu;
  return Word ^ (Word >> 31);
}

std::uint64_t TVariantRandom::Next() {
  FState += 0x9E3779B97F4A7C15u;
  return MixBits(FState);
}

long long TVariantRandom::Between(long long Low, long long High) {
  const std::uint64_t Span = static_cast<std::uint64_t>(High) - static_cast<std::uint64_t>(Low) + 1;
  if (Span == 0) {
    // The whole range of 64 bits.
    return static_cast<long long>(Next());
  }
  // Words below the threshold would make the low values more likely: 2^64 mod Span of them.
  const std::uint64_t Threshold = (0 - Span) % Span;
  std::uint64_t Word = Next();
  while (Word < Threshold) {
    Word = Next();
  }
  return static_cast<long long>(static_cast<std::uint64_t>(Low) + Word % Span);
}

bool TVariantRandom::Chance(int Numerator, int Denominator) {
  return Between(0, Denominator - 1) < Numerator;
}
