#pragma once

#include <QString>

#include <string>

#include <gmpxx.h>

// Exact values. Every number the user types is read as one, the method decides
// on them, and the doubles of the problem state are their nearest doubles.
using TRational = mpq_class;

// A value as a numerator over a positive denominator in any terms: how the
// tableau keeps its values, so that showing one needs no reduction.
struct TQuotient {
  mpz_class Numerator;
  mpz_class Denominator;
  TRational Reduced() const {
    TRational Value(Numerator, Denominator);
    Value.canonicalize();
    return Value;
  }
};

// The exact value of a cell text: a number text as TextToFloat reads it (the
// locale's separator, an exponent; "0.1" is exactly 1/10), or "p/q" with p and
// q number texts and q not zero. Any other text raises EConvertError "'%s' is
// not a valid floating point value" with the whole text; a value beyond the
// range of doubles raises EMathError "Floating point overflow". A value below
// 1E-400 in magnitude reads as 0, as its double does: underflow passes
// silently, and no text can make a number of unbounded size.
TRational TextToRational(const QString& Text);

// The exponent of a number text (its digits from At on, after an optional
// sign) as a number; a longer run saturates at 10^9, far beyond any limit
// above, which keeps sums with it from overflowing.
long ReadExponent(const std::string& Ascii, std::size_t At);

// Whether the text reads as 0 by TextToRational although it is no zero (its
// digits are not all zeros): a value below 1E-400 in magnitude, as "1e-99999".
bool ReadsAsZeroButIsNot(const QString& Text);

// The nearest double, ties to even (subnormals included). Raises EMathError
// "Floating point overflow" when the value rounds beyond the largest double.
double NearestDouble(const TRational& Value);

// The same for Numerator / Denominator with Denominator > 0, in any terms: the
// tableau keeps its values over a common denominator without reducing them.
double NearestDouble(const mpz_class& Numerator, const mpz_class& Denominator);
