#pragma once

#include "method/exact_run.h"
#include "method/rational_text.h"
#include "platform/text_table.h"

#include <QString>

#include <vector>

// The analysis of a run at its optimum as the analysis window, the report and
// the clipboard show it, numbers in View: the dual problem, its solution with
// the checks, and the ranges of the costs and the right-hand sides in which
// the optimal basis stays optimal and feasible.
struct TAnalysisTexts {
  QString Title;
  QString DualCaption;
  QString Dual;  // lines apart by '\n'
  QString ChecksCaption;
  QString Checks;
  // Empty unless the optimum is degenerate.
  QString Degeneracy;
  // A row per structural variable: x, c, от, до, the variable that enters at
  // each end, dZ/dc (= x_j).
  QString CostsCaption;
  TTextTable Costs;
  // A row per constraint as typed: its number, b, от, до, the shadow price
  // dZ/db, the variable that leaves at each end, Z at each end.
  QString RowsCaption;
  TTextTable Rows;
};

// Raises std::logic_error before the run's optimum.
TAnalysisTexts AnalysisTexts(const TExactRun& Run, TNumberView View);

// What Правка → Копировать анализ puts on the clipboard, the form a
// spreadsheet pastes: the costs' table to "до", then the rows' table to the
// shadow price.
std::vector<TTextTable> CopiedAnalysis(const TAnalysisTexts& Texts);
