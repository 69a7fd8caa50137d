#include "platform/number_text.h"

#include "platform/errors.h"

#include <QLocale>
#include <QStringView>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kTwoPow53 = 1ULL << 53;
// Plain notation for decimal exponents of the leading digit in this range.
constexpr int kPlainLowest = -4;
constexpr int kPlainHighest = 14;

// 5^23 exceeds every 16-digit number, so no higher power can divide one.
constexpr auto kPow5 = [] {
  std::array<std::uint64_t, 23> Powers{};
  std::uint64_t Power = 1;
  for (std::uint64_t& Entry : Powers) {
    Entry = Power;
    Power *= 5;
  }
  return Powers;
}();
constexpr int kPow5Count = static_cast<int>(kPow5.size());

// The separator as one code point in UTF-16, kept apart from QLocale so that
// formatting a tableau does not ask the locale 5,000 times a tick.
struct TSeparator {
  char16_t Units[2];
  int Length;
};

TSeparator SeparatorOf(const QString& Text) {
  if (Text.isEmpty()) {
    return {{u'.', 0}, 1};
  }
  if (Text.size() >= 2 && Text.at(0).isHighSurrogate() && Text.at(1).isLowSurrogate()) {
    return {{Text.at(0).unicode(), Text.at(1).unicode()}, 2};
  }
  return {{Text.at(0).unicode(), 0}, 1};
}

TSeparator& CurrentSeparator() {
  static TSeparator Separator = SeparatorOf(QLocale::system().decimalPoint());
  return Separator;
}

// Digits keep a separator of one unit with 0 after it.
char16_t KeptSecondUnit(const TSeparator& Separator) {
  return Separator.Length == 2 ? Separator.Units[1] : u'\0';
}

bool IsDigit(char16_t C) {
  return C >= u'0' && C <= u'9';
}

// Whether Magnitude is exactly Decimal * 10^Shift. Decimal is odd, so the
// product is a double only when its odd part Decimal * 5^Shift (or
// Decimal / 5^-Shift) has at most 53 bits; then the comparison is exact.
bool IsExactly(std::uint64_t Decimal, int Shift, double Magnitude) {
  if (Shift >= 0) {
    if (Shift >= kPow5Count || Decimal > kTwoPow53 / kPow5[Shift]) {
      return false;
    }
    return std::ldexp(static_cast<double>(Decimal * kPow5[Shift]), Shift) == Magnitude;
  }
  if (-Shift >= kPow5Count || Decimal % kPow5[-Shift] != 0) {
    return false;
  }
  const std::uint64_t Odd = Decimal / kPow5[-Shift];
  return Odd <= kTwoPow53 && std::ldexp(static_cast<double>(Odd), Shift) == Magnitude;
}

char16_t* WriteDigits(char16_t* Out, const char16_t* Digits, int Count) {
  for (int I = 0; I < Count; ++I) {
    *Out++ = Digits[I];
  }
  return Out;
}

char16_t* WriteSeparator(char16_t* Out, const TSeparator& Separator) {
  return WriteDigits(Out, Separator.Units, Separator.Length);
}

[[noreturn]] void RaiseNotFloat(const QString& Text) {
  throw EConvertError(QLatin1Char('\'') + Text +
                      QLatin1String("' is not a valid floating point value"));
}

// The decimal exponent of the leading nonzero digit of an ASCII number text
// ("-ddd.ddde-xx") that has one. A written exponent far beyond any double's
// stops growing, so no text overflows the sum.
std::int64_t LeadingExponent(const char* Begin, const char* End) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  const char* P = Begin + (*Begin == '-' ? 1 : 0);
  std::int64_t IntegerDigits = 0;
  std::int64_t LeadingZeros = 0;
  bool Leading = true;
  bool Fraction = false;
  for (; P < End && *P != 'e'; ++P) {
    if (*P == '.') {
      Fraction = true;
      continue;
    }
    IntegerDigits += Fraction ? 0 : 1;
    Leading = Leading && *P == '0';
    LeadingZeros += Leading ? 1 : 0;
  }
  std::int64_t Written = 0;
  bool Negative = false;
  if (P < End) {
    ++P;
    if (*P == '+' || *P == '-') {
      Negative = *P++ == '-';
    }
    for (; P < End && Written < kFar; ++P) {
      Written = Written * 10 + (*P - '0');
    }
  }
  return IntegerDigits - 1 - LeadingZeros + (Negative ? -Written : Written);
}

// Reads an ASCII number with '.' as separator. from_chars reports a range
// error, and leaves Value alone, only when the nearest double would be
// infinite or zero; the position of the leading digit tells which.
double ReadAscii(const char* Begin, const char* End) {
  double Value = 0.0;
  if (std::from_chars(Begin, End, Value).ec != std::errc::result_out_of_range) {
    return Value;
  }
  if (LeadingExponent(Begin, End) > 0) {
    RaiseOverflow();
  }
  return *Begin == '-' ? -0.0 : 0.0;
}

