/*
 * Checks the conversion between numbers and text in both directions, together with the decimal
 * separator that both directions share. Tables of worked cases fix the notation, the rounding and
 * the error messages, and random values are then compared with independent references: exact
 * decimal rounding for writing and strtod in the "C" locale for reading. The separator is state of
 * the whole process, so a test sets it before converting and the fixtures put the point back
 * afterwards. Writing keeps 15 significant digits, so a round trip is compared with the rounded
 * value and not with the original double.
 */
#include "platform/number_text.h"
#include "platform/errors.h"
#include "support/exact_rounding.h"
#include "support/locale_environment.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <locale.h>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

namespace {

// A single UTF-16 unit that lies outside Latin-1, so code that narrows the separator to one byte
// would fail on it.
const char16_t kArabicSeparator[] = u"\u066B";
// A separator outside the Basic Multilingual Plane takes two UTF-16 units.
const char16_t kAegeanSeparator[] = u"\U00010100";

// Every test starts with "." and leaves it so for the next.
class NumberTextTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(QStringLiteral(".")); }
  void TearDown() override { SetDecimalSeparator(QStringLiteral(".")); }
};

// Parameterised suites need a different base class, so the resetting of the separator is repeated
// here. As a template it serves each case type, and the aliases below give the suites their names.
template <typename TCase>
class NumberTextTableTest : public testing::TestWithParam<TCase> {
 protected:
  void SetUp() override { SetDecimalSeparator(QStringLiteral(".")); }
  void TearDown() override { SetDecimalSeparator(QStringLiteral(".")); }
};

// Created on first use and kept until the process ends. The reference reader must expect a point
// even when the tests run under a locale with a comma.
locale_t CLocale() {
  static const locale_t Locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return Locale;
}

// The value rounded to 15 significant digits as "d.dddddddddddddde<exponent>",
// and the decimal exponent of the leading digit.
std::string RoundedFromExact(double Magnitude, int* Exponent) {
  // For 1/3 the digits are fifteen threes and the exponent is -1, which gives
  // "3.33333333333333e-1". The magnitude is passed without its sign, so callers compare signs
  // separately.
  const TRoundedDecimal Rounded = RoundTo15Digits(Magnitude);
  *Exponent = Rounded.Exponent;
  return Rounded.Digits.substr(0, 1) + "." + Rounded.Digits.substr(1) + "e" +
         std::to_string(Rounded.Exponent);
}

// The reference for reading. It returns an infinity where the value is out of range, while
// TextToFloat raises an error, and the tests translate between the two.
double ReadC(const std::string& Text) {
  return strtod_l(Text.c_str(), nullptr, CLocale());
}

// ---------------------------------------------------------------- real to text

struct TFormatCase {
  double Value;
  // Put in force before the conversion; a row therefore tests a number together with a separator.
  const char16_t* Separator;
  const char16_t* Expected;
};

// A narrow stream cannot print char16_t strings as text, so the failure messages go through UTF-8.
std::string Utf8(const char16_t* Text) {
  return QString::fromUtf16(Text).toStdString();
}

// Found by the test framework through the type of its argument. The hexadecimal form shows the
// exact bits, which matters where two doubles print alike in decimal; the default format is
// restored so that later output is not affected.
void PrintTo(const TFormatCase& Case, std::ostream* Out) {
  *Out << std::hexfloat << Case.Value << std::defaultfloat << " with '" << Utf8(Case.Separator)
       << "' -> " << Utf8(Case.Expected);
}

using FloatToTextRows = NumberTextTableTest<TFormatCase>;

TEST_P(FloatToTextRows, WritesTheGeneralFormat) {
  const TFormatCase& Case = GetParam();
  SetDecimalSeparator(QString::fromUtf16(Case.Separator));
  EXPECT_EQ(FloatToText(Case.Value), QString::fromUtf16(Case.Expected));
}

