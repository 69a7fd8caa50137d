#pragma once

#include "files/file_format.h"
#include "method/rational.h"

#include <QByteArray>

#include <vector>

// Exact values that the numbers of a file cannot carry (1/3, or a decimal
// longer than its double keeps), as comment lines of our own that GLPK and
// other solvers skip: "\ exact r2 x1 1/3" in an LP file, "* exact r2 x1 1/3"
// in an MPS file. The row "obj" names the costs, the column "rhs" the
// right-hand side.
struct TExactNote {
  QByteArray Row;
  QByteArray Column;
  TRational Value;
};

// The comment line that explains the notes, then one line per note.
QByteArray ExactNotesText(TFileFormat Format, const std::vector<TExactNote>& Notes);

// Every well-formed note line of the text; other lines are left alone.
std::vector<TExactNote> ReadExactNotes(const QByteArray& Text, TFileFormat Format);
