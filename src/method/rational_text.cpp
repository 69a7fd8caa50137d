#include "method/rational_text.h"

#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::uint64_t kTenPow14 = 100000000000000ULL;
constexpr std::uint64_t kTenPow15 = 1000000000000000ULL;
// Plain notation for decimal exponents of the leading digit in this range, as
// the number text has it.
constexpr long kPlainLowest = -4;
constexpr long kPlainHighest = 14;

bool FractionsShown = false;

mpz_class PowerOfTen(unsigned long Exponent) {
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, Exponent);
  return Power;
}

// Whether |Value| >= (2 * Mantissa + 1) / 2 * 10^(Exponent - 14): the exact
// value lies at or above the midpoint after the 15-digit Mantissa.
bool AtOrAboveMidpoint(const TRational& Value, std::uint64_t Mantissa, int Exponent) {
  mpz_class Left = abs(Value.get_num()) * 2;
  mpz_class Right(std::to_string(2 * Mantissa + 1), 10);
  Right *= Value.get_den();
  if (Exponent <= 14) {
    Left *= PowerOfTen(static_cast<unsigned long>(14 - Exponent));
  } else {
    Right *= PowerOfTen(static_cast<unsigned long>(Exponent - 14));
  }
  return Left >= Right;
}

QString Ascii(const std::string& Text) {
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Digits * 10^(Leading - (Digits.size() - 1)) in the number text's layout, with
// every digit kept: plain within the plain range, else d.dddE-x.
QString AllDigitsText(bool Negative, std::string Digits, long Leading) {
  while (Digits.size() > 1 && Digits.back() == '0') {
    Digits.pop_back();
  }
  const QString Separator = DecimalSeparator();
  QString Text = Negative ? QStringLiteral("-") : QString();
  const long Count = static_cast<long>(Digits.size());
  if (Leading >= 0 && Leading <= kPlainHighest) {
    if (Count <= Leading + 1) {
      Text +=
          Ascii(Digits) + QString(static_cast<qsizetype>(Leading + 1 - Count), QLatin1Char('0'));
    } else {
      Text += Ascii(Digits.substr(0, static_cast<std::size_t>(Leading + 1))) + Separator +
              Ascii(Digits.substr(static_cast<std::size_t>(Leading + 1)));
    }
  } else if (Leading < 0 && Leading >= kPlainLowest) {
    Text += QLatin1Char('0') + Separator +
            QString(static_cast<qsizetype>(-Leading - 1), QLatin1Char('0')) + Ascii(Digits);
  } else {
    Text += QLatin1Char(Digits[0]);
    if (Count > 1) {
      Text += Separator + Ascii(Digits.substr(1));
    }
    Text += QLatin1Char('E') + QString::number(Leading);
  }
  return Text;
}

// The value's whole decimal expansion, or an empty text when it has none
// (its denominator has a prime factor other than 2 and 5).
QString ExpansionText(const TRational& Value) {
  mpz_class Rest = Value.get_den();
  const unsigned long Twos =
      mpz_remove(Rest.get_mpz_t(), Rest.get_mpz_t(), mpz_class(2).get_mpz_t());
  const unsigned long Fives =
      mpz_remove(Rest.get_mpz_t(), Rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (Rest != 1) {
    return QString();
  }
  const unsigned long Places = std::max(Twos, Fives);
  const mpz_class Scaled = abs(Value.get_num()) * PowerOfTen(Places) / Value.get_den();
  const std::string Digits = Scaled.get_str(10);
  const long Leading = static_cast<long>(Digits.size()) - 1 - static_cast<long>(Places);
  return AllDigitsText(sgn(Value) < 0, Digits, Leading);
}

}  // namespace

QString DecimalText(const TRational& Value) {
  return DecimalText(Value, NearestDouble(Value));
}

QString DecimalText(const TRational& Value, double Nearest) {
  if (sgn(Value) == 0) {
    return QStringLiteral("0");
  }
  // The 17 significant digits of the nearest double, correctly rounded:
  // "d.dddddddddddddddde-xx". The first 15 are the candidate, the last two
  // tell how far the double is from the midpoint where rounding turns.
  const double Magnitude = std::fabs(Nearest);
  char Scientific[40];
  const char* const End = std::to_chars(Scientific, Scientific + sizeof Scientific, Magnitude,
                                        std::chars_format::scientific, 16)
                              .ptr;
  std::uint64_t Digits17 = static_cast<std::uint64_t>(Scientific[0] - '0');
  for (int I = 2; I <= 17; ++I) {
    Digits17 = Digits17 * 10 + static_cast<std::uint64_t>(Scientific[I] - '0');
  }
  int Exponent = 0;
  std::from_chars(Scientific + 20, End, Exponent);
  if (Scientific[19] == '-') {
    Exponent = -Exponent;
  }
  std::uint64_t Mantissa = Digits17 / 100;
  const double Tail = static_cast<double>(Digits17 % 100);

  // The exact value lies within half an ulp of the double; in units of the
  // 17th digit that is HalfUlp, and the two digits themselves are rounded by
  // half a unit. Only a value that close to the midpoint needs exact arithmetic.
  const double Ulp = std::nextafter(Magnitude, std::numeric_limits<double>::infinity()) - Magnitude;
  const double HalfUlp = Ulp / 2 / Magnitude * static_cast<double>(Digits17);
  const bool Up = std::fabs(Tail - 50.0) > HalfUlp + 1.0
                      ? Tail >= 50.0
                      : AtOrAboveMidpoint(Value, Mantissa, Exponent);
  if (Up && ++Mantissa == kTenPow15) {
    Mantissa = kTenPow14;
    ++Exponent;
  }
  return FormatDecimal(sgn(Value) < 0, Mantissa, Exponent);
}

QString FractionText(const TRational& Value) {
  return Ascii(Value.get_str(10));
}

bool FractionsView() {
  return FractionsShown;
}

void SetFractionsView(bool Fractions) {
  FractionsShown = Fractions;
}

QString ShownText(const TRational& Value) {
  return FractionsShown ? FractionText(Value) : DecimalText(Value);
}

QString ShownText(const TRational& Value, double Nearest) {
  return FractionsShown ? FractionText(Value) : DecimalText(Value, Nearest);
}

QString EntryText(const TRational& Value) {
  if (FractionsShown) {
    return FractionText(Value);
  }
  const QString Decimal = DecimalText(Value);
  if (TextToRational(Decimal) == Value) {
    return Decimal;
  }
  const QString Expansion = ExpansionText(Value);
  return Expansion.isEmpty() ? FractionText(Value) : Expansion;
}
