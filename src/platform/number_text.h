#pragma once

#include <QString>

// Conversions between numbers and the texts of cells and labels. Errors are
// EConvertError (a text that is not a number) and EMathError (overflow).

// General format: 15 significant digits rounded half away from zero on the
// exact binary value, trailing zeros dropped, plain notation for magnitudes in
// [0.0001, 1e15) after rounding, otherwise d.dddE-x. Raises EMathError for an
// infinity or NaN, so no cell ever shows one.
QString FloatToText(double Value);

// Optional spaces, sign, digits, the decimal separator and digits, an exponent.
// A lone separator reads as 0.
double TextToFloat(const QString& Text);

QString IntToText(int Value);
int TextToInt(const QString& Text);

// The separator is one character, possibly outside ASCII.
QString DecimalSeparator();
void SetDecimalSeparator(const QString& Separator);
// Takes the separator from the user's locale (first character of it).
void ReadLocaleDecimalSeparator();