// The notation follows the exponent after rounding: from -4 to 14 it is plain, outside that it is
// exponential. So 0.0001 stays plain while 0.00005 becomes 5E-5, and 1e14 is written out while
// 1e15 becomes 1E15. Trailing zeros are dropped, the exponent has no plus sign, and negative zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToTextRows,
    testing::Values(
        TFormatCase{1.0 / 3.0, u".", u"0.333333333333333"},
        TFormatCase{2.0 / 3.0, u".", u"0.666666666666667"}, TFormatCase{0.00005, u".", u"5E-5"},
        TFormatCase{0.0001, u".", u"0.0001"}, TFormatCase{1e20, u".", u"1E20"},
        TFormatCase{-2.5e-7, u".", u"-2.5E-7"}, TFormatCase{-0.0, u".", u"0"},
        TFormatCase{0.0, u".", u"0"}, TFormatCase{123456789012344.5, u".", u"123456789012345"},
        TFormatCase{1000000000000005.0, u".", u"1.00000000000001E15"},
        TFormatCase{999999999999999.9, u".", u"1E15"},
        TFormatCase{5e-324, u".", u"4.94065645841247E-324"},
        TFormatCase{DBL_MAX, u".", u"1.79769313486232E308"},
        TFormatCase{-DBL_MAX, u".", u"-1.79769313486232E308"},
        TFormatCase{DBL_MIN, u".", u"2.2250738585072E-308"}, TFormatCase{-2.8, u".", u"-2.8"},
        TFormatCase{1.6, u".", u"1.6"}, TFormatCase{12345.678, u".", u"12345.678"},
        TFormatCase{1e-7, u".", u"1E-7"}, TFormatCase{4.0, u".", u"4"},
        TFormatCase{-1.0, u".", u"-1"}, TFormatCase{100.0, u".", u"100"},
        TFormatCase{0.1 + 0.2, u".", u"0.3"}, TFormatCase{1e14, u".", u"100000000000000"},
        TFormatCase{1e15, u".", u"1E15"},
        TFormatCase{123456789012345678.0, u".", u"1.23456789012346E17"},
        TFormatCase{0.000123456789012345678, u".", u"0.000123456789012346"},
        TFormatCase{1.5e-5, u".", u"1.5E-5"}, TFormatCase{1.25e-100, u".", u"1.25E-100"},
        TFormatCase{1e100, u".", u"1E100"}, TFormatCase{-1e-10, u".", u"-1E-10"},
        // The rounding, not the text, decides the notation at both ends.
        TFormatCase{0.000099999999999999995, u".", u"0.0001"},
        TFormatCase{0.0000999999999999994, u".", u"9.99999999999994E-5"},
        TFormatCase{999999999999999.4, u".", u"999999999999999"},
        TFormatCase{99999999999999.94, u".", u"99999999999999.9"},
        // Near ties go by the binary value: ...0505 above, ...074999 below.
        TFormatCase{0.1000000000000005, u".", u"0.100000000000001"},
        TFormatCase{0.1000000000000075, u".", u"0.100000000000007"},
        TFormatCase{1.0 / 3.0, u",", u"0,333333333333333"}, TFormatCase{-2.5e-7, u",", u"-2,5E-7"},
        TFormatCase{12345.678, u",", u"12345,678"}, TFormatCase{0.00012, u",", u"0,00012"},
        TFormatCase{100.0, u",", u"100"},
        TFormatCase{1.0 / 3.0, kArabicSeparator, u"0\u066B333333333333333"},
        TFormatCase{-DBL_MAX, kArabicSeparator, u"-1\u066B79769313486232E308"},
        TFormatCase{5e-5, kArabicSeparator, u"5E-5"},
        TFormatCase{-12.5, kAegeanSeparator, u"-12\U000101005"}));

// Exact halves at the 16th digit go away from zero, where half to even would
// keep the even digit.
INSTANTIATE_TEST_SUITE_P(
    Ties, FloatToTextRows,
    testing::Values(TFormatCase{1000000000000005.0, u".", u"1.00000000000001E15"},
                    TFormatCase{-1000000000000005.0, u".", u"-1.00000000000001E15"},
                    TFormatCase{10000000000000050.0, u".", u"1.00000000000001E16"},
                    TFormatCase{100000000000002.5, u".", u"100000000000003"},
                    TFormatCase{-100000000000002.5, u".", u"-100000000000003"},
                    TFormatCase{-123456789012344.5, u".", u"-123456789012345"},
                    TFormatCase{10000000000000.25, u".", u"10000000000000.3"},
                    TFormatCase{-10000000000000.25, u",", u"-10000000000000,3"},
                    TFormatCase{1000000000000.125, u".", u"1000000000000.13"},
                    TFormatCase{0x1p-22, u".", u"2.38418579101563E-7"},
                    TFormatCase{-0x1p-22, u".", u"-2.38418579101563E-7"},
                    // Odd last digits already round up under half to even.
                    TFormatCase{100000000000001.5, u".", u"100000000000002"},
                    TFormatCase{10000000000000.75, u".", u"10000000000000.8"},
                    // 9999999999999995 is no double; its neighbour carries into E16.
                    TFormatCase{9999999999999995.0, u".", u"1E16"},
                    TFormatCase{999999999999999.5, u".", u"1E15"},
                    TFormatCase{-999999999999999.5, u".", u"-1E15"},
                    // Not halves: 2^-23 = 1.1920928955078125E-7 and 2^-21 has 15 digits.
                    TFormatCase{0x1p-23, u".", u"1.19209289550781E-7"},
                    TFormatCase{0x1p-21, u".", u"4.76837158203125E-7"}));

