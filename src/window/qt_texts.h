#pragma once

#include <QTranslator>

// Qt's own texts (the file dialogs, the editors' context menus, the buttons of
// the standard boxes) in the window's language, Russian, whatever the user's
// locale; the default locale is Russian too. False when Qt's translations
// are not installed; Qt then writes them in English.
bool InstallQtTexts(QTranslator& Translator);
