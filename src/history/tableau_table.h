#pragma once

#include "method/exact_run.h"
#include "method/step_record.h"
#include "platform/text_table.h"

// A tableau as a table with headers, numbers in View: the
// journal, the report and the clipboard show it. A row names the columns
// (NB, B, x1 … x(n+m)); then the cost row (-Z in column B, the reduced
// costs) and a row per basic variable. Every entry is the whole tableau's
// (method/whole_tableau), the structural block of the revised phase too.

// With a step planned on this tableau: its pivot row, the entering column
// and the pivot element carry the marks of the window's grids (the row alone
// when no variable can enter).
TTextTable TableauTable(const TExactRun& Run, TNumberView View, const TStepRecord* Step = nullptr);

// The ratio test of a step: a column per candidate with its entry in the
// pivot row, its reduced cost and their ratio, the chosen one marked as the
// entering column and its entry as the pivot element. Empty without candidates.
TTextTable RatioTable(const TStepRecord& Step, TNumberView View);