// The message is part of the contract, so a case holds its exact text and not just the type of the
// error.
struct TNonFiniteCase {
  double Value;
  const char* Message;
};

void PrintTo(const TNonFiniteCase& Case, std::ostream* Out) {
  *Out << Case.Value;
}

using FloatToTextNonFinite = NumberTextTableTest<TNonFiniteCase>;

// FAIL leaves the test when nothing is thrown. An exception of another type is not caught here and
// fails the test as well.
TEST_P(FloatToTextNonFinite, RaisesTheMathError) {
  try {
    FloatToText(GetParam().Value);
    FAIL() << "no error";
  } catch (const EMathError& Error) {
    EXPECT_EQ(Error.Message(), QString::fromLatin1(GetParam().Message));
  }
}

// Both infinities count as an overflow, whatever their sign; only NaN is an invalid operation.
INSTANTIATE_TEST_SUITE_P(Values, FloatToTextNonFinite,
                         testing::Values(TNonFiniteCase{INFINITY, "Floating point overflow"},
                                         TNonFiniteCase{-INFINITY, "Floating point overflow"},
                                         TNonFiniteCase{NAN, "Invalid floating point operation"}));

// The text of any double has one of the two forms, the notation that its
// rounded exponent asks for, and reads back as the value rounded to 15
// significant digits.
void CheckRoundTrip(double Value, const QString& Separator) {
  // The caller must already have put the same separator in force, since it is used here only to
  // check the text. The value must be finite and not zero.
  SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << Value << std::defaultfloat);
  const QString Text = FloatToText(Value);
  SCOPED_TRACE(Text.toStdString());
  // An unescaped point would match any character and let a wrong separator through.
  const QString Sep = QRegularExpression::escape(Separator);
  // The patterns demand the shortest writing: no leading zeros, and a fraction, if there is one,
  // ends in a nonzero digit. "0.50" and "5." both fail.
  static const QString PlainPattern = QStringLiteral("^-?(0|[1-9][0-9]*)(%1[0-9]*[1-9])?$");
  // One nonzero digit stands before the separator, and the exponent has neither a plus sign nor
  // leading zeros.
  static const QString ExponentPattern = QStringLiteral("^-?[1-9](%1[0-9]*[1-9])?E-?[1-9][0-9]*$");
  const QRegularExpression Plain(PlainPattern.arg(Sep));
  const QRegularExpression Exponential(ExponentPattern.arg(Sep));

  // The exponent is taken after exact rounding: 999999999999999.5 rounds up to 1E15, so its
  // exponent is 15 and the exponential form is wanted, although the value itself is below 1e15.
  int Exponent = 0;
  const std::string Rounded = RoundedFromExact(std::fabs(Value), &Exponent);
  const bool WantPlain = Exponent >= -4 && Exponent <= 14;
  EXPECT_TRUE(WantPlain ? Plain.match(Text).hasMatch() : Exponential.match(Text).hasMatch());

  // Counts significant digits by removing what is not significant: "0.000123456789012346" loses
  // its separator and leading zeros and leaves 15 digits, and "100" leaves just "1".
  QString Mantissa = Text.section(QLatin1Char('E'), 0, 0);
  Mantissa.remove(QLatin1Char('-')).remove(Separator);
  while (Mantissa.startsWith(QLatin1Char('0'))) {
    Mantissa.remove(0, 1);
  }
  while (Mantissa.endsWith(QLatin1Char('0'))) {
    Mantissa.chop(1);
  }
  EXPECT_LE(Mantissa.size(), 15);
  EXPECT_EQ(Text.startsWith(QLatin1Char('-')), Value < 0);
  // Near the top of the range rounding can leave it: DBL_MAX is written as 1.79769313486232E308,
  // which is more than a double can hold. The reference is then infinite, and reading the text
  // back has to raise the error.
  const double Expected = ReadC(Rounded);
  if (std::isfinite(Expected)) {
    // The reference was made from the magnitude, so the sign is taken off here; it was compared
    // just above.
    EXPECT_EQ(std::fabs(TextToFloat(Text)), Expected);
  } else {
    EXPECT_THROW(TextToFloat(Text), EMathError);
  }
}

