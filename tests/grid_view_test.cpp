/*
 * Exercises TStringGrid through what a user would see: the pixels it paints and the positions of
 * its scroll bars. The painting tests put grids in a shown window, let pending events run, grab
 * the viewport as an image and compare single pixels with the CellColours constants or the
 * palette. The scrolling tests move one grid by key, bar or call and compare bar values and
 * viewport positions with those of the grids tied to it. Marks, locks, scroll policies and ties
 * are mostly set before the window is shown, and events must be processed before geometry is read.
 */
#include "platform/cell_marks.h"
#include "platform/string_grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown, active window holding grids side by side, as the main window does.
class GridWindow {
 public:
  // The layout installs itself on the window and is owned by it, so the pointer returned by new
  // can be dropped.
  GridWindow() : FWindow(std::make_unique<QWidget>()) { new QHBoxLayout(FWindow.get()); }

  // The window is the grid's parent and deletes it, so the returned pointer is good only while
  // this GridWindow lives. The fixed size keeps the layout from stretching the grid, which would
  // change the scroll ranges and the cells in view.
  TStringGrid* Add(int ColCount, int RowCount, QSize Size) {
    auto* Grid = new TStringGrid(FWindow.get(), ColCount, RowCount);
    Grid->setFixedSize(Size);
    FWindow->layout()->addWidget(Grid);
    return Grid;
  }

  // Processing events here lets the layout place the grids before a test asks for cell rectangles.
  // Activation matters to the selection test, which expects the highlight of the palette's Active
  // group.
  void Show() {
    FWindow->show();
    FWindow->activateWindow();
    QApplication::processEvents();
  }

 private:
  std::unique_ptr<QWidget> FWindow;
};

// Grabs the viewport rather than the whole grid, so that image coordinates are the ones CellRect
// returns. Events run first so that pending scrolling and layout are in the picture.
QImage Picture(TStringGrid* Grid) {
  QApplication::processEvents();
  return Grid->viewport()->grab().toImage();
}

// Takes column before row, as the grid's own methods do, while the model's index wants row before
// column.
QRect CellRect(TStringGrid* Grid, int Col, int Row) {
  return Grid->visualRect(Grid->model()->index(Row, Col));
}

// A point inside the cell that neither its text (drawn at the left) nor a frame reaches.
QColor FillOf(const QImage& Image, const QRect& Cell) {
  return Image.pixelColor(Cell.right() - 6, Cell.top() + 6);
}

// ---------------------------------------------------------------- painting

TEST(GridPaint, MarksAndLocksFillTheirCellsWithTheirColours) {
  GridWindow Window;
  TStringGrid* Grid = Window.Add(6, 4, {320, 140});
  // Columns 4 and 5 are locked in every row, so the cases in column 4 show the shade both bare and
  // under a mark.
  Grid->SetLockedCells([](int Col, int) { return Col >= 4; });
  const QColor White = Grid->palette().color(QPalette::Base);
  // Where marks overlap, the expected fill follows a precedence: PivotCell over PivotRow and
  // EnteringColumn, and any of these over the lock shade. NextPivotRow adds only a frame, so it
  // leaves whatever fill is below.
  const struct {
    const char* Name;
    int Col, Row;
    TCellMarks Marks;
    QColor Fill;
  } Cases[] = {
      {"unmarked", 0, 0, {}, White},
      {"pivot row", 0, 1, TCellMark::PivotRow, CellColours::PivotRow},
      {"entering column", 3, 0, TCellMark::EnteringColumn, CellColours::EnteringColumn},
      {"pivot cell", 3, 1, TCellMark::PivotRow | TCellMark::EnteringColumn | TCellMark::PivotCell,
       CellColours::PivotCell},
      {"next pivot row alone keeps the fill", 1, 2, TCellMark::NextPivotRow, White},
      {"next pivot row over the pivot row", 2, 1, TCellMark::PivotRow | TCellMark::NextPivotRow,
       CellColours::PivotRow},
      {"locked", 4, 2, {}, CellColours::Locked},
      {"a mark over a locked cell", 4, 1, TCellMark::PivotRow, CellColours::PivotRow},
  };
  for (const auto& Case : Cases) {
    // Flags are set one at a time, so a cell with several marks also shows that SetMark adds to
    // those already there: cell (3, 1) gets three calls and must report all three.
    for (TCellMark Mark : {TCellMark::PivotRow, TCellMark::EnteringColumn, TCellMark::PivotCell,
                           TCellMark::NextPivotRow}) {
      if (Case.Marks.testFlag(Mark))
        Grid->SetMark(Case.Col, Case.Row, Mark);
    }
  }
  Window.Show();
  // A selected cell is painted in the highlight colour, which would hide the fill being checked.
  Grid->clearSelection();
  const QImage Image = Picture(Grid);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Grid->Marks(Case.Col, Case.Row), Case.Marks);
    EXPECT_EQ(FillOf(Image, CellRect(Grid, Case.Col, Case.Row)), Case.Fill);
  }
  // The frames: solid and dark round the pivot element, dashed dark red round the next pivot row.
  const QRect Pivot = CellRect(Grid, 3, 1);
  EXPECT_EQ(Image.pixelColor(Pivot.left(), Pivot.center().y()), CellColours::PivotCellFrame);
  const QRect Next = CellRect(Grid, 1, 2);
  // The frame is dashed, so the sample point must fall on a dash and not in a gap; three pixels
  // from the left corner does.
  EXPECT_EQ(Image.pixelColor(Next.left() + 3, Next.top()), CellColours::NextPivotRow);
  EXPECT_EQ(Image.pixelColor(Next.center().x(), Next.center().y()), White);

  // Clearing marks must leave the locks alone: cell (4, 1) goes from the pivot row's colour back
  // to the lock shade, not to white.
  Grid->ClearMarks();
  const QImage Cleared = Picture(Grid);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Grid->Marks(Case.Col, Case.Row), TCellMarks());
    EXPECT_EQ(FillOf(Cleared, CellRect(Grid, Case.Col, Case.Row)),
              Case.Col >= 4 ? CellColours::Locked : White);
  }
}

