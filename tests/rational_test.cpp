/*
 * Checks exact rationals on their way from text to value, to the nearest double, and back to text.
 * Expected results come from literals or from a second, slower computation: IsNearest compares a
 * double with its neighbours in exact arithmetic, and Reference15 rounds to 15 digits by plain
 * division, with DigitsOf putting the shown text into the same form. The random tests use fixed
 * seeds, so a failing round comes up again on the next run. Rationals built from separate terms
 * are canonicalized before GMP compares or calculates with them, unless the terms are already
 * lowest.
 */
#include "method/rational.h"
#include "files/c_number_locale.h"
#include "method/rational_text.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "support/decimal_view.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Several tests read or expect a decimal point although others switch the separator to a comma, so
// each test must start with the point set again.
class RationalTest : public DecimalViewTest {};

// GMP reads the text as an integer or a fraction and does not reduce it. A text used in an
// equality must therefore be in lowest terms: "-2/3" works, "-4/6" would compare unequal to it.
TRational Q(const char* Text) {
  return TRational(Text);
}

struct TReadCase {
  const char* Text;
  const char* Exact;  // as GMP writes it
};

TEST_F(RationalTest, TextsReadAsTheirExactValues) {
  // Both sides of a slash may be decimals, with blanks around them: 1.5 / -0.25 gives -6. The long
  // row of threes must keep all its digits, which a detour through a double would lose.
  const TReadCase Cases[] = {
      {"0.1", "1/10"},
      {"1E-5", "1/100000"},
      {"2/3", "2/3"},
      {"-4/6", "-2/3"},
      {" 1.5 / -0.25 ", "-6"},
      {"-0", "0"},
      {".", "0"},
      {"-.", "0"},
      {"000120", "120"},
      {"1.25e2", "125"},
      {"+7", "7"},
      {"0.333333333333333333333", "333333333333333333333/1000000000000000000000"},
      {"1e-401", "0"},
  };
  for (const TReadCase& Case : Cases) {
    EXPECT_EQ(TextToRational(QString::fromUtf8(Case.Text)), Q(Case.Exact)) << Case.Text;
  }
  // 1E-400 is the smallest power of ten still read exactly; the table's 1e-401 already gives 0.
  // The expected fraction 1/10^400 is in lowest terms as built.
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, 400);
  EXPECT_EQ(TextToRational(QStringLiteral("1E-400")), TRational(mpz_class(1), Power));
}

// Below 1E-400 a number reads as 0; only a text whose digits are not all
// zeros is said to read as 0 although it is none.
TEST_F(RationalTest, ANumberReadsAsZeroOnlyBelowTheSmallestItTakes) {
  // The size of the number counts, not the written exponent: 0.5e-400 is 5E-401 and so reads as 0.
  // A tiny numerator counts too, while a tiny divisor and texts that are no number give false.
  const struct {
    const char* Text;
    bool ReadsAsZeroButIsNot;
  } Cases[] = {
      {"1e-99999", true},    {"-1E-401", true}, {"0.5e-400", true}, {"1e-99999/3", true},
      {"1e-400", false},     {"0", false},      {"0e-999", false},  {"0.000", false},
      {"3/1e-99999", false}, {"abc", false},    {"", false},        {"1e-5", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(ReadsAsZeroButIsNot(QString::fromUtf8(Case.Text)), Case.ReadsAsZeroButIsNot);
  }
}

TEST_F(RationalTest, TheLocaleSeparatorIsTheOneRead) {
  SetDecimalSeparator(QStringLiteral(","));
  EXPECT_EQ(TextToRational(QStringLiteral("2,5")), Q("5/2"));
  EXPECT_EQ(TextToRational(QStringLiteral("1,5/0,5")), Q("3"));
  // With the comma set, a point is refused; it is not taken as a second separator.
  EXPECT_THROW(TextToRational(QStringLiteral("2.5")), EConvertError);
}

TEST_F(RationalTest, BadTextsNameTheWholeText) {
  // A zero divisor, written 0 or 0.0, is reported as bad text and not as a division error. The
  // message quotes the text on both sides of the slash even if one side alone is wrong.
  for (const char* Text :
       {"", "-", "1/", "/2", "1/0", "1/0.0", "1//2", "1/2/3", "a/2", "1e", "x"}) {
    try {
      TextToRational(QString::fromUtf8(Text));
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EConvertError& Error) {
      EXPECT_EQ(Error.Message(), QLatin1Char('\'') + QString::fromUtf8(Text) +
                                     QLatin1String("' is not a valid floating point value"));
    }
  }
}

TEST_F(RationalTest, ValuesBeyondTheDoubleRangeOverflow) {
  // The quotient is what must fit: 1/1E-309 overflows because it equals 1E309. The last exponent
  // is too large even for a 64-bit integer and must still end as an overflow, not as bad text.
  for (const char* Text : {"1E309", "-2E308", "1E400/3", "1/1E-309", "1e99999999999999999999"}) {
    try {
      TextToRational(QString::fromUtf8(Text));
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), QStringLiteral("Floating point overflow")) << Text;
    }
  }
  // These 17 digits lie slightly below DBL_MAX but nearer to it than to the double beneath, so
  // they must not overflow.
  EXPECT_EQ(NearestDouble(TextToRational(QStringLiteral("1.7976931348623157E308"))), DBL_MAX);
}

