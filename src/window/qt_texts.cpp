#include "window/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

bool InstallQtTexts(QTranslator& Translator) {
  // What Qt writes by the default locale (the names of file types in its
  // file dialog) follows the window's language too; the numbers of the
  // window keep the separator of the user's own locale.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  if (!Translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&Translator);
}
