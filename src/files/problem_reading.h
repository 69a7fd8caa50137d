#pragma once

#include "files/file_format.h"
#include "files/problem_file.h"

#include <QByteArray>
#include <QString>

// The problem of a file's text, read by GLPK, its numbers made exact (the
// file's exact notes where they fit the numbers), and checked against what the
// program solves. Anything else raises the program's error: one Russian message
// that names the file (Path) and the line, row or variable, and nothing else
// happens. Refused: a text GLPK does not read; maximisation; a constant term in
// the objective; a negative cost; fewer than 2 or more than 50 variables; a
// free or possibly negative variable, or a lower bound other than 0; a zero
// right-hand side; more than 50 rows with the added ones; fewer rows than
// variables; an added row (dopK) that is not an inequality. An equality or a
// two-sided row becomes a "<=" and a ">=" row, an upper bound x <= u a row of
// its own after the file's rows, each with a remark.
TProblemFile ReadProblemFile(const QByteArray& Text, TFileFormat Format, const QString& Path);
