#pragma once

#include <QString>

// The decimal separator that the locale named in the environment writes, told
// from the name alone (LC_ALL, then LC_NUMERIC, then LANG, as a POSIX system
// reads them): "," for Russian and the other comma locales, "." for C, POSIX
// and English. The tests of the separator expect it, so that what the program
// reads is checked against something the program does not ask. Fails the
// test, and gives an empty text, for a locale it does not know.
QString SeparatorOfTheEnvironment();

// The name of that locale, for messages.
QString LocaleOfTheEnvironment();