TEST_F(NumberTextTest, RandomBitPatternsRoundTrip) {
  std::mt19937_64 Random(20240611);
  for (int I = 0; I < 20000; ++I) {
    std::uint64_t Bits = Random();
    double Value = 0.0;
    // Copying the bytes turns random bits into a double without breaking the aliasing rules. It
    // reaches very large, very small and subnormal values, which an ordinary random real would
    // hardly ever give. Infinities, NaN and zeros are skipped below.
    std::memcpy(&Value, &Bits, sizeof Value);
    if (std::isfinite(Value) && Value != 0.0) {
      CheckRoundTrip(Value, QStringLiteral("."));
    }
  }
}

TEST_F(NumberTextTest, TableauLikeValuesRoundTripWithEverySeparator) {
  std::mt19937_64 Random(7);
  std::uniform_int_distribution<int> Numerator(-100000, 100000);
  std::uniform_int_distribution<int> Denominator(1, 999);
  // The powers of ten put values on both sides of both switches of notation.
  std::uniform_int_distribution<int> Decade(-12, 20);
  for (const char16_t* Separator : {u".", u",", kArabicSeparator, kAegeanSeparator}) {
    SetDecimalSeparator(QString::fromUtf16(Separator));
    for (int I = 0; I < 5000; ++I) {
      const double Value = Numerator(Random) / static_cast<double>(Denominator(Random)) *
                           std::pow(10.0, Decade(Random));
      // The numerator can be drawn as zero, which the round-trip check does not accept.
      if (Value != 0.0) {
        CheckRoundTrip(Value, QString::fromUtf16(Separator));
      }
    }
  }
}

// Exact halves D * 10^Shift, D a 16-digit number ending in 5, go away from
// zero; their neighbours on either side round to nearest.
TEST_F(NumberTextTest, ExactHalvesAndNeighboursRoundTrip) {
  constexpr std::uint64_t TenPow15 = 1000000000000000;
  // Integers up to this bound are exact as doubles, so the halves built below suffer no rounding
  // of their own.
  constexpr std::uint64_t TwoPow53 = std::uint64_t{1} << 53;
  std::mt19937_64 Random(11);
  // No such halves exist outside this range. For -23 the divisor 5^23 is already larger than any
  // 16-digit number, and for 2 the product of 25 and a 16-digit number passes 2^53.
  for (int Shift = -22; Shift <= 1; ++Shift) {
    SCOPED_TRACE(Shift);
    std::uint64_t Power5 = 1;
    for (int I = 0; I < std::abs(Shift); ++I) {
      Power5 *= 5;
    }
    // The double is Odd * 2^Shift with Odd = D / 5^-Shift or D * 5^Shift.
    const std::uint64_t Lowest = Shift < 0 ? (TenPow15 + Power5 - 1) / Power5 : TenPow15;
    // Two limits meet here: D must keep 16 digits, and the odd factor must not pass 2^53. For -22
    // this leaves factors from 1 to 4.
    const std::uint64_t Highest =
        Shift < 0 ? std::min((10 * TenPow15 - 1) / Power5, TwoPow53) : TwoPow53 / Power5;
    ASSERT_LT(Lowest, Highest);
    // The upper end is lowered because the next steps can raise the number drawn: by 1 when it is
    // made odd, by up to 5 when its last digit is set to 5.
    std::uniform_int_distribution<std::uint64_t> Pick(Lowest,
                                                      Shift < 0 ? Highest - 1 : Highest - 10);
    for (int I = 0; I < 300; ++I) {
      const std::uint64_t Drawn = Pick(Random);
      // With Shift -1, a draw of 200000000000004 becomes 200000000000005, which stands for D =
      // 1000000000000025 and the value 100000000000002.5. With Shift 1, a draw of 1234567890123456
      // becomes 1234567890123455 and is multiplied by 5, so the value is 12345678901234550.
      const std::uint64_t Odd = Shift < 0 ? Drawn | 1 : (Drawn - Drawn % 10 + 5) * Power5;
      // Scaling by a power of two changes only the exponent, so the value remains an exact half.
      const double Value = std::ldexp(static_cast<double>(Odd), Shift);
      // The neighbours are the closest doubles on either side of the half. They catch code that
      // treats a near tie as a tie.
      for (const double Probe :
           {Value, -Value, std::nextafter(Value, 0.0), std::nextafter(Value, INFINITY)}) {
        CheckRoundTrip(Probe, QStringLiteral("."));
      }
    }
  }
}

