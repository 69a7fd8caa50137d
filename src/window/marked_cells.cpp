/*
 * Turns a place in the run's log into cells to mark, in two stages. LastMarkedStep searches back
 * from the log's position and gives a TMarkedStep, whose numbers start at 1 with 0 for none;
 * MarkedCells turns that into grid cells counted from 0. No state is kept between calls.
 */
#include "window/marked_cells.h"

// An optimum's record has no pivot row (0): nothing is framed after it.

TMarkedStep AfterPivot(const TStepRecord& Made, const TStepRecord& Next) {
  return {Made.PivotRow, Made.EnteringVariable, Next.PivotRow};
}

TMarkedStep AfterAddedRow(int Row, const TStepRecord& Next) {
  return {Row, 0, Next.PivotRow};
}

TMarkedStep AtStart(const TStepRecord& Next) {
  return {0, 0, Next.PivotRow};
}

TMarkedStep LastMarkedStep(const TRunLog& Log, const TExactRun& Run) {
  const TStepRecord& Next = Run.PlanStep();
  for (int k = Log.Position() - 1; k >= 0; --k) {
    const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(k)];
    if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
      // The search meets the latest added constraint first, so no row came after it and Run's row
      // count is its number.
      return AfterAddedRow(Run.ConCount(), Next);
    }
    if (Event.Step.Outcome() == TStepOutcome::Pivot) {
      return AfterPivot(Event.Record(), Next);
    }
  }
  return AtStart(Next);
}

// Unlike LastMarkedStep, this search passes over added constraints and still finds the pivot
// before them.
std::optional<TStepRecord> LastPivot(const TRunLog& Log) {
  for (int k = Log.Position() - 1; k >= 0; --k) {
    const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(k)];
    if (Event.Kind == TRunEvent::TKind::Step && Event.Step.Outcome() == TStepOutcome::Pivot) {
      return Event.Record();
    }
  }
  return std::nullopt;
}

std::vector<TMarkedCell> MarkedCells(const TMarkedStep& Step, int n, int m) {
  std::vector<TMarkedCell> Cells;
  // Grid row i - 1 and grid column v - 1 hold tableau row i and variable v.
  const int Row = Step.Row - 1;
  const int Col = Step.Entering - 1;
  if (Step.Row > 0) {
    Cells.push_back({TMarkedGrid::RightHandSides, 0, Row, TCellMark::PivotRow});
    Cells.push_back({TMarkedGrid::BasicVariables, 0, Row, TCellMark::PivotRow});
    // For n = 2 and m = 3 this marks columns 0 to 4: 0 and 1 in G, 2 to 4 in B⁻¹.
    for (int j = 0; j < n + m; ++j) {
      Cells.push_back({TMarkedGrid::Matrix, j, Row, TCellMark::PivotRow});
    }
  }
  if (Step.Entering > 0) {
    Cells.push_back({TMarkedGrid::CostRow, Col, 0, TCellMark::EnteringColumn});
    for (int i = 0; i < m; ++i) {
      Cells.push_back({TMarkedGrid::Matrix, Col, i, TCellMark::EnteringColumn});
    }
    if (Step.Row > 0) {
      // The crossing cell is now listed three times, with PivotCell last, so the order of the list
      // matters.
      Cells.push_back({TMarkedGrid::Matrix, Col, Row, TCellMark::PivotCell});
    }
  }
  if (Step.NextRow > 0) {
    Cells.push_back({TMarkedGrid::RightHandSides, 0, Step.NextRow - 1, TCellMark::NextPivotRow});
  }
  return Cells;
}
