/*
 * Times turning doubles into text and text into doubles, one conversion an iteration. Two
 * benchmarks format, one a fixed table, the other 4096 random finite doubles; the third parses the
 * texts the formatter makes of the table. Each sets the decimal separator to a comma before its
 * first conversion, so none depends on what ran before it.
 */
#include "platform/number_text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Values as a tableau shows them: ratios of small integers, short decimals,
// whole numbers and tiny leftovers of eliminations.
const double kTableauValues[] = {0.333333333333333,
                                 -2.8,
                                 1.6,
                                 12345.678,
                                 1e-7,
                                 0.0,
                                 1.0,
                                 -4.0,
                                 2.5,
                                 0.125,
                                 2.0 / 3.0,
                                 -17.25,
                                 1.0 / 7.0,
                                 -0.4,
                                 100.0,
                                 3.1415926535897931,
                                 -1.0 / 3.0,
                                 0.1 + 0.2,
                                 48.5,
                                 -1234.5};
constexpr std::size_t kTableauCount = sizeof kTableauValues / sizeof kTableauValues[0];

// One iteration formats one value, so the time per iteration is per value.
void BM_FloatToTextTableau(benchmark::State& State) {
  SetDecimalSeparator(QStringLiteral(","));
  std::size_t Index = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(FloatToText(kTableauValues[Index]));
    // Wraps by comparison, with no remainder to compute in the timed loop: after index 19, the
    // last of the 20 values, comes 0.
    Index = Index + 1 == kTableauCount ? 0 : Index + 1;
  }
}
BENCHMARK(BM_FloatToTextTableau);

// Random bit patterns reach every exponent and every last digit, the exact
// tie check included.
void BM_FloatToTextAnyDouble(benchmark::State& State) {
  SetDecimalSeparator(QStringLiteral(","));
  // The fixed seed gives the same values in every run.
  std::mt19937_64 Random(1);
  std::vector<double> Values;
  while (Values.size() < 4096) {
    const std::uint64_t Bits = Random();
    double Value = 0.0;
    std::memcpy(&Value, &Bits, sizeof Value);
    // Patterns with all eleven exponent bits set are infinities or NaNs, about one in 2048; they
    // are dropped and the loop draws on until 4096 values are kept.
    if (std::isfinite(Value)) {
      Values.push_back(Value);
    }
  }
  std::size_t Index = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(FloatToText(Values[Index]));
    Index = (Index + 1) % Values.size();
  }
}
BENCHMARK(BM_FloatToTextAnyDouble);

void BM_TextToFloatTableau(benchmark::State& State) {
  SetDecimalSeparator(QStringLiteral(","));
  std::vector<QString> Texts;
  for (const double Value : kTableauValues) {
    // Formatted outside the timed loop, under the separator the parsing runs with.
    Texts.push_back(FloatToText(Value));
  }
  std::size_t Index = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(TextToFloat(Texts[Index]));
    Index = Index + 1 == Texts.size() ? 0 : Index + 1;
  }
}
BENCHMARK(BM_TextToFloatTableau);

}  // namespace

BENCHMARK_MAIN();