// ---------------------------------------------------------------- text to real

struct TReadCase {
  const char16_t* Text;
  const char16_t* Separator;
  // A negative zero is a meaningful expectation here, as the sign of the result is compared too.
  double Expected;
};

void PrintTo(const TReadCase& Case, std::ostream* Out) {
  *Out << "'" << Utf8(Case.Text) << "' with '" << Utf8(Case.Separator) << "' -> " << Case.Expected;
}

using TextToFloatRows = NumberTextTableTest<TReadCase>;

TEST_P(TextToFloatRows, ReadsTheNearestDouble) {
  const TReadCase& Case = GetParam();
  SetDecimalSeparator(QString::fromUtf16(Case.Separator));
  const double Value = TextToFloat(QString::fromUtf16(Case.Text));
  EXPECT_EQ(Value, Case.Expected);
  // Equality alone takes -0.0 and 0.0 for the same number, so the sign bit is compared separately.
  EXPECT_EQ(std::signbit(Value), std::signbit(Case.Expected));
}

// Outer spaces are ignored, digits may be missing on one side of the separator, and a separator
// alone reads as zero. Values too small for a double become a zero of their sign. 3e-324 reads as
// the smallest subnormal, about 4.94e-324, because it is more than half of it.
INSTANTIATE_TEST_SUITE_P(
    Values, TextToFloatRows,
    testing::Values(
        TReadCase{u" 5 ", u".", 5.0}, TReadCase{u"+5", u".", 5.0}, TReadCase{u"5.", u".", 5.0},
        TReadCase{u"-.5", u".", -0.5}, TReadCase{u"1e5", u".", 100000.0},
        TReadCase{u"1E-3", u".", 0.001}, TReadCase{u"-0", u".", -0.0}, TReadCase{u"0", u".", 0.0},
        TReadCase{u".", u".", 0.0}, TReadCase{u"  .  ", u".", 0.0}, TReadCase{u"-.", u".", -0.0},
        TReadCase{u"+.e7", u".", 0.0}, TReadCase{u"007", u".", 7.0},
        TReadCase{u"1e+5", u".", 100000.0}, TReadCase{u"2.5E0", u".", 2.5},
        TReadCase{u"0.333333333333333", u".", 0.333333333333333},
        TReadCase{u"1.7976931348623157e308", u".", DBL_MAX},
        TReadCase{u"4.94065645841247E-324", u".", 5e-324}, TReadCase{u"3e-324", u".", 5e-324},
        TReadCase{u"1e-999", u".", 0.0}, TReadCase{u"-1e-999", u".", -0.0},
        TReadCase{u"0e999999", u".", 0.0}, TReadCase{u"1,5", u",", 1.5},
        TReadCase{u" -,25 ", u",", -0.25}, TReadCase{u",", u",", 0.0},
        TReadCase{u"2,5E-7", u",", 2.5e-7}, TReadCase{u"1\u066B5", kArabicSeparator, 1.5},
        TReadCase{u"\u066B", kArabicSeparator, 0.0},
        TReadCase{u"-3\U000101000625", kAegeanSeparator, -3.0625}));

TEST_F(NumberTextTest, LongDigitStringsRead) {
  const QString Thirds = QStringLiteral("0.") + QString(500, QLatin1Char('3'));
  EXPECT_EQ(TextToFloat(Thirds), 1.0 / 3.0);
  // The one stands at the 400th decimal place, so digits and exponent cancel to exactly 1. Neither
  // 1e-400 nor 1e400 fits a double, so converting the two parts separately would give a wrong
  // result.
  const QString Shifted =
      QStringLiteral("0.") + QString(399, QLatin1Char('0')) + QStringLiteral("1e400");
  EXPECT_EQ(TextToFloat(Shifted), 1.0);
  const QString Scaled =
      QStringLiteral("1") + QString(400, QLatin1Char('0')) + QStringLiteral("e-400");
  EXPECT_EQ(TextToFloat(Scaled), 1.0);
  const QString Padded =
      QString(300, QLatin1Char(' ')) + QStringLiteral("-2.5") + QString(300, QLatin1Char(' '));
  EXPECT_EQ(TextToFloat(Padded), -2.5);
}

// No expected value is needed: the message is built from the text itself.
struct TRejectCase {
  const char16_t* Text;
  const char16_t* Separator;
};

