#pragma once

#include "files/exact_notes.h"
#include "files/file_format.h"

#include <QByteArray>

#include <vector>

// A number of a file's text that is no zero but that GLPK reads as 0, being
// below the smallest normal double in magnitude (about 2.2E-308): "1e-400",
// "4.9e-324". A number whose exact note gives it its value is not one.
struct TZeroReadNumber {
  int Line = 0;  // from 1
  QByteArray Text;
};

// Every such number of the text, in order. Numbers are found as GLPK finds
// them: in an LP file outside comments and names, in an MPS file in the
// fields after the first.
std::vector<TZeroReadNumber> NumbersReadAsZero(const QByteArray& Text, TFileFormat Format,
                                               const std::vector<TExactNote>& Notes);
