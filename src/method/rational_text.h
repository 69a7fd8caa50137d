#pragma once

#include "method/rational.h"
#include "platform/number_text.h"

#include <QString>

#include <optional>

// The texts of exact values in the two views of the window.

// Number text of the exact value: its 15 significant digits rounded half away
// from zero on the exact value itself (not on a double near it), in
// FloatToText's layout with the locale's separator. Raises EMathError
// "Floating point overflow" beyond the range of doubles.
QString DecimalText(const TRational& Value);
// The same when the nearest double is known already (it must be
// NearestDouble(Value)); most values then need no exact arithmetic at all.
QString DecimalText(const TRational& Value, double Nearest);
// The same for a value in any terms.
QString DecimalText(const TQuotient& Value, double Nearest);
// Its digits, which DigitsText writes as that text.
TDecimalDigits DecimalDigitsOf(const TQuotient& Value, double Nearest);
// The number text of the value whose nearest double is Nearest, when that
// double alone decides the 15 digits; empty when the exact value is needed
// (it lies close to a midpoint of the 15 digits, or its double is 0).
QString NearestDecimalText(double Nearest);
// Its digits, which DigitsText writes as that text; none when the text is empty.
std::optional<TDecimalDigits> NearestDecimalDigits(double Nearest);
// The digits of the decimal text of a value given by its nearest double, with
// Exact() giving the exact value as a TQuotient only when the double cannot
// decide them.
template <typename TExactValue>
TDecimalDigits ShownDigits(double Nearest, const TExactValue& Exact) {
  const std::optional<TDecimalDigits> Digits = NearestDecimalDigits(Nearest);
  return Digits ? *Digits : DecimalDigitsOf(Exact(), Nearest);
}

// The exact value as "7" or "-5/3": lowest terms, the minus in front.
QString FractionText(const TRational& Value);

// Which way numbers are written: decimals (the window starts so) or fractions.
// The view is handed to whatever writes numbers; nothing below the window keeps one.
enum class TNumberView { Decimals, Fractions };

// What a cell, a label or a report shows for the value in the view.
QString ShownText(const TRational& Value, TNumberView View);
// The same for a value given by its nearest double, with Exact() giving the
// exact value as a TQuotient only when the text needs it: a tableau of
// thousands of cells is shown with hardly any exact arithmetic.
template <typename TExactValue>
QString ShownText(double Nearest, const TExactValue& Exact, TNumberView View) {
  if (View == TNumberView::Fractions) {
    return FractionText(Exact().Reduced());
  }
  return DigitsText(ShownDigits(Nearest, Exact));
}

// What the program writes back into an entry cell (a negated ">=" row, a
// blank made "0"): a text that reads back as exactly the value. The fraction
// in the fractions view; otherwise the decimal text when it is exact, else the
// value's whole decimal expansion when it has one, else the fraction.
QString EntryText(const TRational& Value, TNumberView View);
