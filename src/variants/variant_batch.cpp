/*
 * Builds a run of consecutively numbered variants, one search per number. Settings and numbers are
 * checked before any search starts, and results gather in a local vector, so a stop or an error
 * part way hands back no partial batch.
 */
#include "variants/variant_batch.h"

#include "method/variant_search.h"
#include "platform/errors.h"
#include "variants/variant_texts.h"

std::optional<std::vector<TVariant>> MakeVariants(const TVariantSettings& Settings, int First,
                                                  int Count, const TVariantProgress& Progress) {
  const TSettingsFault Fault = SettingsFault(Settings);
  if (Fault != TSettingsFault::None) {
    throw EProgramError(SettingsFaultText(Fault, Settings));
  }
  if (Count < 1 || Count > MaxVariantCount) {
    throw EProgramError(
        TVariantTexts::tr("Число вариантов должно быть от 1 до %1.").arg(MaxVariantCount));
  }
  // Count is already within its limits, so subtracting it from MaxVariantIndex avoids the overflow
  // that First + Count could give for a huge First.
  if (First < 1 || First > MaxVariantIndex - Count + 1) {
    throw EProgramError(
        TVariantTexts::tr("Номера вариантов должны быть от 1 до %1.").arg(MaxVariantIndex));
  }
  std::vector<TVariant> Variants;
  for (int Number = First; Number < First + Count; ++Number) {
    const int Done = static_cast<int>(Variants.size());
    if (Progress && !Progress(Done)) {
      return std::nullopt;
    }
    std::function<bool()> KeepGoing;
    if (Progress) {
      KeepGoing = [&Progress, Done] { return Progress(Done); };
    }
    TVariantSearch Search = FindVariant(Settings, Number, KeepGoing);
    if (Search.Stopped) {
      return std::nullopt;
    }
    if (!Search.Variant) {
      throw EProgramError(VariantNotFoundText(Settings, Number, Search));
    }
    Variants.push_back(std::move(*Search.Variant));
  }
  // Reports the full Count; a refusal even now drops the finished batch.
  if (Progress && !Progress(Count)) {
    return std::nullopt;
  }
  return Variants;
}