// Whether D is a nearest double of X: no neighbour of D is closer, and of two
// equally near the even one was taken. Exact: a finite double is a rational.
testing::AssertionResult IsNearest(const TRational& X, double D) {
  // D must be finite, since an infinity has no rational value.
  const TRational Distance = abs(X - TRational(D));
  for (double Neighbour : {std::nextafter(D, INFINITY), std::nextafter(D, -INFINITY)}) {
    // Beyond DBL_MAX the neighbour is infinite and cannot become a rational, so only the inner
    // neighbour is compared there.
    if (std::isinf(Neighbour)) {
      continue;
    }
    const TRational Other = abs(X - TRational(Neighbour));
    if (Other < Distance) {
      return testing::AssertionFailure() << D << " is farther from the value than " << Neighbour;
    }
    // The lowest bit of the pattern is the lowest bit of the significand, so a 1 there means the
    // double is odd. The bits are copied with memcpy because reading a double through an integer
    // pointer is undefined.
    const double Magnitude = std::fabs(D);
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Magnitude, sizeof Bits);
    if (Other == Distance && (Bits & 1) != 0) {
      return testing::AssertionFailure() << "a tie went to the odd " << D;
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(RationalTest, NearestDoubleIsTheNearestOneOnRandomValues) {
  std::mt19937_64 Random(20261222);
  std::uniform_int_distribution<int> Digits(1, 60);
  std::uniform_int_distribution<int> Digit(0, 9);
  std::uniform_int_distribution<int> Shift(-340, 320);
  for (int Round = 0; Round < 20000; ++Round) {
    std::string Numerator, Denominator;
    for (int I = Digits(Random); I > 0; --I) {
      Numerator += static_cast<char>('0' + Digit(Random));
    }
    for (int I = Digits(Random) / 3 + 1; I > 0; --I) {
      // Digits 1 to 9 only, so the denominator can't be zero. It has 1 to 21 digits, against 1 to
      // 60 in the numerator.
      Denominator += static_cast<char>('1' + Digit(Random) % 9);
    }
    TRational X(mpz_class(Numerator, 10), mpz_class(Denominator, 10));
    X.canonicalize();
    const int S = Shift(Random);
    mpz_class Power;
    // The scale is 2 to the power 3·S, from 2^-1020 to 2^960. With 60 digits on top, about 2^199,
    // the values run past the largest double; at the other end they reach the subnormals and zero.
    mpz_ui_pow_ui(Power.get_mpz_t(), 2, static_cast<unsigned long>(std::abs(S) * 3));
    // The product and the quotient are different GMP expression types, so both are turned into
    // TRational to give the conditional one type.
    X = S >= 0 ? TRational(X * Power) : TRational(X / Power);
    if (Round % 2 == 1) {
      X = -X;
    }
    double D = 0.0;
    try {
      D = NearestDouble(X);
    } catch (const EMathError&) {
      // An overflow is accepted only for a magnitude of at least DBL_MAX. The round ends here
      // because D was never set.
      EXPECT_GE(abs(X), TRational(DBL_MAX)) << X.get_str();
      continue;
    }
    EXPECT_TRUE(IsNearest(X, D)) << X.get_str();
  }
}

TEST_F(RationalTest, NearestDoubleOnTiesSubnormalsAndTheTop) {
  // 1 + 2^-53 lies halfway between 1 and the next double: the even one, 1, wins.
  mpz_class Two53;
  mpz_ui_pow_ui(Two53.get_mpz_t(), 2, 53);
  EXPECT_EQ(NearestDouble(TRational(Two53 + 1, Two53)), 1.0);
  // 1 + 3·2^-53 lies halfway between 1 + 2^-52, which is odd, and 1 + 2^-51, which is even, so
  // this tie goes up where the one before went down.
  EXPECT_EQ(NearestDouble(TRational(Two53 + 3, Two53)), 1.0 + 4 * DBL_EPSILON / 2);
  EXPECT_EQ(NearestDouble(TRational(1, 3)), 1.0 / 3.0);
  EXPECT_EQ(NearestDouble(TRational(-2, 3)), -2.0 / 3.0);
  // The smallest subnormal is about 4.94E-324 and half of it about 2.47E-324: 2E-324 falls to 0
  // and 3E-324 rises to the subnormal.
  EXPECT_EQ(NearestDouble(TextToRational(QStringLiteral("4.9E-324"))), 4.9E-324);
  EXPECT_EQ(NearestDouble(TextToRational(QStringLiteral("2E-324"))), 0.0);
  EXPECT_EQ(NearestDouble(TextToRational(QStringLiteral("3E-324"))), 4.9E-324);
  EXPECT_EQ(NearestDouble(TextToRational(QStringLiteral("1E-310"))), 1E-310);
  mpz_class Two1024;
  mpz_ui_pow_ui(Two1024.get_mpz_t(), 2, 1024);
  // 2^1024 is the first power of two beyond the doubles; it must throw and not come back as
  // infinity.
  EXPECT_THROW(NearestDouble(TRational(Two1024)), EMathError);
  EXPECT_EQ(NearestDouble(mpz_class(6), mpz_class(4)), 1.5) << "terms need not be lowest";
}

// The 15-digit text of an exact value by plain rational arithmetic: the
// reference the fast path of DecimalText must agree with.
std::string Reference15(const TRational& Value) {
  TRational Magnitude = abs(Value);
  int Exponent = 0;
  while (Magnitude >= 10) {
    Magnitude /= 10;
    ++Exponent;
  }
  // Zero would never leave this loop, so callers must keep it out. Afterwards the magnitude is at
  // least 1 and below 10.
  while (Magnitude < 1) {
    Magnitude *= 10;
    --Exponent;
  }
  mpz_class Scale;
  mpz_ui_pow_ui(Scale.get_mpz_t(), 10, 14);
  // Scaling by 10^14 leaves 15 digits before the point; adding a half and cutting off rounds
  // midpoints away from zero.
  const TRational Scaled = Magnitude * Scale + TRational(1, 2);
  mpz_class Mantissa = Scaled.get_num() / Scaled.get_den();
  // Rounding can carry into a 16th digit: 999.9999999999995 has magnitude 9.999999999999995 and
  // exponent 2, gives 10^15, and becomes 10^14 with exponent 3, that is 1000.
  if (Mantissa == Scale * 10) {
    Mantissa = Scale;
    ++Exponent;
  }
  return Mantissa.get_str() + "e" + std::to_string(Exponent);
}

// The text's digits and exponent in the same form as Reference15.
std::string DigitsOf(const QString& Text) {
  // The sign is dropped as in Reference15, and the caller checks it separately. Going through a
  // double is harmless, because 15 digits survive the trip there and back.
  const double Value = std::fabs(TextToFloat(Text));
  char Buffer[40];
  {
    // The loop below drops only a point, so snprintf must not write a comma here.
    const TCNumberLocale Numbers;
    std::snprintf(Buffer, sizeof Buffer, "%.14e", Value);
  }
  std::string Digits;
  const char* P = Buffer;
  for (; *P != 'e'; ++P) {
    if (*P != '.') {
      Digits += *P;
    }
  }
  // atoi removes the padding of the exponent, so "e-01" becomes "e-1" as std::to_string writes it.
  return Digits + "e" + std::to_string(std::atoi(P + 1));
}

TEST_F(RationalTest, DecimalTextIsThe15DigitRoundingOfTheExactValue) {
  std::mt19937_64 Random(7);
  std::uniform_int_distribution<int> Digit(0, 9);
  std::uniform_int_distribution<int> Places(0, 30);
  std::uniform_int_distribution<int> Length(1, 25);
  int Exact = 0;
  for (int Round = 0; Round < 30000; ++Round) {
    TRational X;
    if (Round % 3 == 0) {
      // Values on and next to a midpoint of the 15th digit, where the nearest
      // double alone would round the wrong way.
      std::string Digits = "1";
      for (int I = 0; I < 14; ++I) {
        Digits += static_cast<char>('0' + Digit(Random));
      }
      // Rounds 0, 3 and 6 of each nine land just below, on and just above the midpoint. With the
      // digits 1 and fourteen zeros, the scaled value is 1000000000000004999, ...5000 or ...5001;
      // the first rounds down, the other two up.
      const int Below = Round % 9 == 0 ? -1 : Round % 9 == 3 ? 0 : 1;
      mpz_class Scaled = mpz_class(Digits + "5", 10) * 1000 + Below;
      mpz_class Power;
      mpz_ui_pow_ui(Power.get_mpz_t(), 10, static_cast<unsigned long>(Places(Random) + 4));
      X = TRational(Scaled, Power);
    } else {
      // The leading 1 keeps the denominator from being zero; the numerator may still be all zeros.
      std::string Numerator, Denominator = "1";
      for (int I = Length(Random); I > 0; --I) {
        Numerator += static_cast<char>('0' + Digit(Random));
      }
      for (int I = Length(Random) / 2; I > 0; --I) {
        Denominator += static_cast<char>('0' + Digit(Random));
      }
      X = TRational(mpz_class(Numerator, 10), mpz_class(Denominator, 10));
    }
    X.canonicalize();
    if (Round % 2 == 1) {
      X = -X;
    }
    const QString Text = DecimalText(X);
    // Zero has no leading digit to scale to, and Reference15 would not return for it.
    if (X == 0) {
      EXPECT_EQ(Text, QStringLiteral("0"));
      continue;
    }
    ++Exact;
    EXPECT_EQ(DigitsOf(Text), Reference15(X)) << X.get_str() << " shown as " << Text.toStdString();
    EXPECT_EQ(Text.startsWith(QLatin1Char('-')), X < 0);
    const double Nearest = NearestDouble(X);
    // Passing in the nearest double must not change the text.
    EXPECT_EQ(Text, DecimalText(X, Nearest));
    // The same value in other terms, as the tableau keeps its values.
    const mpz_class Factor = 1 + Round % 1000;
    EXPECT_EQ(Text, DecimalText(TQuotient{X.get_num() * Factor, X.get_den() * Factor}, Nearest));
    // The double alone gives this text, or leaves it to the exact value.
    const QString FromDouble = NearestDecimalText(Nearest);
    EXPECT_TRUE(FromDouble.isEmpty() || FromDouble == Text) << X.get_str();
    const TDecimalDigits Shown = ShownDigits(Nearest, [&] {
      return TQuotient{X.get_num(), X.get_den()};
    });
    EXPECT_EQ(DigitsText(Shown), Text);
  }
  // Guards against a loop that skips too much: zeros come only from the random numerators, roughly
  // 90 in 30000 rounds.
  EXPECT_GT(Exact, 29000);
}

// A double is an exact value of its own, so FloatToText, which rounds it by
// another road, says what the double alone must give; and for most values of
// a tableau the double alone decides, with no exact arithmetic.
TEST_F(RationalTest, NearestDecimalTextOfADoubleIsItsFloatToText) {
  std::mt19937_64 Random(11);
  std::uniform_real_distribution<double> Unit(1.0, 10.0);
  std::uniform_int_distribution<int> Decade(-12, 18);
  std::uniform_int_distribution<std::uint64_t> Digits(100000000000000ULL, 999999999999999ULL);
  int Decided = 0;
  int Rounds = 0;
  for (int Round = 0; Round < 40000; ++Round, ++Rounds) {
    double X = 0.0;
    switch (Round % 4) {
      case 0:  // anywhere across the decades
        X = Unit(Random) * std::pow(10.0, Decade(Random));
        break;
      case 1:  // next to a midpoint of the 15th digit
        X = (static_cast<double>(Digits(Random)) + 0.5) * std::pow(10.0, Decade(Random) - 14);
        // Scaling by a power of ten is inexact, so one step down or up is taken to fall close to
        // the midpoint on either side.
        X = std::nextafter(X, Round % 8 == 1 ? 0.0 : 1e300);
        break;
      case 2:  // on a midpoint that a double holds exactly
        // Fifteen digits and a half need at most 51 bits, so the sum is exact and a true tie.
        X = static_cast<double>(Digits(Random)) + 0.5;
        break;
      default:  // next to a power of ten
        // Just below a power of ten the digits carry: 9.999999999999998 shows as 10 at 15 digits.
        X = std::nextafter(std::pow(10.0, Decade(Random)), Round % 8 == 3 ? 0.0 : 1e300);
        break;
    }
    // Signs go by threes and kinds by fours, so each kind occurs with both signs.
    if (Round % 3 == 0) {
      X = -X;
    }
    const QString Text = NearestDecimalText(X);
    // An empty text means the double alone can't decide; with the exact value given as well, the
    // comparison further down must hold in every round.
    if (!Text.isEmpty()) {
      ++Decided;
      EXPECT_EQ(Text, FloatToText(X)) << std::hexfloat << X;
    }
    EXPECT_EQ(DecimalText(TRational(X), X), FloatToText(X)) << std::hexfloat << X;
  }
  // Exact values slightly below and above this midpoint share this nearest double but round to
  // different texts.
  EXPECT_TRUE(NearestDecimalText(100000000000000.5).isEmpty()) << "a tie needs the exact value";
  EXPECT_GT(Decided, Rounds / 2);
}

TEST_F(RationalTest, DecimalTextOfValuesBelowTheSmallestDouble) {
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10, 600);
  // The exponents lie far outside a double's range, so the digits must come from the exact terms.
  // In the last two pairs fifteen nines are followed by 51, which carries up to 1E-600, or by 49,
  // which stays at 9.99999999999999E-601.
  const std::pair<TRational, const char*> Cases[] = {
      {TRational(mpz_class(1), Power), "1E-600"},
      {TRational(mpz_class(-2), 3 * Power), "-6.66666666666667E-601"},
      {TRational(mpz_class("99999999999999951"), mpz_class("100000000000000000") * Power),
       "1E-600"},
      {TRational(mpz_class("99999999999999949"), mpz_class("100000000000000000") * Power),
       "9.99999999999999E-601"},
  };
  for (const auto& [Value, Shown] : Cases) {
    TRational X = Value;
    X.canonicalize();
    ASSERT_EQ(NearestDouble(X), 0.0);
    EXPECT_EQ(DecimalText(X), QString::fromLatin1(Shown));
    // A nearest double of 0.0 may stand for a value that is not zero, so it must not be shown as 0
    // on its own.
    EXPECT_TRUE(NearestDecimalText(0.0).isEmpty());
  }
}

TEST_F(RationalTest, DecimalTextKeepsTheNumberTextLayout) {
  const std::pair<const char*, const char*> Cases[] = {
      {"1/3", "0.333333333333333"},
      {"2/3", "0.666666666666667"},
      {"-5/3", "-1.66666666666667"},
      {"1/20000", "5E-5"},
      {"10000000000000000000", "1E19"},
      {"14/5", "2.8"},
      {"9999999999999995/10000000000000", "1000"},
      {"0", "0"},
  };
  for (const auto& [Exact, Shown] : Cases) {
    EXPECT_EQ(DecimalText(Q(Exact)), QString::fromLatin1(Shown)) << Exact;
  }
  SetDecimalSeparator(QStringLiteral(","));
  EXPECT_EQ(DecimalText(Q("8/5")), QStringLiteral("1,6"));
}

TEST_F(RationalTest, FractionTextIsInLowestTermsWithTheMinusInFront) {
  EXPECT_EQ(FractionText(TextToRational(QStringLiteral("-10/6"))), QStringLiteral("-5/3"));
  EXPECT_EQ(FractionText(TextToRational(QStringLiteral("1.6"))), QStringLiteral("8/5"));
  EXPECT_EQ(FractionText(TextToRational(QStringLiteral("14/2"))), QStringLiteral("7"));
  EXPECT_EQ(FractionText(TRational(0)), QStringLiteral("0"));
}

TEST_F(RationalTest, ShownTextFollowsTheView) {
  const TRational X = Q("-5/3");
  EXPECT_EQ(ShownText(X, TNumberView::Decimals), QStringLiteral("-1.66666666666667"));
  EXPECT_EQ(ShownText(X, TNumberView::Fractions), QStringLiteral("-5/3"));
}

TEST_F(RationalTest, EntryTextReadsBackAsTheSameValue) {
  // An entry keeps all digits, not just 15, so that it reads back unchanged. Denominators made of
  // twos and fives end as decimals, while 1/3 and -2/7 never end and stay fractions.
  const std::pair<const char*, const char*> Cases[] = {
      {"-3", "-3"},
      {"1/2", "0.5"},
      {"-1234567890123456789/10000000000", "-123456789.0123456789"},
      {"1/3", "1/3"},
      {"-2/7", "-2/7"},
      {"1234567890123456789", "1.234567890123456789E18"},
      {"1/1000000000000000000000", "1E-21"},
      {"123456789012345678901/100000", "1.23456789012345678901E15"},
  };
  for (const auto& [Exact, Written] : Cases) {
    const QString Text = EntryText(Q(Exact), TNumberView::Decimals);
    EXPECT_EQ(Text, QString::fromLatin1(Written)) << Exact;
    EXPECT_EQ(TextToRational(Text), Q(Exact)) << Exact;
  }
  // Next to the largest double the 15-digit text reads as an overflow; the
  // value's own digits do not.
  const TRational Largest = TextToRational(QStringLiteral("1.7976931348623157E308"));
  // Rounded to 15 digits this would be 1.79769313486232E308, which is above DBL_MAX.
  EXPECT_EQ(EntryText(-Largest, TNumberView::Decimals), QStringLiteral("-1.7976931348623157E308"));
  EXPECT_EQ(EntryText(Q("1/2"), TNumberView::Fractions), QStringLiteral("1/2"));
  SetDecimalSeparator(QStringLiteral(","));
  EXPECT_EQ(EntryText(Q("-1234567890123456789/10000000000"), TNumberView::Decimals),
            QStringLiteral("-123456789,0123456789"));
}

}  // namespace
