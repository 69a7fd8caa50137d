#pragma once

#include "history/run_log.h"
#include "method/exact_run.h"
#include "method/step_record.h"
#include "platform/cell_marks.h"

#include <optional>
#include <vector>

// Which cells of the tableau grids the marks of a step fall on, without the
// grids. The grids show the tableau after the step, so the marks name its
// rows and columns: the pivot row r is the row the entering variable now
// holds, the entering column its column. In the revised step the structural
// block shows just the pivot row and column as the step computed them, and
// those are the cells marked there.

// The grids that carry marks.
enum class TMarkedGrid { RightHandSides, CostRow, Matrix, BasicVariables };

struct TMarkedCell {
  TMarkedGrid Grid;
  int Col;
  int Row;
  TCellMark Mark;
};

// What the window shows of the run's last event, in tableau numbers.
struct TMarkedStep {
  // The row the event worked on (1..m): the pivot row of a step, or the row of
  // an added constraint; 0 for none.
  int Row = 0;
  // The variable that entered that row (1..n+m); 0 for an added row.
  int Entering = 0;
  // The row the next step will take (1..m); 0 when the run is at its optimum.
  int NextRow = 0;
};

// Made is the step just carried out and Next the plan of the step after it.
TMarkedStep AfterPivot(const TStepRecord& Made, const TStepRecord& Next);
// The constraint added as row Row.
TMarkedStep AfterAddedRow(int Row, const TStepRecord& Next);
// A run that has just begun: only the row its first step takes.
TMarkedStep AtStart(const TStepRecord& Next);
// What the window shows after the log's events up to its position, Run being
// the run after them: the last pivot or added row among them (an optimum or
// "no feasible solution" changes nothing), and the row Run's next step takes.
TMarkedStep LastMarkedStep(const TRunLog& Log, const TExactRun& Run);

// The last pivot among the log's events up to its position, whose cell the
// grids mark when no constraint was added after it; none before the first.
std::optional<TStepRecord> LastPivot(const TRunLog& Log);

// The marks on the grids of a tableau with n structural variables and m
// rows: the row across B, G | B⁻¹ and NB, the entering column across C | П
// and G | B⁻¹, the pivot cell where they cross, the next row in B.
std::vector<TMarkedCell> MarkedCells(const TMarkedStep& Step, int n, int m);
