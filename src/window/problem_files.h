#pragma once

#include "method/exact_problem.h"

#include <QString>
#include <QStringList>

class QMimeData;

// Problem files of the window; the format follows the suffix, ".lp" (CPLEX
// LP) or ".mps" (MPS). A failure raises the program's error, a Russian message
// naming the file, and changes nothing: not the window, not an existing file.

// Reads, checks and enters the file's problem as if typed (see EnterProblemFile).
void OpenProblemFile(const QString& Path);

// Writes the problem of the window: rows r1 … rm as typed, the constraints
// added after optima as dop1, dop2 …, then those an opened file still has to
// add; through a temporary file renamed over the path.
void SaveProblemFile(const QString& Path);

// The problem that Save writes: before a run the entry grids', during and
// after a run the problem of the run, with the constraints added so far; then
// the constraints still pending.
TExactProblem ProblemToSave();

// The problem file a drop carries: one local file with a problem file's
// suffix; empty for anything else.
QString DroppedProblemFile(const QMimeData* Data);

// The files named on the command line: one is opened, more are refused.
void OpenCommandLineFiles(const QStringList& Files);

// What the program says when its command line (Arguments, the program's name
// first) does not parse: the parser's ErrorText, and for an argument that
// begins with "-" and may be a file's name, how to give it: after "--".
QString CommandLineRefusal(const QString& ErrorText, const QStringList& Arguments);
