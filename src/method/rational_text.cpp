#include "method/rational_text.h"

#include "platform/errors.h"
#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kTenPow14 = 100000000000000ULL;
constexpr std::uint64_t kTenPow15 = 1000000000000000ULL;
// Plain notation for decimal exponents of the leading digit in this range, as
// the number text has it.
constexpr long kPlainLowest = -4;
constexpr long kPlainHighest = 14;

// 10^Exponent, kept once computed: the texts of a tableau need the same few.
const mpz_class& CachedPowerOfTen(unsigned long Exponent) {
  static thread_local std::vector<mpz_class> Powers{mpz_class(1)};
  while (Powers.size() <= Exponent) {
    Powers.push_back(Powers.back() * 10);
  }
  return Powers[Exponent];
}

void SetUint64(mpz_class& Target, std::uint64_t Value) {
  mpz_import(Target.get_mpz_t(), 1, -1, sizeof Value, 0, 0, &Value);
}

// Whether |Numerator / Denominator| >= (2 * Mantissa + 1) / 2 * 10^(Exponent - 14):
// the exact value lies at or above the midpoint after the 15-digit Mantissa.
bool AtOrAboveMidpoint(const mpz_class& Numerator, const mpz_class& Denominator,
                       std::uint64_t Mantissa, int Exponent) {
  static thread_local mpz_class Left;
  static thread_local mpz_class Right;
  mpz_abs(Left.get_mpz_t(), Numerator.get_mpz_t());
  Left *= 2;
  SetUint64(Right, 2 * Mantissa + 1);
  Right *= Denominator;
  if (Exponent <= 14) {
    Left *= CachedPowerOfTen(static_cast<unsigned long>(14 - Exponent));
  } else {
    Right *= CachedPowerOfTen(static_cast<unsigned long>(Exponent - 14));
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
  const mpz_class Scaled = abs(Value.get_num()) * CachedPowerOfTen(Places) / Value.get_den();
  const std::string Digits = Scaled.get_str(10);
  const long Leading = static_cast<long>(Digits.size()) - 1 - static_cast<long>(Places);
  return AllDigitsText(sgn(Value) < 0, Digits, Leading);
}

// The 15 leading digits of a double and whether rounding them up or down is
// decided by the double alone, for any value within half an ulp of it.
struct TNearestDigits {
  std::uint64_t Mantissa;  // 15 digits
  int Exponent;            // of the leading one
  bool Decided;
  bool Up;
};

// Powers of ten that are exact doubles.
constexpr int kExactPowers = 23;
constexpr auto kPowersOfTen = [] {
  std::array<double, kExactPowers> Powers{};
  double Power = 1.0;
  for (double& Entry : Powers) {
    Entry = Power;
    Power *= 10.0;
  }
  return Powers;
}();

// The same found by scaling the double by an exact power of ten, for
// magnitudes in [1e-8, 1e15): the product is kept exactly as Hi + Lo (a fused
// multiply-add gives Lo), so its integer part is the 15 digits and its
// fraction, against half an ulp of the double, tells whether the rounding is
// decided. False outside that range.
bool ScaledDigits(double Magnitude, TNearestDigits& Digits) {
  if (!(Magnitude >= 1e-8 && Magnitude < 1e15)) {
    return false;
  }
  // Magnitude lies in [2^(Binary - 1), 2^Binary); a normal double in this range.
  std::uint64_t Bits = 0;
  std::memcpy(&Bits, &Magnitude, sizeof Bits);
  const int Binary = static_cast<int>(Bits >> 52) - 1022;
  // Half an ulp above the double, which is at least the one below it: 2^(Binary - 54).
  const std::uint64_t HalfUlpBits = static_cast<std::uint64_t>(Binary - 54 + 1023) << 52;
  double HalfUlpOfMagnitude = 0.0;
  std::memcpy(&HalfUlpOfMagnitude, &HalfUlpBits, sizeof HalfUlpOfMagnitude);
  // The decimal exponent of the leading digit, or one below it; the exact product corrects it.
  int Exponent = static_cast<int>(std::floor((Binary - 1) * 0.30102999566398120));
  for (int Tries = 0; Tries < 3; ++Tries) {
    const int Shift = 14 - Exponent;
    if (Shift < 0 || Shift >= kExactPowers) {
      return false;
    }
    const double Power = kPowersOfTen[static_cast<std::size_t>(Shift)];
    const double Hi = Magnitude * Power;
    const double Lo = std::fma(Magnitude, Power, -Hi);
    if (Hi < 1e14 || (Hi == 1e14 && Lo < 0.0)) {
      --Exponent;
    } else if (Hi > 1e15 || (Hi == 1e15 && Lo >= 0.0)) {
      ++Exponent;
    } else {
      // Below 2^50: the integer part converts exactly, Hi - Integer is exact,
      // and Lo is at most half an ulp of Hi.
      auto Integer = static_cast<std::uint64_t>(Hi);
      double Fraction = (Hi - static_cast<double>(Integer)) + Lo;
      if (Fraction < 0.0) {
        --Integer;
        Fraction += 1.0;
      } else if (Fraction >= 1.0) {
        ++Integer;
        Fraction -= 1.0;
      }
      // The margin covers the rounding of the sums above many times over.
      const double Margin = HalfUlpOfMagnitude * Power + 1e-9;
      Digits = {Integer, Exponent, std::fabs(Fraction - 0.5) > Margin, Fraction > 0.5};
      return true;
    }
  }
  return false;
}

TNearestDigits NearestDigits(double Nearest) {
  TNearestDigits Scaled;
  if (ScaledDigits(std::fabs(Nearest), Scaled)) {
    return Scaled;
  }
  // The 17 significant digits of the double, correctly rounded:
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
  const double Tail = static_cast<double>(Digits17 % 100);
  // The exact value lies within half an ulp of the double; in units of the
  // 17th digit that is HalfUlp, and the two digits themselves are rounded by
  // half a unit. Only a value that close to the midpoint needs exact arithmetic.
  const double Ulp = std::nextafter(Magnitude, std::numeric_limits<double>::infinity()) - Magnitude;
  const double HalfUlp = Ulp / 2 / Magnitude * static_cast<double>(Digits17);
  return {Digits17 / 100, Exponent, std::fabs(Tail - 50.0) > HalfUlp + 1.0, Tail >= 50.0};
}

TDecimalDigits RoundedDigits(bool Negative, std::uint64_t Mantissa, int Exponent, bool Up) {
  if (Up && ++Mantissa == kTenPow15) {
    Mantissa = kTenPow14;
    ++Exponent;
  }
  return DecimalDigits(Negative, Mantissa, Exponent);
}

// The 15-digit text from the exact value alone, for a value too small for
// any double: its decimal exponent E is found first, then the digits are
// floor(|Value| * 10^(14 - E)) with the remainder deciding the rounding.
TDecimalDigits ExactDecimalDigits(const mpz_class& SignedNumerator, const mpz_class& Denominator) {
  const mpz_class Numerator = abs(SignedNumerator);
  // Within one of the true exponent; corrected below.
  long Exponent = static_cast<long>(mpz_sizeinbase(Numerator.get_mpz_t(), 10)) -
                  static_cast<long>(mpz_sizeinbase(Denominator.get_mpz_t(), 10));
  mpz_class Top;
  mpz_class Bottom;
  const auto Scale = [&](long Shift) {
    Top = Numerator;
    Bottom = Denominator;
    if (Shift >= 0) {
      Top *= CachedPowerOfTen(static_cast<unsigned long>(Shift));
    } else {
      Bottom *= CachedPowerOfTen(static_cast<unsigned long>(-Shift));
    }
  };
  for (;;) {
    // |Value| * 10^-Exponent must lie in [1, 10).
    Scale(-Exponent);
    if (Top < Bottom) {
      --Exponent;
    } else if (Top >= 10 * Bottom) {
      ++Exponent;
    } else {
      break;
    }
  }
  Scale(14 - Exponent);
  mpz_class Quotient;
  mpz_class Remainder;
  mpz_tdiv_qr(Quotient.get_mpz_t(), Remainder.get_mpz_t(), Top.get_mpz_t(), Bottom.get_mpz_t());
  return RoundedDigits(sgn(SignedNumerator) < 0, std::stoull(Quotient.get_str(10)),
                       static_cast<int>(Exponent), 2 * Remainder >= Bottom);
}

TDecimalDigits DecimalDigitsOf(const mpz_class& Numerator, const mpz_class& Denominator,
                               double Nearest) {
  if (sgn(Numerator) == 0) {
    return DecimalDigits(false, 0, 0);
  }
  if (Nearest == 0.0) {
    // Below the smallest double: only the exact value has digits.
    return ExactDecimalDigits(Numerator, Denominator);
  }
  const TNearestDigits Digits = NearestDigits(Nearest);
  const bool Up = Digits.Decided
                      ? Digits.Up
                      : AtOrAboveMidpoint(Numerator, Denominator, Digits.Mantissa, Digits.Exponent);
  return RoundedDigits(sgn(Numerator) < 0, Digits.Mantissa, Digits.Exponent, Up);
}

}  // namespace

