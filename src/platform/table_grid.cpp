#include "platform/table_grid.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

// Room beside a cell's text: the delegate's margins and the grid line.
constexpr int TextPadding = 10;
constexpr int LinePadding = 6;
// A column is never narrower than this text, so that short numbers do not crowd.
const QString NarrowestText = QStringLiteral("-00");

}  // namespace

void ShowTable(TStringGrid& Grid, const TTextTable& Table) {
  for (int Row = 0; Row < Grid.RowCount(); ++Row) {
    Grid.ClearRow(Row);
  }
  Grid.ClearMarks();
  Grid.SetRowCount(Table.RowCount());
  Grid.SetColCount(Table.ColCount());
  const QFontMetrics Metrics(Grid.font());
  const int RowHeight = Metrics.height() + LinePadding;
  // Before the widths: a new default size resizes every column.
  Grid.SetCellSize(Grid.horizontalHeader()->defaultSectionSize(), RowHeight);
  // The pivot element is drawn bold.
  QFont Bold = Grid.font();
  Bold.setBold(true);
  const QFontMetrics BoldMetrics(Bold);
  int Width = 2 * Grid.frameWidth();
  for (int Col = 0; Col < Table.ColCount(); ++Col) {
    int Widest = Metrics.horizontalAdvance(NarrowestText);
    for (int Row = 0; Row < Table.RowCount(); ++Row) {
      const TTableCell& Cell = Table.At(Row, Col);
      Grid.SetCell(Col, Row, Cell.Text);
      for (TCellMark Mark : {TCellMark::PivotRow, TCellMark::EnteringColumn, TCellMark::PivotCell,
                             TCellMark::NextPivotRow}) {
        if (Cell.Marks.testFlag(Mark)) {
          Grid.SetMark(Col, Row, Mark);
        }
      }
      const QFontMetrics& Used = Cell.Marks.testFlag(TCellMark::PivotCell) ? BoldMetrics : Metrics;
      Widest = std::max(Widest, Used.horizontalAdvance(Cell.Text));
    }
    Grid.setColumnWidth(Col, Widest + TextPadding);
    Width += Widest + TextPadding;
  }
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    Grid.setRowHeight(Row, RowHeight);
  }
  Grid.SetLockedCells([Rows = Table.HeaderRows(), Cols = Table.HeaderColumns()](
                          int ACol, int ARow) { return ARow < Rows || ACol < Cols; });
  Grid.SetDividerAfter(Table.DividerAfter());
  Grid.setFixedSize(Width, RowHeight * std::max(1, Table.RowCount()) + 2 * Grid.frameWidth());
  Grid.FlushUpdates();
}
