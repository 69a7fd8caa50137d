/*
 * Converts between doubles and exact rationals by way of the shortest decimal that std::to_chars
 * prints. ShortestDecimal takes that text apart into an integer and a power of ten;
 * NumberTextIsExact sends a value through GlpkDouble and back to see whether anything was lost.
 * FileNumberText prints the nearest double itself, without GlpkDouble's change of subnormals to 0.
 */
#include "files/exact_numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace {

mpz_class PowerOfTen(unsigned long Exponent) {
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, Exponent);
  return Power;
}

}  // namespace

TRational ShortestDecimal(double Value) {
  if (Value == 0.0) {
    return TRational(0);
  }
  // "-d.ddde-xx": the shortest digits that read back, and the exponent of the first.
  char Text[40];
  const char* const End =
      std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::scientific).ptr;
  const std::string Scientific(Text, static_cast<std::size_t>(End - Text));
  const std::size_t E = Scientific.find('e');
  std::string Digits;
  for (std::size_t I = 0; I < E; ++I) {
    if (Scientific[I] >= '0' && Scientific[I] <= '9') {
      Digits += Scientific[I];
    }
  }
  const long Exponent = std::stol(Scientific.substr(E + 1));
  // The digits are read as one integer, so the exponent drops by the digits after the first:
  // 1.25e-01 gives 125 and scale -1 - 2 = -3, that is 125/1000.
  const long Scale = Exponent - static_cast<long>(Digits.size() - 1);
  mpz_class Numerator(Digits, 10);
  if (Value < 0) {
    Numerator = -Numerator;
  }
  if (Scale >= 0) {
    return TRational(Numerator * PowerOfTen(static_cast<unsigned long>(Scale)));
  }
  TRational Result(Numerator, PowerOfTen(static_cast<unsigned long>(-Scale)));
  // GMP expects rationals in lowest terms, and the == in NumberTextIsExact relies on it: 125/1000
  // becomes 1/8.
  Result.canonicalize();
  return Result;
}

double GlpkDouble(const TRational& Value) {
  const double Nearest = NearestDouble(Value);
  return std::fabs(Nearest) < DBL_MIN ? 0.0 : Nearest;
}

bool NumberTextIsExact(const TRational& Value) {
  return ShortestDecimal(GlpkDouble(Value)) == Value;
}

QByteArray FileNumberText(const TRational& Value) {
  char Text[40];
  const char* const End = std::to_chars(Text, Text + sizeof Text, NearestDouble(Value)).ptr;
  return QByteArray(Text, static_cast<qsizetype>(End - Text));
}

bool IsDigits(const QByteArray& Text) {
  if (Text.isEmpty()) {
    return false;
  }
  for (const char C : Text) {
    if (C < '0' || C > '9') {
      return false;
    }
  }
  return true;
}