void PrintTo(const TRejectCase& Case, std::ostream* Out) {
  *Out << "'" << Utf8(Case.Text) << "' with '" << Utf8(Case.Separator) << "'";
}

using TextToFloatRejects = NumberTextTableTest<TRejectCase>;

TEST_P(TextToFloatRejects, NamesTheWholeText) {
  const TRejectCase& Case = GetParam();
  SetDecimalSeparator(QString::fromUtf16(Case.Separator));
  const QString Text = QString::fromUtf16(Case.Text);
  try {
    TextToFloat(Text);
    FAIL() << "accepted";
  } catch (const EConvertError& Error) {
    // The text is quoted as given, with its outer spaces, even though spaces are skipped in
    // reading.
    EXPECT_EQ(Error.Message(),
              QLatin1Char('\'') + Text + QStringLiteral("' is not a valid floating point value"));
  }
}

// A sign alone is refused, although a sign with a separator is read as zero. Only the separator in
// force is accepted, so "1.5" fails under a comma. Tabs, no-break spaces and digits of other
// scripts are refused too, as are "inf", "nan" and hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Values, TextToFloatRejects,
    testing::Values(TRejectCase{u"", u"."}, TRejectCase{u"   ", u"."}, TRejectCase{u"-", u"."},
                    TRejectCase{u"+", u"."}, TRejectCase{u" - ", u"."}, TRejectCase{u"1 000", u"."},
                    TRejectCase{u" 1 000 ", u"."}, TRejectCase{u"1,5", u"."},
                    TRejectCase{u"1.5", u","}, TRejectCase{u"1.5", kArabicSeparator},
                    TRejectCase{u"0x10", u"."}, TRejectCase{u"inf", u"."},
                    TRejectCase{u"nan", u"."}, TRejectCase{u"1e", u"."}, TRejectCase{u"1e+", u"."},
                    TRejectCase{u"e5", u"."}, TRejectCase{u"--1", u"."}, TRejectCase{u"+-1", u"."},
                    TRejectCase{u"5x", u"."}, TRejectCase{u"1.5.", u"."},
                    TRejectCase{u"1..5", u"."}, TRejectCase{u"1e5.5", u"."},
                    TRejectCase{u"1e--5", u"."}, TRejectCase{u"\u0661", u"."},
                    TRejectCase{u"\uFF11", u"."}, TRejectCase{u"\t1", u"."},
                    TRejectCase{u"1\u00A0", u"."}, TRejectCase{u"1%1", u"."},
                    // Half of a two-unit separator is not the separator.
                    TRejectCase{u"1\xD800"
                                u"5",
                                kAegeanSeparator}));

// The suite runs with the point set by the fixture, so a case needs nothing but its text.
struct TOverflowCase {
  const char16_t* Text;
};

void PrintTo(const TOverflowCase& Case, std::ostream* Out) {
  *Out << "'" << Utf8(Case.Text) << "'";
}

using TextToFloatOverflow = NumberTextTableTest<TOverflowCase>;

// These texts are well formed and only their value is too large, so the error is the mathematical
// one and not the conversion error of the rejected texts.
TEST_P(TextToFloatOverflow, RaisesFloatingPointOverflow) {
  try {
    TextToFloat(QString::fromUtf16(GetParam().Text));
    FAIL() << "no error";
  } catch (const EMathError& Error) {
    EXPECT_EQ(Error.Message(), QStringLiteral("Floating point overflow"));
  }
}

// 1.7976931348623159e308 lies just beyond the point where rounding still gives DBL_MAX. The last
// case has an exponent that does not fit a 64-bit integer, and it still has to end as an overflow.
INSTANTIATE_TEST_SUITE_P(Values, TextToFloatOverflow,
                         testing::Values(TOverflowCase{u"1e999"}, TOverflowCase{u"-1e999"},
                                         TOverflowCase{u" 1.8e308 "},
                                         TOverflowCase{u"1.7976931348623159e308"},
                                         // The text of DBL_MAX, rounded up past it.
                                         TOverflowCase{u"-1.79769313486232E308"},
                                         TOverflowCase{u"1e99999999999999999999"}));

// The value is too large by its digits alone, with no exponent written.
TEST_F(NumberTextTest, FourHundredDigitsOverflow) {
  try {
    TextToFloat(QStringLiteral("1") + QString(400, QLatin1Char('0')));
    FAIL() << "no error";
  } catch (const EMathError& Error) {
    EXPECT_EQ(Error.Message(), QStringLiteral("Floating point overflow"));
  }
}

