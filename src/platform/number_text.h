#pragma once

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>

// Conversions between numbers and the texts of cells and labels. Errors are
// EConvertError (a text that is not a number) and EMathError (overflow).

// General format: 15 significant digits rounded half away from zero on the
// exact binary value, trailing zeros dropped, plain notation for magnitudes in
// [0.0001, 1e15) after rounding, otherwise d.dddE-x. Raises EMathError for an
// infinity or NaN, so no cell ever shows one.
QString FloatToText(double Value);

// The layout of FloatToText for a value already rounded to 15 digits: Mantissa
// holds them as an integer (10^14 <= Mantissa < 10^15, or 0, which gives "0")
// and Exponent is the decimal exponent of the leading one, so the value is
// Mantissa * 10^(Exponent - 14). Trailing zeros are dropped.
QString FormatDecimal(bool Negative, std::uint64_t Mantissa, int Exponent);

// What FormatDecimal lays out, kept instead of the text where thousands of
// numbers are written and few are read: the digits as FormatDecimal takes
// them and the separator (UTF-16, a second unit for a surrogate pair, else
// 0) current when they were kept. Sixteen bytes with no padding, so that
// equal digits are equal bytes.
struct TDecimalDigits {
  std::uint64_t Mantissa = 0;
  std::int16_t Exponent = 0;
  char16_t Separator[2] = {u'.', 0};
  bool Negative = false;
  std::uint8_t Unused = 0;

  bool operator==(const TDecimalDigits& Other) const {
    return std::memcmp(this, &Other, sizeof *this) == 0;
  }
  bool operator!=(const TDecimalDigits& Other) const { return !(*this == Other); }
};
// The digits with the current separator.
TDecimalDigits DecimalDigits(bool Negative, std::uint64_t Mantissa, int Exponent);
// The text, with the separator kept in the digits.
QString DigitsText(const TDecimalDigits& Digits);

// Optional spaces, sign, digits, the decimal separator and digits, an exponent.
// A lone separator reads as 0.
double TextToFloat(const QString& Text);

// The same number text in ASCII with '.' as separator and no spaces
// ("-12.5e-3", "." for a lone separator); raises EConvertError as TextToFloat
// does. The exact reading of a text starts from it.
std::string NumberTextAscii(const QString& Text);

QString IntToText(int Value);
int TextToInt(const QString& Text);

// The separator is one character, possibly outside ASCII.
QString DecimalSeparator();
void SetDecimalSeparator(const QString& Separator);
// Takes the separator from the user's locale (first character of it).
void ReadLocaleDecimalSeparator();
