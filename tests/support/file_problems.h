#pragma once

#include "files/file_format.h"
#include "method/exact_problem.h"
#include "support/glpk_oracle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <random>

class TMainForm;

// Failures show texts as text.
void PrintTo(const QString& Text, std::ostream* Out);

// Exact values of every kind a cell or a file holds: integers, short decimals,
// decimals of 16 and 17 digits and longer ones, fractions without a decimal
// (1/3, 22/7, large denominators), tiny (subnormal) and huge magnitudes; zero
// now and then.
TRational RandomExactValue(std::mt19937_64& Random);

// A problem the program takes from a file: n variables, m >= n rows of both
// signs, Added "<=" rows; costs >= 0, no right-hand side 0, values from
// RandomExactValue.
TExactProblem RandomExactProblem(std::mt19937_64& Random, int n, int m, int Added);

// Fails the test at the first difference, naming it.
void ExpectSameProblem(const TExactProblem& Actual, const TExactProblem& Expected);

// Writes the bytes to the path; fails the test when it cannot.
void WriteFile(const QString& Path, const QByteArray& Bytes);
QByteArray FileBytes(const QString& Path);

// What glpsol, GLPK's own program, makes of a problem file: its LP relaxation
// (integer marks ignored), solved by the simplex method without presolve.
TLpResult SolveWithGlpsol(const QString& Path, TFileFormat Format);

// What glpsol makes of an LP file as a reader of it solves it: the integer
// program when it marks integer variables, else the linear one; only Z.
TLpResult SolveWholeLpFileWithGlpsol(const QString& Path);
