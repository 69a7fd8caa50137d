/*
 * Loads Qt's Russian texts into the caller's translator, which must stay alive while installed,
 * since Qt keeps only a pointer to it.
 */
#include "window/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

bool InstallQtTexts(QTranslator& Translator) {
  if (!Translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&Translator);
}
