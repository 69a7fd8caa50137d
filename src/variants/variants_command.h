#pragma once

class QCommandLineParser;

// The variants from the command line, without a window or a display:
//   dualsimplex --variants COUNT --first N --vars n --rows m --steps A-B
//               --denominator D [--numbers LOW-HIGH] [--decimal] [--added]
//               [--integer [--cuts K]] [--degenerate] --out DIR
// writes what Файл → «Варианты для группы…» writes into DIR.

// Whether the arguments ask for what needs no window (the variants, --help,
// --version); read before any Qt object exists, so that no display is needed.
bool NeedsNoWindow(int argc, char** argv);

// The options above, for the program's one parser.
void AddVariantsOptions(QCommandLineParser& Parser);

// Whether the parsed command line asks for variants.
bool VariantsAsked(const QCommandLineParser& Parser);

// Makes and writes the variants the parsed command line asks for; says what
// was written on standard output, or why nothing was on standard error (in
// the installed translation, Russian by default). Returns the exit code:
// 0 written, 2 options or settings that cannot be met, 1 files that could
// not be written.
int RunVariantsCommand(const QCommandLineParser& Parser);
