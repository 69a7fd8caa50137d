#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the window speaks. Russian is the program's own: its texts are
// the source texts, so it has no catalogue of the program's.
inline constexpr char RussianCode[] = "ru";
inline constexpr char EnglishCode[] = "en";
bool IsLanguageCode(const QString& Code);

// The value of --lang (as "--lang en" or "--lang=en") among the program's
// arguments before "--", the first of them being the program; empty when none.
// It is read before the command line is parsed, so that the parser's own texts
// are in the chosen language.
QString AskedLanguage(const QStringList& Arguments);

// The language the window shows: the one asked on the command line, else the
// one chosen in Вид → Язык (Stored, empty when none), else English only when
// the system's first UI language is English, Russian otherwise. A code that is
// no language of the program's is passed over.
QString ChosenLanguage(const QString& Asked, const QString& Stored,
                       const QStringList& SystemLanguages);

// The catalogues of one language, the program's and Qt's own (the file
// dialogs, the editors' context menus, the buttons of the standard boxes),
// installed into the application for as long as this object lives. Made
// before any window or text, since a text is translated when it is made.
class TLanguageTexts {
 public:
  explicit TLanguageTexts(const QString& Code);
  // The default locale as it was before.
  ~TLanguageTexts();
  TLanguageTexts(const TLanguageTexts&) = delete;
  TLanguageTexts& operator=(const TLanguageTexts&) = delete;

  // Whether Qt's own texts show in the language: English is Qt's own, Russian
  // needs Qt's translations (qt6-translations-l10n); without them Qt writes
  // its texts in English.
  bool QtTextsFound() const { return FQtFound; }

 private:
  QLocale FFormerLocale;
  QTranslator FProgram;
  QTranslator FQt;
  bool FQtFound = false;
};
