#include "platform/language.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QLibraryInfo>
#include <QLocale>

bool IsLanguageCode(const QString& Code) {
  return Code == QLatin1String(RussianCode) || Code == QLatin1String(EnglishCode);
}

QString AskedLanguage(const QStringList& Arguments) {
  const QString Option = QStringLiteral("--lang");
  const QString Joined = Option + QLatin1Char('=');
  QString Asked;
  for (qsizetype i = 1; i < Arguments.size(); ++i) {
    const QString& Argument = Arguments[i];
    if (Argument == QLatin1String("--")) {
      break;
    }
    if (Argument == Option && i + 1 < Arguments.size()) {
      Asked = Arguments[++i];
    } else if (Argument.startsWith(Joined)) {
      Asked = Argument.mid(Joined.size());
    }
  }
  return Asked;
}

QString ChosenLanguage(const QString& Asked, const QString& Stored,
                       const QStringList& SystemLanguages) {
  if (IsLanguageCode(Asked)) {
    return Asked;
  }
  if (IsLanguageCode(Stored)) {
    return Stored;
  }
  const bool English =
      !SystemLanguages.isEmpty() && QLocale(SystemLanguages.front()).language() == QLocale::English;
  return QLatin1String(English ? EnglishCode : RussianCode);
}

TLanguageTexts::TLanguageTexts(const QString& Code) {
  // What Qt writes by the default locale (the names of file types and the
  // dates in its file dialog) follows the window's language too; the
  // numbers of the window keep the separator of the user's own locale.
  QLocale::setDefault(Code == QLatin1String(EnglishCode)
                          ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                          : QLocale(QLocale::Russian, QLocale::Russia));
  if (Code != QLatin1String(RussianCode) &&
      FProgram.load(QStringLiteral("dualsimplex_") + Code, QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&FProgram);
  }
  // Qt's catalogue of English holds nothing (Qt's own texts are English), and
  // an empty one does not load.
  const bool Loaded = FQt.load(QLocale(Code), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                      QCoreApplication::installTranslator(&FQt);
  FQtFound = Loaded || Code == QLatin1String(EnglishCode);
}

TLanguageTexts::~TLanguageTexts() {
  QLocale::setDefault(FFormerLocale);
}