QString DecimalText(const TRational& Value) {
  return DecimalText(Value, NearestDouble(Value));
}

QString DecimalText(const TRational& Value, double Nearest) {
  return DigitsText(DecimalDigitsOf(Value.get_num(), Value.get_den(), Nearest));
}

QString DecimalText(const TQuotient& Value, double Nearest) {
  return DigitsText(DecimalDigitsOf(Value, Nearest));
}

TDecimalDigits DecimalDigitsOf(const TQuotient& Value, double Nearest) {
  return DecimalDigitsOf(Value.Numerator, Value.Denominator, Nearest);
}

QString NearestDecimalText(double Nearest) {
  const std::optional<TDecimalDigits> Digits = NearestDecimalDigits(Nearest);
  return Digits ? DigitsText(*Digits) : QString();
}

std::optional<TDecimalDigits> NearestDecimalDigits(double Nearest) {
  if (Nearest == 0.0) {
    return std::nullopt;
  }
  const TNearestDigits Digits = NearestDigits(Nearest);
  if (!Digits.Decided) {
    return std::nullopt;
  }
  return RoundedDigits(Nearest < 0.0, Digits.Mantissa, Digits.Exponent, Digits.Up);
}

QString FractionText(const TRational& Value) {
  return Ascii(Value.get_str(10));
}

QString ShownText(const TRational& Value, TNumberView View) {
  return View == TNumberView::Fractions ? FractionText(Value) : DecimalText(Value);
}

QString EntryText(const TRational& Value, TNumberView View) {
  if (View == TNumberView::Fractions) {
    return FractionText(Value);
  }
  const QString Decimal = DecimalText(Value);
  try {
    if (TextToRational(Decimal) == Value) {
      return Decimal;
    }
  } catch (const EMathError&) {
    // Next to the largest double the rounded text lies beyond it; the
    // digits below are exact and within the range.
  }
  const QString Expansion = ExpansionText(Value);
  return Expansion.isEmpty() ? FractionText(Value) : Expansion;
}
