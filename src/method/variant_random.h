#pragma once

#include <cstdint>

// The random numbers of the variants, fixed in code so that one seed gives
// the same numbers on any machine, compiler and library: SplitMix64 (Steele,
// Lea and Flood, "Fast splittable pseudorandom number generators", 2014), and
// integers in a range by rejection. The standard library's engines are fixed
// too, but its distributions differ between implementations.
class TVariantRandom {
 public:
  explicit TVariantRandom(std::uint64_t Seed) : FState(Seed) {}

  // The next 64 random bits.
  std::uint64_t Next();
  // Uniform in [Low, High]; Low <= High.
  long long Between(long long Low, long long High);
  // True with probability Numerator / Denominator, 0 <= Numerator <= Denominator.
  bool Chance(int Numerator, int Denominator);

 private:
  std::uint64_t FState;
};

// SplitMix64's mixing of one word: a bijection that spreads every bit.
std::uint64_t MixBits(std::uint64_t Word);