// A text beyond the range of doubles overflows or reads as a zero of its sign
// by where its leading digit stands, whatever the sign of the written
// exponent; glibc's strtod tells which.
TEST_F(NumberTextTest, BeyondTheRangeOverflowsOrUnderflowsByTheLeadingDigit) {
  const QString Zeros330(330, QLatin1Char('0'));
  const QString Zeros400(400, QLatin1Char('0'));
  // The first text is 1e-331 times 1e5, so it underflows despite a positive exponent; the third is
  // 1e400 times 1e-50, so it overflows despite a negative one. The pairs near the limit differ by
  // one power of ten: 0.01e311 is 1e309 and overflows, 0.001e311 is 1e308 and fits.
  const QString Texts[] = {
      QStringLiteral("0.") + Zeros330 + QStringLiteral("1e5"),
      QStringLiteral("-0.") + Zeros330 + QStringLiteral("1e+5"),
      QStringLiteral("1") + Zeros400 + QStringLiteral("e-50"),
      QStringLiteral("-") + Zeros400 + QStringLiteral("1e-330"),
      QStringLiteral("0.01e311"),
      QStringLiteral("0.001e311"),
      QStringLiteral("10000e305"),
      QStringLiteral("1000e305"),
      QStringLiteral("1000000e-330"),
      QStringLiteral("-2.4703282292062327e-324"),
      QStringLiteral(".000000001e-316"),
      QStringLiteral("1e-99999999999999999999"),
      QStringLiteral("-1E-99999999999999999999"),
      QStringLiteral("0.1e99999999999999999999"),
  };
  for (const QString& Text : Texts) {
    SCOPED_TRACE(Text.toStdString());
    const double Expected = ReadC(NumberTextAscii(Text));
    // An infinite reference means that an error is wanted. ADD_FAILURE is used in place of FAIL so
    // that the remaining texts are still tried.
    if (std::isinf(Expected)) {
      try {
        TextToFloat(Text);
        ADD_FAILURE() << "no error";
      } catch (const EMathError& Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("Floating point overflow"));
      }
    } else {
      const double Value = TextToFloat(Text);
      EXPECT_EQ(Value, Expected);
      EXPECT_EQ(std::signbit(Value), std::signbit(Expected));
    }
  }
}

// Shortest texts of random doubles and random decimal strings read as glibc
// reads them in the "C" locale, with the separator put in place of '.'.
TEST_F(NumberTextTest, RandomTextsReadAsStrtod) {
  std::mt19937_64 Random(3);
  std::uniform_int_distribution<int> Length(1, 40);
  std::uniform_int_distribution<int> Digit(0, 9);
  // With up to 40 digits in front, these exponents pass both ends of the range of doubles.
  std::uniform_int_distribution<int> ExponentValue(-340, 330);
  for (const char16_t* Separator : {u".", u",", kArabicSeparator}) {
    const QString Sep = QString::fromUtf16(Separator);
    SetDecimalSeparator(Sep);
    for (int I = 0; I < 5000; ++I) {
      std::uint64_t Bits = Random();
      double Value = 0.0;
      std::memcpy(&Value, &Bits, sizeof Value);
      if (std::isfinite(Value)) {
        // Seventeen digits with sign, point and exponent take at most 24 characters, so the
        // conversion cannot run out of room and its error code is not looked at.
        char Text[40];
        const char* End =
            std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::general, 17).ptr;
        // to_chars writes no terminating zero, so the length comes from the returned end. The
        // separator is replaced only after the text is complete.
        const QString Local = QString::fromLatin1(Text, End - Text).replace(QLatin1Char('.'), Sep);
        SCOPED_TRACE(Local.toStdString());
        const double Read = TextToFloat(Local);
        EXPECT_EQ(Read, Value);
        EXPECT_EQ(std::signbit(Read), std::signbit(Value));
      }

      std::string Ascii = Random() % 2 ? "-" : "";
      const int Digits = Length(Random);
      // The point may fall before the first digit, giving ".5". When it equals the number of
      // digits, the loop does not reach it and the text is written without a point.
      const int Point = static_cast<int>(Random() % (Digits + 1));
      for (int D = 0; D < Digits; ++D) {
        Ascii += D == Point ? "." : "";
        Ascii += static_cast<char>('0' + Digit(Random));
      }
      Ascii += "e" + std::to_string(ExponentValue(Random));
      const double Expected = ReadC(Ascii);
      // Overflowing texts are left out here, since TextToFloat raises an error for them.
      // Underflowing ones remain and must read as zero.
      if (std::isfinite(Expected)) {
        SCOPED_TRACE(Ascii);
        EXPECT_EQ(TextToFloat(QString::fromLatin1(Ascii).replace(QLatin1Char('.'), Sep)), Expected);
      }
    }
  }
}

