/*
 * Reads the locale name from the environment and derives the expected decimal separator from its
 * language part, without asking Qt's or the C library's locale data.
 */
#include "support/locale_environment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

QString LocaleOfTheEnvironment() {
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* Value = std::getenv(Variable);
    // A variable set to an empty text counts as unset, and the next one is tried.
    if (Value != nullptr && *Value != '\0') {
      return QString::fromLocal8Bit(Value);
    }
  }
  return QStringLiteral("C");
}

QString SeparatorOfTheEnvironment() {
  const QString Name = LocaleOfTheEnvironment();
  // "ru_RU.UTF-8" is cut to "ru" at the underscore; "C.UTF-8" has none and is cut to "C" at the
  // point.
  const QString Language = Name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0);
  const QStringList Point = {"C", "POSIX", "en"};
  const QStringList Comma = {"ru", "uk", "be", "de", "fr", "es", "it", "pl", "cs", "nl", "pt"};
  if (Point.contains(Language)) {
    return QStringLiteral(".");
  }
  if (Comma.contains(Language)) {
    return QStringLiteral(",");
  }
  ADD_FAILURE() << "no expected separator for the locale " << Name.toStdString();
  return QString();
}
