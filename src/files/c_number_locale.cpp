/*
 * Swaps the process-wide numeric locale, copying the old name first because setlocale may
 * overwrite it.
 */
#include "files/c_number_locale.h"

#include <clocale>

TCNumberLocale::TCNumberLocale() {
  const char* Current = std::setlocale(LC_NUMERIC, nullptr);
  FSaved = Current != nullptr ? Current : "C";
  std::setlocale(LC_NUMERIC, "C");
}

TCNumberLocale::~TCNumberLocale() {
  std::setlocale(LC_NUMERIC, FSaved.c_str());
}