// ---------------------------------------------------------------- integers

TEST_F(NumberTextTest, IntToTextWritesDecimalDigits) {
  // The magnitude of INT_MIN does not fit an int, so writing digits after a plain negation would
  // break on the last case.
  const struct {
    int Value;
    const char* Expected;
  } Cases[] = {{0, "0"}, {7, "7"}, {-7, "-7"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Expected);
    EXPECT_EQ(IntToText(Case.Value), QString::fromLatin1(Case.Expected));
  }
}

TEST_F(NumberTextTest, TextToIntReadsSignedDecimals) {
  // Spaces around the number, a plus sign and leading zeros are accepted. The last text has 30
  // digits and is still 1, so the limit applies to the value and not to the length.
  const struct {
    const char* Text;
    int Expected;
  } Cases[] = {{"42", 42},
               {" 42 ", 42},
               {"+42", 42},
               {"-42", -42},
               {"007", 7},
               {"-0", 0},
               {"2147483647", INT_MAX},
               {"-2147483648", INT_MIN},
               {"000000000000000000000000000001", 1}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(TextToInt(QString::fromLatin1(Case.Text)), Case.Expected);
  }
}

TEST_F(NumberTextTest, TextToIntRejectsNamingTheWholeText) {
  // Both limits are passed by one, with 2147483648 and -2147483649. Unlike TextToFloat, an integer
  // out of range is reported as a conversion error with the text quoted.
  const char16_t* const Cases[] = {
      u"",    u"  ",  u"-",    u"+",   u"2147483648", u"-2147483649", u"99999999999999999999",
      u"1.0", u"1e3", u"0x10", u"$10", u"4 2",        u"--4",         u"\u0661",
      u"\t4"};
  for (const char16_t* Case : Cases) {
    const QString Text = QString::fromUtf16(Case);
    SCOPED_TRACE(Text.toStdString());
    try {
      TextToInt(Text);
      // Lets the loop go on, so one accepted text does not hide the others.
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& Error) {
      EXPECT_EQ(Error.Message(),
                QLatin1Char('\'') + Text + QStringLiteral("' is not a valid integer value"));
    }
  }
}

// ---------------------------------------------------------------- separator

TEST_F(NumberTextTest, SeparatorIsTheFirstCodePoint) {
  // Only the first code point is kept, and a surrogate pair counts as one: cutting it after the
  // first unit would leave half a character. An empty separator falls back to the point.
  const struct {
    const char16_t* Given;
    const char16_t* Kept;
  } Cases[] = {{u",", u","},
               {u",.", u","},
               {kArabicSeparator, kArabicSeparator},
               {u"\U00010100x", kAegeanSeparator},
               {u"", u"."}};
  for (const auto& Case : Cases) {
    // A mark that no case expects is set first, so the result can only come from the next call. It
    // also shows that an empty text gives the point and does not keep the previous separator.
    SetDecimalSeparator(QStringLiteral("#"));
    SetDecimalSeparator(QString::fromUtf16(Case.Given));
    EXPECT_EQ(DecimalSeparator(), QString::fromUtf16(Case.Kept));
  }
}

// The separator comes from the locale the tests run under: the point in the
// usual pass, the comma in the pass under a Russian locale.
TEST_F(NumberTextTest, ReadsTheSeparatorFromTheLocale) {
  const QString Expected = SeparatorOfTheEnvironment();
  // An empty expectation would make the later comparisons meaningless, so the test stops here.
  ASSERT_FALSE(Expected.isEmpty());
  SCOPED_TRACE(LocaleOfTheEnvironment().toStdString());
  EXPECT_EQ(QLocale::system().decimalPoint(), Expected) << "the toolkit reads the environment";
  // The mark is replaced only if the locale is really read; with the point left by the fixture, a
  // call that did nothing would pass in the usual run.
  SetDecimalSeparator(QStringLiteral("#"));
  ReadLocaleDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), Expected);
  // The separator has to reach both directions, so one number is written with it and another is
  // read.
  EXPECT_EQ(FloatToText(-2.5), QStringLiteral("-2") + Expected + QStringLiteral("5"));
  EXPECT_EQ(TextToFloat(QStringLiteral("0") + Expected + QStringLiteral("125")), 0.125);
}

}  // namespace