TEST(GridPaint, TheSelectionHighlightCoversAMark) {
  GridWindow Window;
  TStringGrid* Grid = Window.Add(3, 3, {200, 120});
  Grid->SetMark(1, 1, TCellMark::PivotCell);
  Window.Show();
  Grid->setFocus();
  Grid->setCurrentIndex(Grid->model()->index(1, 1));
  EXPECT_EQ(FillOf(Picture(Grid), CellRect(Grid, 1, 1)),
            Grid->palette().color(QPalette::Active, QPalette::Highlight));
}

TEST(GridPaint, TheLockShadeFollowsThePredicateAtEveryPaint) {
  GridWindow Window;
  TStringGrid* Grid = Window.Add(4, 1, {230, 40});
  int FirstLocked = 4;
  // The predicate holds a reference to FirstLocked, so assigning 2 later locks columns 2 and 3
  // without another SetLockedCells call.
  Grid->SetLockedCells([&FirstLocked](int Col, int) { return Col >= FirstLocked; });
  Window.Show();
  EXPECT_EQ(FillOf(Picture(Grid), CellRect(Grid, 2, 0)), Grid->palette().color(QPalette::Base));
  FirstLocked = 2;
  EXPECT_FALSE(Grid->Locked(1, 0));
  EXPECT_TRUE(Grid->Locked(2, 0));
  Grid->RefreshCells();
  EXPECT_EQ(FillOf(Picture(Grid), CellRect(Grid, 2, 0)), CellColours::Locked);
}

TEST(GridPaint, TheDividerLiesOnTheGridLineRightOfItsColumn) {
  GridWindow Window;
  TStringGrid* Grid = Window.Add(6, 2, {320, 80});
  Window.Show();
  // Takes a new picture at each call, so the same column can be compared before and after the
  // divider moves.
  const auto LineColour = [Grid](int Col) {
    const QRect Cell = CellRect(Grid, Col, 0);
    // The grid line is the column's last pixel, just right of the cell's rectangle.
    return Picture(Grid).pixelColor(Cell.right() + 1, Cell.center().y());
  };
  EXPECT_NE(LineColour(1), CellColours::Divider);
  Grid->SetDividerAfter(1);
  EXPECT_EQ(Grid->DividerAfter(), 1);
  EXPECT_EQ(LineColour(1), CellColours::Divider);
  EXPECT_NE(LineColour(2), CellColours::Divider);
  EXPECT_NE(LineColour(0), CellColours::Divider);
  // A column of -1 means no divider.
  Grid->SetDividerAfter(-1);
  EXPECT_NE(LineColour(1), CellColours::Divider);
}

// ---------------------------------------------------------------- scrolling

