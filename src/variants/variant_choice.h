#pragma once

#include "method/variant_settings.h"

#include <QString>

// What the teacher chose in the dialog of the variants last: the settings,
// which variants and where to; the window keeps it for the next time.
struct TVariantChoice {
  TVariantSettings Settings;
  int Count = 30;
  int First = 1;
  // The variant that Файл → «Открыть вариант…» opens.
  int Number = 1;
  QString Folder;
};