// Narrows [Begin, End) to the text without its spaces at either end.
void SkipSpaces(const QChar*& Begin, const QChar*& End) {
  while (Begin < End && Begin->unicode() == u' ') {
    ++Begin;
  }
  while (End > Begin && End[-1].unicode() == u' ') {
    --End;
  }
}

}  // namespace

static_assert(sizeof(TDecimalDigits) == 16 &&
              std::has_unique_object_representations_v<TDecimalDigits>);

TDecimalDigits DecimalDigits(bool Negative, std::uint64_t Mantissa, int Exponent) {
  const TSeparator& Separator = CurrentSeparator();
  TDecimalDigits Digits;
  Digits.Mantissa = Mantissa;
  Digits.Exponent = static_cast<std::int16_t>(Exponent);
  Digits.Separator[0] = Separator.Units[0];
  Digits.Separator[1] = KeptSecondUnit(Separator);
  Digits.Negative = Negative;
  return Digits;
}

QString FormatDecimal(bool Negative, std::uint64_t Mantissa, int Exponent) {
  return DigitsText(DecimalDigits(Negative, Mantissa, Exponent));
}

QString DigitsText(const TDecimalDigits& Kept) {
  std::uint64_t Mantissa = Kept.Mantissa;
  const int Exponent = Kept.Exponent;
  if (Mantissa == 0) {
    return QStringLiteral("0");
  }
  char16_t Digits[kSignificantDigits];
  int DigitCount = kSignificantDigits;
  while (Mantissa % 10 == 0) {
    Mantissa /= 10;
    --DigitCount;
  }
  for (int I = DigitCount - 1; I >= 0; --I) {
    Digits[I] = static_cast<char16_t>(u'0' + Mantissa % 10);
    Mantissa /= 10;
  }

  const TSeparator Separator{{Kept.Separator[0], Kept.Separator[1]},
                             Kept.Separator[1] == u'\0' ? 1 : 2};
  char16_t Text[32];
  char16_t* Out = Text;
  if (Kept.Negative) {
    *Out++ = u'-';
  }
  if (Exponent >= 0 && Exponent <= kPlainHighest) {
    const int IntegerDigits = Exponent + 1;
    if (DigitCount <= IntegerDigits) {
      Out = WriteDigits(Out, Digits, DigitCount);
      for (int I = DigitCount; I < IntegerDigits; ++I) {
        *Out++ = u'0';
      }
    } else {
      Out = WriteDigits(Out, Digits, IntegerDigits);
      Out = WriteSeparator(Out, Separator);
      Out = WriteDigits(Out, Digits + IntegerDigits, DigitCount - IntegerDigits);
    }
  } else if (Exponent < 0 && Exponent >= kPlainLowest) {
    *Out++ = u'0';
    Out = WriteSeparator(Out, Separator);
    for (int I = Exponent + 1; I < 0; ++I) {
      *Out++ = u'0';
    }
    Out = WriteDigits(Out, Digits, DigitCount);
  } else {
    *Out++ = Digits[0];
    if (DigitCount > 1) {
      Out = WriteSeparator(Out, Separator);
      Out = WriteDigits(Out, Digits + 1, DigitCount - 1);
    }
    *Out++ = u'E';
    if (Exponent < 0) {
      *Out++ = u'-';
    }
    char ExponentText[8];
    const char* const ExponentEnd =
        std::to_chars(ExponentText, ExponentText + sizeof ExponentText, std::abs(Exponent)).ptr;
    for (const char* P = ExponentText; P < ExponentEnd; ++P) {
      *Out++ = static_cast<char16_t>(*P);
    }
  }
  return QStringView(Text, Out - Text).toString();
}

QString FloatToText(double Value) {
  CheckFinite(Value);
  if (Value == 0.0) {
    return QStringLiteral("0");
  }
  const double Magnitude = std::fabs(Value);

  // to_chars rounds correctly, half to even: "d.dddddddddddddde-xx".
  char Scientific[32];
  const char* const ScientificEnd =
      std::to_chars(Scientific, Scientific + sizeof Scientific, Magnitude,
                    std::chars_format::scientific, kSignificantDigits - 1)
          .ptr;
  std::uint64_t Mantissa = static_cast<std::uint64_t>(Scientific[0] - '0');
  for (int I = 2; I <= kSignificantDigits; ++I) {
    Mantissa = Mantissa * 10 + static_cast<std::uint64_t>(Scientific[I] - '0');
  }
  int Exponent = 0;
  for (const char* P = Scientific + kSignificantDigits + 3; P < ScientificEnd; ++P) {
    Exponent = Exponent * 10 + (*P - '0');
  }
  if (Scientific[kSignificantDigits + 2] == '-') {
    Exponent = -Exponent;
  }

  // Half to even differs from half away from zero only on an exact tie that
  // was rounded down to an even last digit; raising that digit cannot carry.
  if (Mantissa % 2 == 0 && IsExactly(Mantissa * 10 + 5, Exponent - kSignificantDigits, Magnitude)) {
    ++Mantissa;
  }
  return FormatDecimal(Value < 0.0, Mantissa, Exponent);
}

