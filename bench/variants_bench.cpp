// Variants for a class: 30 variants at n = m = 5 with both PDFs and their
// problem files written into a folder, as Файл → «Варианты для группы…» makes
// them; the same with the added row and the integer answer; and the bounded
// search of settings that cannot be met, until its message.
#include "method/variant_search.h"
#include "support/variant_settings.h"
#include "variants/variant_batch.h"
#include "variants/variant_files.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ThirtyVariantsWithPdfs5x5(benchmark::State& State) {
  const TVariantSettings Plain = VariantSettings(5, 5, 2, 4);
  const TVariantSettings S = State.range(0) == 1 ? WithCuts(WithAdded(Plain), 3) : Plain;
  QTemporaryDir Folder;
  for (auto _ : State) {
    const std::optional<std::vector<TVariant>> Variants = MakeVariants(S, 1, 30);
    WriteVariantFiles(Folder.path(), *Variants, S);
  }
}
BENCHMARK(BM_ThirtyVariantsWithPdfs5x5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SettingsThatCannotBeMet(benchmark::State& State) {
  const TVariantSettings S = VariantSettings(2, 2, 8, 8, 2);
  for (auto _ : State) {
    benchmark::DoNotOptimize(FindVariant(S, 1).Attempts);
  }
}
BENCHMARK(BM_SettingsThatCannotBeMet)->Unit(benchmark::kMillisecond);

}  // namespace
