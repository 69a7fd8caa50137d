// Reads arbitrary texts as numbers. The first byte picks the separator and
// whether the rest is UTF-8 or raw UTF-16 (lone surrogates included).
// An accepted text must match the grammar, checked here on a copy of its own,
// and read as glibc's strtod reads it in the "C" locale; a rejected one must
// name the whole text, or be an overflow of a text that matches.

#include "platform/errors.h"
#include "platform/number_text.h"

#include <locale.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char16_t* const kSeparators[] = {u".", u",", u"\u066B", u"\U00010100"};

void Require(bool Condition, const char* What, const QString& Text) {
  if (!Condition) {
    std::fprintf(stderr, "%s for '%s'\n", What, Text.toUtf8().constData());
    std::abort();
  }
}

// One ASCII character per code unit: the separator becomes '.', a character
// of the grammar stays, anything else becomes '?'.
std::string Mapped(const QString& Text, const QString& Separator) {
  std::string Ascii;
  for (qsizetype I = 0; I < Text.size();) {
    if (QStringView(Text).mid(I).startsWith(Separator)) {
      Ascii += '.';
      I += Separator.size();
      continue;
    }
    const char16_t Unit = Text.at(I).unicode();
    const bool Grammar = (Unit >= u'0' && Unit <= u'9') || Unit == u'+' || Unit == u'-' ||
                         Unit == u'e' || Unit == u'E' || Unit == u' ';
    Ascii += Grammar ? static_cast<char>(Unit) : '?';
    ++I;
  }
  return Ascii;
}

std::size_t DigitRun(const std::string& Text, std::size_t From) {
  const std::size_t End = Text.find_first_not_of("0123456789", From);
  return (End == std::string::npos ? Text.size() : End) - From;
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits], spaces around.
// Returns the trimmed number, or an empty string when the text does not match;
// HasDigits tells a number from a lone separator.
std::string Matched(const std::string& Ascii, bool* HasDigits) {
  const std::size_t First = Ascii.find_first_not_of(' ');
  if (First == std::string::npos) {
    return {};
  }
  const std::string Number = Ascii.substr(First, Ascii.find_last_not_of(' ') + 1 - First);
  std::size_t At = Number[0] == '+' || Number[0] == '-' ? 1 : 0;
  const std::size_t Whole = DigitRun(Number, At);
  At += Whole;
  const bool Point = At < Number.size() && Number[At] == '.';
  At += Point ? 1 : 0;
  const std::size_t Fraction = DigitRun(Number, At);
  At += Fraction;
  if (Whole + Fraction == 0 && !Point) {
    return {};
  }
  if (At < Number.size() && (Number[At] == 'e' || Number[At] == 'E')) {
    ++At;
    At += At < Number.size() && (Number[At] == '+' || Number[At] == '-') ? 1 : 0;
    const std::size_t Exponent = DigitRun(Number, At);
    if (Exponent == 0) {
      return {};
    }
    At += Exponent;
  }
  *HasDigits = Whole + Fraction > 0;
  return At == Number.size() ? Number : std::string();
}

double Expected(const std::string& Number, bool HasDigits) {
  if (!HasDigits) {
    return Number[0] == '-' ? -0.0 : 0.0;
  }
  static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(Number.c_str(), nullptr, CLocale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) {
    return 0;
  }
  const QString Separator = QString::fromUtf16(kSeparators[Data[0] % 4]);
  SetDecimalSeparator(Separator);
  const char* const Bytes = reinterpret_cast<const char*>(Data + 1);
  const qsizetype Length = static_cast<qsizetype>(Size - 1);
  QString Text;
  if (Data[0] & 4) {
    Text.resize(Length / 2);
    std::memcpy(Text.data(), Bytes, static_cast<std::size_t>(Text.size()) * 2);
  } else {
    Text = QString::fromUtf8(Bytes, Length);
  }

  bool HasDigits = false;
  const std::string Number = Matched(Mapped(Text, Separator), &HasDigits);
  try {
    const double Value = TextToFloat(Text);
    Require(!Number.empty(), "accepted outside the grammar", Text);
    const double Wanted = Expected(Number, HasDigits);
    Require(std::memcmp(&Value, &Wanted, sizeof Value) == 0, "value differs from strtod", Text);
  } catch (const EConvertError& Error) {
    Require(Number.empty(), "rejected a text of the grammar", Text);
    Require(Error.Message() ==
                QLatin1Char('\'') + Text + QLatin1String("' is not a valid floating point value"),
            "message does not name the whole text", Text);
  } catch (const EMathError& Error) {
    Require(!Number.empty() && std::isinf(Expected(Number, HasDigits)),
            "overflow of a text that is not too large", Text);
    Require(Error.Message() == QLatin1String("Floating point overflow"), "overflow message", Text);
  }
  return 0;
}
