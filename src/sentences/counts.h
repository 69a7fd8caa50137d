#pragma once

#include <QString>

// "1 ошибка", "3 ошибки", "5 ошибок": a count with the noun in the form that
// the window's language gives it after that number. In
// Russian One after 1, 21, 31 …, Few after 2–4, 22–24 …, Many after the rest
// and after 11–14; in English One after 1 and Many after the rest.
QString CountText(int Count, const QString& One, const QString& Few, const QString& Many);