TEST(GridScroll, GridsScrollTogetherAndAShorterOneFollowsToTheEnd) {
  GridWindow Window;
  TStringGrid* Rhs = Window.Add(1, 20, {72, 128});
  TStringGrid* Matrix = Window.Add(12, 20, {429, 145});
  // One row fewer than the other two, so on its own this grid would reach its end one row early.
  TStringGrid* Basis = Window.Add(1, 19, {72, 128});
  Rhs->SetScrollBars(TScrollStyle::Vertical);
  Matrix->SetScrollBars(TScrollStyle::Both);
  Basis->SetScrollBars(TScrollStyle::Vertical);
  TStringGrid::ScrollTogether(Qt::Vertical, {Rhs, Matrix, Basis});
  Window.Show();
  // Every grid that has the row shows it at the same height.
  const auto InLine = [&](int Row) {
    // The matrix is the reference. A grid without the row is passed over, so with 19 rows in
    // Basis, InLine(19) compares only Rhs with the matrix.
    const int Y = Matrix->rowViewportPosition(Row);
    for (TStringGrid* Grid : {Rhs, Basis}) {
      if (Row < Grid->RowCount() && Grid->rowViewportPosition(Row) != Y)
        return false;
    }
    return true;
  };

  // Moving down the matrix with the keyboard scrolls the other two with it.
  Matrix->setFocus();
  Matrix->setCurrentIndex(Matrix->model()->index(0, 0));
  for (int Row = 0; Row < 10; ++Row)
    QTest::keyClick(Matrix, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_GT(Matrix->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Rhs->verticalScrollBar()->value(), Matrix->verticalScrollBar()->value());
  EXPECT_TRUE(InLine(10));

  // Each one scrolls the others, to the very end of the longest.
  for (TStringGrid* Grid : {Rhs, Matrix, Basis}) {
    QScrollBar* Bar = Grid->verticalScrollBar();
    Bar->setValue(Bar->maximum());
    QApplication::processEvents();
    // Equal maxima show that the shorter grid's range was extended to match the longer one's;
    // otherwise it could not follow to the end.
    EXPECT_EQ(Rhs->verticalScrollBar()->maximum(), Basis->verticalScrollBar()->maximum());
    EXPECT_TRUE(InLine(19)) << "scrolled from grid " << Grid->ColCount();
    EXPECT_TRUE(InLine(18)) << "the shorter grid's last row beside the others'";
    Bar->setValue(0);
    QApplication::processEvents();
    EXPECT_TRUE(InLine(0));
  }

  // Rows added at the bottom while it is in view keep every row in line.
  Rhs->verticalScrollBar()->setValue(Rhs->verticalScrollBar()->maximum());
  // The row counts change one grid at a time and disagree in between, so alignment is checked only
  // after the last change. Basis now has 20 rows, so row 19 is compared in all three.
  Rhs->SetRowCount(21);
  Matrix->SetRowCount(21);
  Basis->SetRowCount(20);
  QApplication::processEvents();
  EXPECT_TRUE(InLine(19));
}

TEST(GridScroll, ColumnsScrollTogetherToo) {
  GridWindow Window;
  TStringGrid* Costs = Window.Add(100, 1, {412, 52});
  TStringGrid* Matrix = Window.Add(100, 3, {429, 145});
  Costs->SetScrollBars(TScrollStyle::Horizontal);
  Matrix->SetScrollBars(TScrollStyle::Both);
  TStringGrid::ScrollTogether(Qt::Horizontal, {Costs, Matrix});
  Window.Show();
  Costs->horizontalScrollBar()->setValue(1234);
  QApplication::processEvents();
  EXPECT_EQ(Matrix->horizontalScrollBar()->value(), 1234);
  EXPECT_EQ(Matrix->columnViewportPosition(40), Costs->columnViewportPosition(40));
  Matrix->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  // Positions are in pixels: 1234 lies 34 pixels into column 24 of 50-pixel columns, and one step
  // leads to 1284, keeping that offset.
  EXPECT_EQ(Costs->horizontalScrollBar()->value(), 1234 + 50) << "one step is one column";
}

TEST(GridScroll, ScrollHomeReturnsToTheTopLeftWithTheFirstCellCurrentAndNothingSelected) {
  GridWindow Window;
  TStringGrid* Grid = Window.Add(100, 50, {300, 200});
  Grid->SetScrollBars(TScrollStyle::Both);
  Window.Show();
  Grid->setFocus();
  // Row 40, column 60: far enough out that making it current scrolls both ways. The two assertions
  // below confirm it, since a return to zero would otherwise prove nothing.
  Grid->setCurrentIndex(Grid->model()->index(40, 60));
  QApplication::processEvents();
  ASSERT_GT(Grid->horizontalScrollBar()->value(), 0);
  ASSERT_GT(Grid->verticalScrollBar()->value(), 0);
  Grid->ScrollHome();
  QApplication::processEvents();
  EXPECT_EQ(Grid->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(Grid->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Grid->currentIndex(), Grid->model()->index(0, 0));
  EXPECT_FALSE(Grid->selectionModel()->hasSelection());
}

TEST(GridScroll, CellSizesChangeEveryColumnAndRow) {
  TStringGrid Grid(nullptr, 4, 4);
  Grid.SetCellSize(75, 45);
  EXPECT_EQ(Grid.columnWidth(3), 75);
  EXPECT_EQ(Grid.rowHeight(3), 45);
  // Rows added after SetCellSize must take the new height too, not just those that existed at the
  // call.
  Grid.SetRowCount(6);
  EXPECT_EQ(Grid.rowHeight(5), 45);
}

}  // namespace