namespace {

// The number text copied into ASCII with '.' as separator; every character of
// the text becomes at most one, so the copy fits its length. Out must hold
// the text's length. Returns the end of the copy and whether the mantissa has
// digits (a lone separator has none).
char* CopyNumberText(const QString& Text, char* Out, bool& HasDigits) {
  const QChar* Begin = Text.constData();
  const QChar* End = Begin + Text.size();
  SkipSpaces(Begin, End);
  const QChar* P = Begin;
  const auto CopyDigits = [&]() {
    const QChar* const First = P;
    while (P < End && IsDigit(P->unicode())) {
      *Out++ = static_cast<char>(P->unicode());
      ++P;
    }
    return P - First;
  };

  if (P < End && (P->unicode() == u'+' || P->unicode() == u'-')) {
    if (P->unicode() == u'-') {
      *Out++ = '-';
    }
    ++P;
  }
  std::ptrdiff_t MantissaDigits = CopyDigits();
  bool HasSeparator = false;
  const TSeparator& Separator = CurrentSeparator();
  if (End - P >= Separator.Length && P[0].unicode() == Separator.Units[0] &&
      (Separator.Length == 1 || P[1].unicode() == Separator.Units[1])) {
    HasSeparator = true;
    P += Separator.Length;
    *Out++ = '.';
    MantissaDigits += CopyDigits();
  }
  if (MantissaDigits == 0 && !HasSeparator) {
    RaiseNotFloat(Text);
  }
  if (P < End && (P->unicode() == u'E' || P->unicode() == u'e')) {
    *Out++ = 'e';
    ++P;
    if (P < End && (P->unicode() == u'+' || P->unicode() == u'-')) {
      *Out++ = static_cast<char>(P->unicode());
      ++P;
    }
    if (CopyDigits() == 0) {
      RaiseNotFloat(Text);
    }
  }
  if (P != End) {
    RaiseNotFloat(Text);
  }
  HasDigits = MantissaDigits > 0;
  return Out;
}

}  // namespace

double TextToFloat(const QString& Text) {
  char Short[64];
  std::string Long;
  char* Ascii = Short;
  if (Text.size() > static_cast<qsizetype>(sizeof Short)) {
    Long.resize(static_cast<std::size_t>(Text.size()));
    Ascii = Long.data();
  }
  bool HasDigits = false;
  char* const End = CopyNumberText(Text, Ascii, HasDigits);
  if (!HasDigits) {
    return Ascii[0] == '-' ? -0.0 : 0.0;
  }
  return ReadAscii(Ascii, End);
}

std::string NumberTextAscii(const QString& Text) {
  std::string Ascii(static_cast<std::size_t>(Text.size()), '\0');
  bool HasDigits = false;
  Ascii.resize(
      static_cast<std::size_t>(CopyNumberText(Text, Ascii.data(), HasDigits) - Ascii.data()));
  return Ascii;
}

QString IntToText(int Value) {
  return QString::number(Value);
}

int TextToInt(const QString& Text) {
  const QChar* Begin = Text.constData();
  const QChar* End = Begin + Text.size();
  SkipSpaces(Begin, End);
  bool Negative = false;
  if (Begin < End && (Begin->unicode() == u'+' || Begin->unicode() == u'-')) {
    Negative = Begin->unicode() == u'-';
    ++Begin;
  }
  // The magnitude may reach 2^31 for a negative value; stopping there also
  // keeps a long run of digits from overflowing the sum.
  const std::int64_t Limit = Negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t Magnitude = 0;
  bool Valid = Begin < End;
  for (const QChar* P = Begin; Valid && P < End; ++P) {
    if (IsDigit(P->unicode())) {
      Magnitude = Magnitude * 10 + (P->unicode() - u'0');
      Valid = Magnitude <= Limit;
    } else {
      Valid = false;
    }
  }
  if (!Valid) {
    throw EConvertError(QLatin1Char('\'') + Text + QLatin1String("' is not a valid integer value"));
  }
  return static_cast<int>(Negative ? -Magnitude : Magnitude);
}

QString DecimalSeparator() {
  const TSeparator& Separator = CurrentSeparator();
  return QStringView(Separator.Units, Separator.Length).toString();
}

void SetDecimalSeparator(const QString& Separator) {
  CurrentSeparator() = SeparatorOf(Separator);
}

void ReadLocaleDecimalSeparator() {
  SetDecimalSeparator(QLocale::system().decimalPoint());
}
