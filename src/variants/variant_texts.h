#pragma once

#include "method/variant_search.h"
#include "method/variant_settings.h"

#include <QCoreApplication>
#include <QString>

// The texts of the variants that are said outside a window: the
// settings in one line, why settings cannot be met, what a limit is.

// The translators' context of these texts and of the tasks and the answer key.
class TVariantTexts {
  Q_DECLARE_TR_FUNCTIONS(TVariantTexts)
};

// "n = 3, m = 4; 2–3 шага до оптимума; целые числа от 0 до 9; знаменатели
// не больше 10" and the parts asked for.
QString SettingsText(const TVariantSettings& Settings);

// What limit the settings break (SettingsFault), as a sentence; empty for None.
QString SettingsFaultText(TSettingsFault Fault, const TVariantSettings& Settings);

// Why variant Number cannot be made with the settings, after the search
// gave up: how many problems were tried, the reason given most often and
// what to change.
QString VariantNotFoundText(const TVariantSettings& Settings, int Number,
                            const TVariantSearch& Search);

// "Вариант 7".
QString VariantTitle(int Number);
