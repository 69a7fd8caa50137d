#pragma once

#include <QString>

// The two formats of problem files: CPLEX LP and (free) MPS.
enum class TFileFormat { Lp, Mps };

// Whether the path ends in ".lp" or ".mps", in any case.
bool HasProblemFileSuffix(const QString& Path);

// The format the path's suffix names (".lp" or ".mps", in any case); any other
// suffix raises the program's error naming the file.
TFileFormat FileFormatOf(const QString& Path);

// How messages name a file: its name in quotes, without the folder.
QString FileLabel(const QString& Path);
