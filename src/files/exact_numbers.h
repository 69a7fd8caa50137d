#pragma once

#include "method/rational.h"

#include <QByteArray>

// The numbers of problem files. GLPK reads every number of a file into a
// double, so the exact value of a file's number is taken as the shortest
// decimal that reads back to that double: the file's own text for every number
// of up to 15 significant digits, most of 16 and some of 17. A longer number
// becomes the shortest decimal of its double (within half a unit of its 17th
// digit); values that have no such decimal travel in the file's exact notes.

// The shortest decimal that reads back as Value, exactly (0 for zero).
TRational ShortestDecimal(double Value);

// The double GLPK reads for the text FileNumberText(Value) writes: the nearest
// double, with a subnormal one read as 0, as GLPK's number reading has it.
double GlpkDouble(const TRational& Value);

// Whether the number in the file's text gives back the exact value, so that
// the file needs no exact note for it.
bool NumberTextIsExact(const TRational& Value);

// The text a file holds for the value: the shortest decimal of its nearest
// double ("0.1", "1e-05", "0.3333333333333333" for 1/3), in the C locale.
QByteArray FileNumberText(const TRational& Value);

// Whether Text is one or more decimal digits and nothing else, as the numbers
// in row and column names and in exact notes are written (no sign, no space).
bool IsDigits(const QByteArray& Text);
