#include "method/rational.h"

#include "platform/errors.h"
#include "platform/number_text.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Decimal exponents of the leading digit beyond which a value is certainly
// above the largest double (about 1.8E308) or below 1E-400.
constexpr long kHighestExponent = 308;
constexpr long kLowestExponent = -400;

[[noreturn]] void RaiseNotFloat(const QString& Text) {
  throw EConvertError(QLatin1Char('\'') + Text +
                      QLatin1String("' is not a valid floating point value"));
}

// Value < 2^64; unsigned long is narrower than that on some systems.
std::uint64_t ToUint64(const mpz_class& Value) {
  std::uint64_t Result = 0;
  mpz_export(&Result, nullptr, -1, sizeof Result, 0, 0, Value.get_mpz_t());
  return Result;
}

mpz_class PowerOfTen(unsigned long Exponent) {
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, Exponent);
  return Power;
}

// A number text (no fraction bar) read exactly.
TRational DecimalValue(const QString& Text) {
  const std::string Ascii = NumberTextAscii(Text);
  std::size_t At = 0;
  const bool Negative = At < Ascii.size() && Ascii[At] == '-';
  if (Negative) {
    ++At;
  }
  std::string Digits;
  long FractionDigits = 0;
  bool InFraction = false;
  for (; At < Ascii.size() && Ascii[At] != 'e'; ++At) {
    if (Ascii[At] == '.') {
      InFraction = true;
      continue;
    }
    // Leading zeros carry no value; they only lengthen the digits.
    if (!Digits.empty() || Ascii[At] != '0') {
      Digits += Ascii[At];
    }
    if (InFraction) {
      ++FractionDigits;
    }
  }
  if (Digits.empty()) {
    return TRational(0);
  }
  const long Exponent = At < Ascii.size() ? ReadExponent(Ascii, At + 1) : 0;
  // The value is Digits * 10^Scale; its leading digit stands at Leading.
  const long Scale = Exponent - FractionDigits;
  const long Leading = static_cast<long>(Digits.size()) - 1 + Scale;
  if (Leading > kHighestExponent + 1) {
    RaiseOverflow();
  }
  if (Leading < kLowestExponent) {
    return TRational(0);
  }
  mpz_class Numerator(Digits, 10);
  if (Negative) {
    Numerator = -Numerator;
  }
  TRational Value;
  if (Scale >= 0) {
    Value = TRational(Numerator * PowerOfTen(static_cast<unsigned long>(Scale)));
  } else {
    Value = TRational(Numerator, PowerOfTen(static_cast<unsigned long>(-Scale)));
    Value.canonicalize();
  }
  return Value;
}

}  // namespace

long ReadExponent(const std::string& Ascii, std::size_t At) {
  bool Negative = false;
  if (At < Ascii.size() && (Ascii[At] == '+' || Ascii[At] == '-')) {
    Negative = Ascii[At] == '-';
    ++At;
  }
  long Value = 0;
  for (; At < Ascii.size(); ++At) {
    Value = std::min(Value * 10 + (Ascii[At] - '0'), 1000000000L);
  }
  return Negative ? -Value : Value;
}

TRational TextToRational(const QString& Text) {
  const qsizetype Bar = Text.indexOf(QLatin1Char('/'));
  TRational Value;
  if (Bar < 0) {
    Value = DecimalValue(Text);
  } else {
    if (Text.indexOf(QLatin1Char('/'), Bar + 1) >= 0) {
      RaiseNotFloat(Text);
    }
    TRational Numerator;
    TRational Denominator;
    try {
      Numerator = DecimalValue(Text.left(Bar));
      Denominator = DecimalValue(Text.mid(Bar + 1));
    } catch (const EConvertError&) {
      // The message names the whole text the user typed, not one half of it.
      RaiseNotFloat(Text);
    }
    if (Denominator == 0) {
      RaiseNotFloat(Text);
    }
    Value = Numerator / Denominator;
  }
  NearestDouble(Value);
  return Value;
}

bool ReadsAsZeroButIsNot(const QString& Text) {
  try {
    if (TextToRational(Text) != 0) {
      return false;
    }
  } catch (const EProgramError&) {
    return false;
  }
  // The numerator's digits before its exponent.
  const qsizetype Bar = Text.indexOf(QLatin1Char('/'));
  const QString Numerator = Bar < 0 ? Text : Text.left(Bar);
  for (const QChar Character : Numerator) {
    if (Character == QLatin1Char('e') || Character == QLatin1Char('E')) {
      break;
    }
    if (Character >= QLatin1Char('1') && Character <= QLatin1Char('9')) {
      return true;
    }
  }
  return false;
}

double NearestDouble(const TRational& Value) {
  return NearestDouble(Value.get_num(), Value.get_den());
}

double NearestDouble(const mpz_class& Numerator, const mpz_class& Denominator) {
  const int Sign = sgn(Numerator);
  if (Sign == 0) {
    return 0.0;
  }
  // Q = floor(|N| * 2^Shift / D) with 55 or 56 bits; Sticky tells whether
  // anything was cut off. The value is (Q + fraction) * 2^-Shift.
  mpz_class Magnitude = abs(Numerator);
  const long Shift = 55 - static_cast<long>(mpz_sizeinbase(Magnitude.get_mpz_t(), 2)) +
                     static_cast<long>(mpz_sizeinbase(Denominator.get_mpz_t(), 2));
  mpz_class Scaled;
  mpz_class Divisor;
  if (Shift >= 0) {
    mpz_mul_2exp(Scaled.get_mpz_t(), Magnitude.get_mpz_t(), static_cast<mp_bitcnt_t>(Shift));
    Divisor = Denominator;
  } else {
    Scaled = Magnitude;
    mpz_mul_2exp(Divisor.get_mpz_t(), Denominator.get_mpz_t(), static_cast<mp_bitcnt_t>(-Shift));
  }
  mpz_class Quotient;
  mpz_class Remainder;
  mpz_tdiv_qr(Quotient.get_mpz_t(), Remainder.get_mpz_t(), Scaled.get_mpz_t(), Divisor.get_mpz_t());
  const bool Sticky = Remainder != 0;
  const std::uint64_t Q = ToUint64(Quotient);
  const long Bits = static_cast<long>(mpz_sizeinbase(Quotient.get_mpz_t(), 2));
  // The binary exponent of the leading bit of the value.
  const long Leading = Bits - 1 - Shift;
  if (Leading > 1023) {
    RaiseOverflow();
  }
  // The unit of the last place kept: 2^(Leading - 52), or 2^-1074 for subnormals.
  const long Unit = std::max(Leading - 52, -1074L);
  const long Drop = Unit + Shift;  // bits of Q below that place (at least 1)
  if (Drop > 60) {
    return Sign * 0.0;
  }
  const std::uint64_t Kept = Q >> Drop;
  const std::uint64_t Rest = Q & ((std::uint64_t{1} << Drop) - 1);
  const std::uint64_t Half = std::uint64_t{1} << (Drop - 1);
  const bool Up = Rest > Half || (Rest == Half && (Sticky || (Kept & 1) != 0));
  const double Result =
      std::ldexp(static_cast<double>(Kept + (Up ? 1 : 0)), static_cast<int>(Unit));
  if (std::isinf(Result)) {
    RaiseOverflow();
  }
  return Sign < 0 ? -Result : Result;
}
