#pragma once

#include <QString>

// "1 ошибка", "3 ошибки", "5 ошибок": a count with the noun in the form that
// Russian gives it after that number (One after 1, 21, 31 …; Few after 2–4,
// 22–24 …; Many after the rest and after 11–14).
QString CountText(int Count, const QString& One, const QString& Few, const QString& Many);
