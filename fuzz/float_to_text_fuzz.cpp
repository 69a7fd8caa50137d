// Writes arbitrary doubles as text. The first eight bytes are the double, a
// ninth picks the separator. The text must have one of the two forms and the
// digits and exponent of the value rounded to 15 significant digits half away
// from zero, taken here from glibc's exact decimal expansion, and must read
// back as that rounded value.

#include "platform/errors.h"
#include "platform/number_text.h"
#include "support/exact_rounding.h"

#include <locale.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The last separator takes two UTF-16 units, so handling of separators longer than one unit is
// exercised too.
const char16_t* const kSeparators[] = {u".", u",", u"\u066B", u"\U00010100"};

void Require(bool Condition, const char* What, double Value, const QString& Text) {
  if (!Condition) {
    std::fprintf(stderr, "%s: %a gave '%s'\n", What, Value, Text.toUtf8().constData());
    std::abort();
  }
}

struct TDecimal {
  std::string Digits;  // no leading or trailing zeros
  int Exponent;        // of the leading digit
};

TDecimal RoundedHalfAway(double Magnitude) {
  const TRoundedDecimal Rounded = RoundTo15Digits(Magnitude);
  TDecimal Decimal{Rounded.Digits, Rounded.Exponent};
  // Trailing zeros carry no information here: "150000000000000" becomes "15", and Exponent stays,
  // as it belongs to the leading digit.
  Decimal.Digits.erase(Decimal.Digits.find_last_not_of('0') + 1);
  return Decimal;
}

std::size_t DigitRun(const std::string& Text, std::size_t From) {
  const std::size_t End = Text.find_first_not_of("0123456789", From);
  return (End == std::string::npos ? Text.size() : End) - From;
}

// Parses -?(0|[1-9][0-9]*)(.[0-9]*[1-9])? or -?[1-9](.[0-9]*[1-9])?E-?[1-9][0-9]*
// (with '.' for the separator) into digits and exponent; false if neither.
bool Parsed(const std::string& Text, bool* Plain, TDecimal* Decimal) {
  std::size_t At = Text[0] == '-' ? 1 : 0;
  const std::size_t Whole = DigitRun(Text, At);
  if (Whole == 0 || (Whole > 1 && Text[At] == '0')) {
    return false;
  }
  std::string Digits = Text.substr(At, Whole);
  At += Whole;
  if (At < Text.size() && Text[At] == '.') {
    const std::size_t Fraction = DigitRun(Text, At + 1);
    // At is still on the point, so At + Fraction is the last fraction digit; "1.50" fails here.
    if (Fraction == 0 || Text[At + Fraction] == '0') {
      return false;
    }
    Digits += Text.substr(At + 1, Fraction);
    At += 1 + Fraction;
  }
  *Plain = At == Text.size();
  // The exponent of the first digit written, corrected below by the zeros stripped in front.
  // "0.05" gives Digits "005" and exponent 0; two leading zeros go, leaving "5" and -2.
  int Exponent = static_cast<int>(Whole) - 1;
  if (!*Plain) {
    if (Whole != 1 || Digits[0] == '0' || Text[At] != 'E') {
      return false;
    }
    ++At;
    const bool Negative = At < Text.size() && Text[At] == '-';
    At += Negative ? 1 : 0;
    const std::size_t Length = DigitRun(Text, At);
    // At most three digits cover the exponents of a double and keep atoi within range.
    if (Length == 0 || Length > 3 || Text[At] == '0' || At + Length != Text.size()) {
      return false;
    }
    Exponent = std::atoi(Text.c_str() + At) * (Negative ? -1 : 1);
  }
  const std::size_t Leading = Digits.find_first_not_of('0');
  // Digits that are all zero are refused, because the caller has dealt with a zero value before
  // parsing.
  if (Leading == std::string::npos) {
    return false;
  }
  Digits.erase(0, Leading);
  Digits.erase(Digits.find_last_not_of('0') + 1);
  *Decimal = {Digits, Exponent - static_cast<int>(Leading)};
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  double Value = 0.0;
  if (Size < sizeof Value) {
    return 0;
  }
  std::memcpy(&Value, Data, sizeof Value);
  const QString Separator =
      QString::fromUtf16(kSeparators[Size > sizeof Value ? Data[sizeof Value] % 4 : 0]);
  SetDecimalSeparator(Separator);

  if (!std::isfinite(Value)) {
    try {
      FloatToText(Value);
      // Require aborts the process, so the catch below cannot swallow this failure.
      Require(false, "non-finite value written", Value, QString());
    } catch (const EMathError&) {
    }
    return 0;
  }
  const QString Text = FloatToText(Value);
  // Negative zero compares equal too, so it must also be written as "0", without a sign.
  if (Value == 0.0) {
    Require(Text == QLatin1String("0"), "zero", Value, Text);
    return 0;
  }
  // Checked before the replacement below, after which a wrongly written '.' would look like the
  // separator.
  Require(Separator == QLatin1String(".") || !Text.contains(QLatin1Char('.')), "'.' written", Value,
          Text);
  QString Ascii = Text;
  Ascii.replace(Separator, QLatin1String("."));

  bool Plain = false;
  TDecimal Written;
  Require(Parsed(Ascii.toStdString(), &Plain, &Written), "neither form", Value, Text);
  Require(Text.startsWith(QLatin1Char('-')) == (Value < 0), "sign", Value, Text);
  const TDecimal Rounded = RoundedHalfAway(std::fabs(Value));
  Require(Written.Digits == Rounded.Digits && Written.Exponent == Rounded.Exponent,
          "digits differ from the rounded value", Value, Text);
  // The exponent after rounding decides the form: 999999999999999.9 rounds up to exponent 15 and
  // so needs the E form, though the value itself is below 1e15.
  Require(Plain == (Rounded.Exponent >= -4 && Rounded.Exponent <= 14), "notation", Value, Text);

  static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // The digits are taken as a whole number, so the exponent drops by their count less one: "125"
  // with exponent 0 becomes "125e-2".
  const std::string Scientific =
      Rounded.Digits + "e" +
      std::to_string(Rounded.Exponent + 1 - static_cast<int>(Rounded.Digits.size()));
  const double Wanted = std::copysign(strtod_l(Scientific.c_str(), nullptr, CLocale), Value);
  try {
    Require(TextToFloat(Text) == Wanted, "reads back differently", Value, Text);
  } catch (const EMathError&) {
    // Rounding to 15 digits can pass the largest double: 1.7976931348623157e308 becomes
    // 1.79769313486232e308, which strtod_l returns as infinity. Only then may reading back
    // overflow.
    Require(std::isinf(Wanted), "overflow on reading back", Value, Text);
  }
  return 0;
}
