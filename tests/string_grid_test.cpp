#include "platform/string_grid.h"
#include "platform/number_text.h"
#include "support/editor_input.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

// Reads through the model instead of Cell(), so it gives the text the view would draw. The column
// and row are swapped on the way, since index() wants the row first.
QString DisplayText(const TStringGrid& Grid, int Col, int Row) {
  const QAbstractItemModel* Model = Grid.model();
  return Model->data(Model->index(Row, Col), Qt::DisplayRole).toString();
}

// ---------------------------------------------------------------- the store

TEST(StringGridStore, UnwrittenAndNegativeCellsReadEmpty) {
  TStringGrid Grid(nullptr, 3, 3);
  // A write at a negative position is dropped. Cell (0, 0) is read as well, to show that the text
  // did not land in a neighbouring cell.
  Grid.SetCell(-1, 0, "a");
  Grid.SetCell(0, -1, "b");
  EXPECT_EQ(Grid.Cell(-1, 0), QString());
  EXPECT_EQ(Grid.Cell(0, -1), QString());
  EXPECT_EQ(Grid.Cell(0, 0), QString());
  EXPECT_EQ(Grid.Cell(40, 70), QString());
  Grid.SetCell(1, 1, "x");
  // An empty text makes a written cell read like one that was not written.
  Grid.SetCell(1, 1, "");
  EXPECT_EQ(Grid.Cell(1, 1), QString());
}

TEST(StringGridStore, CellsOutsideTheCountsKeepTheirTextAndShowWhenACountGrows) {
  TStringGrid Grid(nullptr, 5, 4);
  // Column 7 and row 6 lie outside a grid of 5 by 4. The text is stored all the same, and the
  // counts do not grow to take it in.
  Grid.SetCell(7, 6, "far");
  Grid.SetCell(4, 3, "edge");
  EXPECT_EQ(Grid.Cell(7, 6), QStringLiteral("far"));
  EXPECT_EQ(Grid.model()->rowCount(), 4);
  EXPECT_EQ(Grid.model()->columnCount(), 5);

  // The shrink puts (4, 3) outside the counts as well. The later 8 by 7 is the smallest size that
  // shows column 7 and row 6 again.
  Grid.SetRowCount(2);
  Grid.SetColCount(3);
  EXPECT_EQ(Grid.Cell(4, 3), QStringLiteral("edge"));

  Grid.SetColCount(8);
  Grid.SetRowCount(7);
  EXPECT_EQ(Grid.model()->rowCount(), 7);
  EXPECT_EQ(Grid.model()->columnCount(), 8);
  EXPECT_EQ(DisplayText(Grid, 7, 6), QStringLiteral("far"));
  EXPECT_EQ(DisplayText(Grid, 4, 3), QStringLiteral("edge"));
  EXPECT_EQ(DisplayText(Grid, 5, 5), QString());
}

TEST(StringGridStore, ACountBelowOneBecomesOne) {
  // Both ways to a count are tried: the constructor, and the setters after growing to 6. Without
  // the growth the setters would start from 1 and have nothing to correct.
  for (int Count : {0, -1, -50}) {
    SCOPED_TRACE(Count);
    TStringGrid Grid(nullptr, Count, Count);
    EXPECT_EQ(Grid.RowCount(), 1);
    EXPECT_EQ(Grid.ColCount(), 1);
    Grid.SetRowCount(6);
    Grid.SetColCount(6);
    Grid.SetRowCount(Count);
    Grid.SetColCount(Count);
    EXPECT_EQ(Grid.RowCount(), 1);
    EXPECT_EQ(Grid.ColCount(), 1);
    EXPECT_EQ(Grid.model()->rowCount(), 1);
    EXPECT_EQ(Grid.model()->columnCount(), 1);
  }
}

TEST(StringGridStore, CountChangesInsertAndRemoveWithoutAResetOrLayoutChange) {
  TStringGrid Grid(nullptr, 4, 4);
  const QAbstractItemModel* Model = Grid.model();
  // A reset would make a Qt view drop its selection, current cell and open editor, so a new count
  // has to arrive as inserted or removed rows and columns.
  QSignalSpy Reset(Model, &QAbstractItemModel::modelReset);
  QSignalSpy Layout(Model, &QAbstractItemModel::layoutChanged);
  QSignalSpy RowsIn(Model, &QAbstractItemModel::rowsInserted);
  QSignalSpy RowsOut(Model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy ColsIn(Model, &QAbstractItemModel::columnsInserted);
  QSignalSpy ColsOut(Model, &QAbstractItemModel::columnsRemoved);

  Grid.SetRowCount(9);
  // The count is 9 already, so this call must send nothing; the single insertion expected below
  // depends on it.
  Grid.SetRowCount(9);
  Grid.SetRowCount(2);
  Grid.SetColCount(6);
  Grid.SetColCount(1);

  ASSERT_EQ(RowsIn.count(), 1);
  // The arguments after the parent are the first and last index, both included. Growing from 4
  // rows to 9 inserts 4 to 8, and shrinking to 2 removes 2 to 8; for the columns, 4 to 6 inserts 4
  // and 5, and 6 to 1 removes 1 to 5.
  EXPECT_EQ(RowsIn[0][1].toInt(), 4);
  EXPECT_EQ(RowsIn[0][2].toInt(), 8);
  ASSERT_EQ(RowsOut.count(), 1);
  EXPECT_EQ(RowsOut[0][1].toInt(), 2);
  EXPECT_EQ(RowsOut[0][2].toInt(), 8);
  ASSERT_EQ(ColsIn.count(), 1);
  EXPECT_EQ(ColsIn[0][1].toInt(), 4);
  EXPECT_EQ(ColsIn[0][2].toInt(), 5);
  ASSERT_EQ(ColsOut.count(), 1);
  EXPECT_EQ(ColsOut[0][1].toInt(), 1);
  EXPECT_EQ(ColsOut[0][2].toInt(), 5);
  EXPECT_EQ(Reset.count(), 0);
  EXPECT_EQ(Layout.count(), 0);
}

TEST(StringGridStore, ClearColumnEmptiesOnlyTheRowsWithinTheCount) {
  TStringGrid Grid(nullptr, 3, 4);
  for (int Row = 0; Row < 4; ++Row) {
    Grid.SetCell(1, Row, "in");
    Grid.SetCell(2, Row, "other");
  }
  // Row 6 is below the four rows of the grid. Clearing a column stops at the row count, so this
  // text must survive.
  Grid.SetCell(1, 6, "below");
  Grid.ClearColumn(1);
  for (int Row = 0; Row < 4; ++Row) {
    EXPECT_EQ(Grid.Cell(1, Row), QString()) << Row;
    EXPECT_EQ(Grid.Cell(2, Row), QStringLiteral("other")) << Row;
  }
  EXPECT_EQ(Grid.Cell(1, 6), QStringLiteral("below"));
}

TEST(StringGridStore, ClearRowEmptiesEveryStoredCellOfTheRow) {
  TStringGrid Grid(nullptr, 3, 4);
  Grid.SetCell(0, 2, "a");
  Grid.SetCell(2, 2, "b");
  // Unlike ClearColumn, ClearRow is not bounded by the counts: column 57 is far outside the three
  // columns and is emptied too.
  Grid.SetCell(57, 2, "outside");
  Grid.SetCell(1, 1, "above");
  Grid.SetCell(1, 3, "below");
  Grid.ClearRow(2);
  for (int Col : {0, 2, 57}) {
    EXPECT_EQ(Grid.Cell(Col, 2), QString()) << Col;
  }
  EXPECT_EQ(Grid.Cell(1, 1), QStringLiteral("above"));
  EXPECT_EQ(Grid.Cell(1, 3), QStringLiteral("below"));
}

TEST(StringGridStore, TheModelReportsTheTextsForDisplayAndEditing) {
  TStringGrid Grid(nullptr, 3, 2);
  // The comma stays as it was typed; the grid hands the text out unparsed under both roles.
  Grid.SetCell(2, 1, "1,5");
  const QModelIndex Index = Grid.model()->index(1, 2);
  EXPECT_EQ(Grid.model()->data(Index, Qt::DisplayRole).toString(), QStringLiteral("1,5"));
  EXPECT_EQ(Grid.model()->data(Index, Qt::EditRole).toString(), QStringLiteral("1,5"));
  EXPECT_EQ(DisplayText(Grid, 0, 0), QString());
}

TEST(StringGridStore, SetDataStoresAnEditAndSendsItWithTheNextUpdate) {
  TStringGrid Grid(nullptr, 3, 3);
  QAbstractItemModel* Model = Grid.model();
  QSignalSpy Changed(Model, &QAbstractItemModel::dataChanged);
  // Only a valid index with the edit role is accepted. The two refused calls return false and
  // leave "5" in the cell, and they add no signal to the one counted below.
  EXPECT_TRUE(Model->setData(Model->index(1, 2), QStringLiteral("5"), Qt::EditRole));
  EXPECT_EQ(Grid.Cell(2, 1), QStringLiteral("5"));
  EXPECT_FALSE(Model->setData(Model->index(1, 2), QStringLiteral("6"), Qt::DisplayRole));
  EXPECT_FALSE(Model->setData(QModelIndex(), QStringLiteral("6"), Qt::EditRole));
  EXPECT_EQ(Grid.Cell(2, 1), QStringLiteral("5"));
  QApplication::processEvents();
  ASSERT_EQ(Changed.count(), 1);
  EXPECT_EQ(Changed[0][0].value<QModelIndex>(), Model->index(1, 2));
}

TEST(StringGridStore, TooltipsComeFromTheGivenFunctionOrShowTheWholeText) {
  TStringGrid Grid(nullptr, 3, 3);
  // Returns the QVariant itself, because an invalid one, which means no tooltip, could not be told
  // from an empty string after toString().
  const auto ToolTip = [&Grid](int Col, int Row) {
    return Grid.model()->data(Grid.model()->index(Row, Col), Qt::ToolTipRole);
  };
  Grid.SetCell(1, 1, "0.333333333333333");
  EXPECT_EQ(ToolTip(1, 1).toString(), QStringLiteral("0.333333333333333"));
  EXPECT_FALSE(ToolTip(0, 0).isValid()) << "an empty cell has no tooltip";
  // Once a function is set it decides alone: the empty cell (1, 2) now has a tooltip, while (2, 1)
  // has none because the null string it returns becomes an invalid value.
  Grid.SetToolTips([&Grid](int Col, int Row) {
    return Col == 1 ? QStringLiteral("место %1: ").arg(Row) + Grid.Cell(Col, Row) : QString();
  });
  EXPECT_EQ(ToolTip(1, 1).toString(), QStringLiteral("место 1: 0.333333333333333"));
  EXPECT_EQ(ToolTip(1, 2).toString(), QStringLiteral("место 2: "));
  EXPECT_FALSE(ToolTip(2, 1).isValid());
}

// ----------------------------------------------------------------- the view

TEST(StringGridView, HasNoHeadersFixedSizesGridLinesAndRectangleSelection) {
  TStringGrid Grid(nullptr, 3, 3);
  EXPECT_TRUE(Grid.horizontalHeader()->isHidden());
  EXPECT_TRUE(Grid.verticalHeader()->isHidden());
  EXPECT_EQ(Grid.columnWidth(2), 50);
  EXPECT_EQ(Grid.rowHeight(2), 30);
  // Columns and rows added after construction must get the same 50 by 30 pixels as the first ones.
  Grid.SetColCount(5);
  Grid.SetRowCount(5);
  EXPECT_EQ(Grid.columnWidth(4), 50);
  EXPECT_EQ(Grid.rowHeight(4), 30);
  EXPECT_TRUE(Grid.showGrid());
  EXPECT_EQ(Grid.selectionMode(), QAbstractItemView::ContiguousSelection);
  EXPECT_EQ(Grid.selectionBehavior(), QAbstractItemView::SelectItems);
  EXPECT_FALSE(Grid.wordWrap());
}

TEST(StringGridView, CellsKeepTheWindowColourInsideAColouredParent) {
  QWidget Parent;
  QPalette Yellow = Parent.palette();
  // Qt hands a parent's palette down to its children, so without a palette of its own the grid
  // would turn yellow as well. Base is the role that fills the cells, and it is compared in the
  // three colour groups because an inactive or disabled window uses another one.
  Yellow.setColor(QPalette::Window, Qt::yellow);
  Yellow.setColor(QPalette::Base, Qt::yellow);
  Parent.setPalette(Yellow);
  TStringGrid Grid(&Parent, 3, 3);
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(Grid.palette().color(Group, QPalette::Base),
              QGuiApplication::palette().color(Group, QPalette::Base))
        << Group;
  }
}

TEST(StringGridView, EditabilitySetsTheEditTriggersAndTheCellFlags) {
  TStringGrid Grid(nullptr, 2, 2);
  const QModelIndex Index = Grid.model()->index(1, 1);
  EXPECT_FALSE(Grid.Editable());
  EXPECT_EQ(Grid.editTriggers(), QAbstractItemView::NoEditTriggers);
  // Two things have to agree here: the triggers, which say what input opens an editor, and the
  // cell's flag, without which Qt refuses to edit it.
  EXPECT_FALSE(Grid.model()->flags(Index) & Qt::ItemIsEditable);

  Grid.SetEditable(true);
  EXPECT_TRUE(Grid.Editable());
  // A click on the selected cell is the grid's own trigger, not Qt's delayed SelectedClicked.
  EXPECT_EQ(Grid.editTriggers(), QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
  EXPECT_TRUE(Grid.model()->flags(Index) & Qt::ItemIsEditable);

  Grid.SetEditable(false);
  EXPECT_EQ(Grid.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(Grid.model()->flags(Index) & Qt::ItemIsEditable);
}

TEST(StringGridView, ScrollBarStyleSetsThePolicies) {
  // Each style allows bars in the directions it names. An allowed bar is still shown only when the
  // contents do not fit.
  const struct {
    TScrollStyle Style;
    Qt::ScrollBarPolicy Horizontal, Vertical;
  } Cases[] = {
      {TScrollStyle::None, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
      {TScrollStyle::Horizontal, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff},
      {TScrollStyle::Vertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded},
      {TScrollStyle::Both, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded},
  };
  TStringGrid Grid(nullptr, 2, 2);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(static_cast<int>(Case.Style));
    Grid.SetScrollBars(Case.Style);
    EXPECT_EQ(Grid.horizontalScrollBarPolicy(), Case.Horizontal);
    EXPECT_EQ(Grid.verticalScrollBarPolicy(), Case.Vertical);
  }
}

// ------------------------------------------------------------ batched updates

struct ChangedRange {
  int Left, Top, Right, Bottom;
  bool operator==(const ChangedRange& Other) const {
    return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
  }
  bool Contains(int Col, int Row) const {
    return Col >= Left && Col <= Right && Row >= Top && Row <= Bottom;
  }
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages,
// which would otherwise show the raw bytes.
void PrintTo(const ChangedRange& Range, std::ostream* Out) {
  *Out << "[" << Range.Left << "," << Range.Top << " .. " << Range.Right << "," << Range.Bottom
       << "]";
}

// Keeps the order in which the signals came, so comparing with a list checks their order as well
// as their extent.
std::vector<ChangedRange> Ranges(const QSignalSpy& Spy) {
  std::vector<ChangedRange> Result;
  for (const QList<QVariant>& Args : Spy) {
    const auto TopLeft = Args[0].value<QModelIndex>();
    const auto BottomRight = Args[1].value<QModelIndex>();
    Result.push_back({TopLeft.column(), TopLeft.row(), BottomRight.column(), BottomRight.row()});
  }
  return Result;
}

TEST(StringGridBatch, ATableauOfWritesSendsOneUpdateOnFlush) {
  TStringGrid Grid(nullptr, 100, 50);
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  for (int Row = 0; Row < 50; ++Row) {
    for (int Col = 0; Col < 100; ++Col) {
      Grid.SetCell(Col, Row, QString::number(Row * 100 + Col));
    }
  }
  // The 5000 writes have sent nothing yet. The flush joins them into one rectangle, and the pass
  // of the event loop after it must not send them a second time.
  EXPECT_EQ(Changed.count(), 0);
  Grid.FlushUpdates();
  EXPECT_EQ(Ranges(Changed), (std::vector<ChangedRange>{{0, 0, 99, 49}}));
  QApplication::processEvents();
  EXPECT_EQ(Changed.count(), 1);
  // The text written at column 37, row 21 is 21 * 100 + 37 = 2137.
  EXPECT_EQ(DisplayText(Grid, 37, 21), QStringLiteral("2137"));
}

// Writes scattered over a grid are sent on the next pass of the event loop as
// the one rectangle around them; a write that changes nothing and a cell
// beyond the counts are not part of it.
TEST(StringGridBatch, TheEventLoopSendsTheRectangleAroundTheChangedCells) {
  TStringGrid Grid(nullptr, 10, 10);
  Grid.SetCell(0, 0, "same");
  QApplication::processEvents();
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SetCell(0, 0, "same");
  for (int Col = 1; Col <= 3; ++Col)
    Grid.SetCell(Col, 1, "run");
  Grid.SetCell(7, 2, "b");
  Grid.SetMark(8, 4, TCellMark::PivotCell);
  for (int Row = 7; Row <= 8; ++Row)
    Grid.SetCell(2, Row, "column");
  Grid.SetCell(30, 40, "outside");
  EXPECT_EQ(Changed.count(), 0);
  QApplication::processEvents();
  EXPECT_EQ(Ranges(Changed), (std::vector<ChangedRange>{{1, 1, 8, 8}}));
}

// What the window system holds of each cell a grid shows, as its last
// paint left it: the cells' insides, since Qt draws the grid line at a cell's
// corner a pixel aside after some partial repaints.
std::vector<QImage> OnScreen(const TStringGrid& Grid) {
  // Takes the pixels from the screen. Grabbing the widget instead would make it paint itself anew
  // and hide a cell that had been left stale.
  const QImage Window = Grid.screen()->grabWindow(Grid.window()->winId()).toImage();
  // The picture covers the whole window, so cell positions, which are relative to the viewport,
  // have to be shifted by this point.
  const QPoint Origin = Grid.viewport()->mapTo(Grid.window(), QPoint(0, 0));
  std::vector<QImage> Cells;
  for (int Row = 0; Row < Grid.RowCount(); ++Row) {
    for (int Col = 0; Col < Grid.ColCount(); ++Col) {
      // Partly shown cells too: what shows of them.
      const QRect Shown = Grid.visualRect(Grid.model()->index(Row, Col)).adjusted(2, 2, -2, -2) &
                          Grid.viewport()->rect();
      // Cells scrolled out of view leave nothing after the cut with the viewport and are left out.
      // Two results can therefore be compared only at the same scroll position.
      if (!Shown.isEmpty())
        Cells.push_back(Window.copy(Shown.translated(Origin)));
    }
  }
  return Cells;
}

// What a shown grid shows is always what a whole repaint would draw: after
// writes in sight and out of it, and after scrolling to cells that changed
// while out of sight.
TEST(StringGridBatch, AShownGridNeverShowsAStaleCell) {
  TStringGrid Grid(nullptr, 40, 40);
  // The last row and column show in part, their texts cut through.
  Grid.resize(270, 125);
  Grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  QApplication::processEvents();
  Grid.SetCell(0, 0, "seen");
  Grid.SetCell(1, 1, "seen too");
  Grid.SetCell(30, 30, "out of sight");
  Grid.SetMark(35, 2, TCellMark::PivotCell);

  // The flush, the update it asks for and the paint each take a pass of the event loop.
  const auto Settle = [] {
    for (int Pass = 0; Pass < 3; ++Pass)
      QApplication::processEvents();
  };
  const auto ExpectNoStaleCell = [&Grid, &Settle](const char* After) {
    Settle();
    const std::vector<QImage> Shown = OnScreen(Grid);
    Grid.viewport()->update();
    Settle();
    EXPECT_EQ(Shown, OnScreen(Grid)) << After;
  };
  ExpectNoStaleCell("writes in sight and out of it");
  Grid.scrollTo(Grid.model()->index(30, 30));
  ExpectNoStaleCell("scrolled to the cell written out of sight");
  Grid.scrollTo(Grid.model()->index(2, 35));
  ExpectNoStaleCell("scrolled to the mark set out of sight");
  // Rounds of scattered writes, as ticks make them, each followed by a scroll.
  unsigned Seed = 7;
  const auto Next = [&Seed](int Below) {
    Seed = Seed * 1103515245u + 12345u;
    return static_cast<int>((Seed >> 16) % static_cast<unsigned>(Below));
  };
  for (int Round = 0; Round < 6; ++Round) {
    for (int Write = 0; Write < 300; ++Write)
      Grid.SetCell(Next(40), Next(40), QString::number(Next(1000)));
    ExpectNoStaleCell("a round of writes");
    Grid.scrollTo(Grid.model()->index(Next(40), Next(40)));
    ExpectNoStaleCell("a scroll after it");
  }
}

TEST(StringGridBatch, ContentsPutBackRepaintTheWholeGrid) {
  TStringGrid Grid(nullptr, 6, 4);
  // Taken before the write. Putting it back changes one cell, yet the whole 6 by 4 grid is
  // reported, since the contents are replaced as a whole and not compared cell by cell.
  const TGridContents Empty = Grid.Contents();
  Grid.SetCell(1, 1, "x");
  QApplication::processEvents();
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SetContents(Empty);
  QApplication::processEvents();
  EXPECT_EQ(Ranges(Changed), (std::vector<ChangedRange>{{0, 0, 5, 3}}));
}

TEST(StringGridBatch, WritesThatChangeNothingVisibleSendNoUpdate) {
  TStringGrid Grid(nullptr, 4, 4);
  Grid.SetCell(1, 1, "x");
  Grid.SetCell(2, 2, "y");
  QApplication::processEvents();
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SetCell(1, 1, "x");
  Grid.SetCell(9, 9, "outside");
  Grid.ClearColumn(0);
  // This change is still waiting when the next line removes its row. It must be dropped then, and
  // not be sent for a cell that no longer exists.
  Grid.SetCell(3, 3, "shrunk away");
  Grid.SetRowCount(2);
  Grid.FlushUpdates();
  QApplication::processEvents();
  EXPECT_EQ(Changed.count(), 0);
}

// ----------------------------------------------------------------- contents

// Every text within a margin beyond the counts, and every mark there.
struct GridPicture {
  int Cols, Rows;
  std::map<std::pair<int, int>, QString> Texts;
  std::map<std::pair<int, int>, int> Marks;
  bool operator==(const GridPicture& Other) const {
    return Cols == Other.Cols && Rows == Other.Rows && Texts == Other.Texts && Marks == Other.Marks;
  }
};

GridPicture Picture(const TStringGrid& Grid) {
  GridPicture P{Grid.ColCount(), Grid.RowCount(), {}, {}};
  // Twelve columns and rows take in the farthest cells the contents test writes: (9, 7), (10, 6)
  // and (8, 8).
  for (int Row = 0; Row < 12; ++Row) {
    for (int Col = 0; Col < 12; ++Col) {
      if (!Grid.Cell(Col, Row).isEmpty())
        P.Texts[{Col, Row}] = Grid.Cell(Col, Row);
      if (Grid.Marks(Col, Row))
        P.Marks[{Col, Row}] = static_cast<int>(Grid.Marks(Col, Row));
    }
  }
  return P;
}

// Texts inside and outside the counts, one character to a byte or not, and
// marks come back exactly, whatever happened to the grid in between.
TEST(StringGridContents, PutBackEveryTextCountAndMarkAsTheyWere) {
  // The texts differ in how they can be stored: Latin-1 fits one byte to a character, the Arabic
  // separator does not, and a character outside the plane needs two UTF-16 units. A lone surrogate
  // is not valid Unicode and would be lost on a way through UTF-8.
  const struct {
    const char* Name;
    QString Text;
  } Cases[] = {
      {"Latin-1", QStringLiteral("-0.333333333333333")},
      {"Arabic separator", QString::fromUtf8("1٫5")},
      {"outside the plane", QString::fromUtf8("x \xF0\x9F\x98\x80 y")},
      {"a lone surrogate", QString(QChar(0xD800)) + QStringLiteral("z")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TStringGrid Grid(nullptr, 5, 4);
    Grid.SetCell(0, 0, Case.Text);
    Grid.SetCell(4, 3, QStringLiteral("edge"));
    Grid.SetCell(9, 7, QStringLiteral("far"));
    Grid.SetCell(2, 1, QStringLiteral("emptied"));
    Grid.SetCell(2, 1, QString());
    // The mantissa holds fifteen digits and the exponent is the power of ten of the first one:
    // 333333333333333 with -1 reads as -0.333333333333333, and 125000000000000 with 20 reads as
    // 1.25E20.
    Grid.SetNumber(3, 0, DecimalDigits(true, 333333333333333, -1));
    Grid.SetNumber(10, 6, DecimalDigits(false, 125000000000000, 20));
    Grid.SetMark(1, 2, TCellMark::PivotRow);
    // A second mark on the same cell is added to the first, so both flags have to come back.
    Grid.SetMark(1, 2, TCellMark::PivotCell);
    Grid.SetMark(8, 8, TCellMark::NextPivotRow);
    const GridPicture Before = Picture(Grid);
    const TGridContents Saved = Grid.Contents();

    Grid.SetCell(0, 0, QStringLiteral("other"));
    Grid.SetCell(3, 3, QStringLiteral("new"));
    // Differs from the saved number in the last digit only.
    Grid.SetNumber(3, 0, DecimalDigits(true, 333333333333334, -1));
    // Writes the very text the number reads as, so a cell that looks unchanged also takes part in
    // putting the contents back.
    Grid.SetCell(10, 6, QStringLiteral("1.25E20"));
    Grid.ClearRow(7);
    Grid.ClearMarks();
    Grid.SetMark(0, 0, TCellMark::EnteringColumn);
    Grid.SetRowCount(9);
    Grid.SetColCount(2);
    // Makes sure the grid really differs before the contents are put back; otherwise the checks
    // below would prove nothing.
    ASSERT_NE(Grid.Contents(), Saved);

    Grid.SetContents(Saved);
    EXPECT_EQ(Picture(Grid), Before);
    EXPECT_EQ(Grid.Contents(), Saved);
    EXPECT_EQ(Grid.model()->rowCount(), 4);
    EXPECT_EQ(Grid.model()->columnCount(), 5);
    // The counts are back at 5 by 4, so the grid has to grow to show that the text at (9, 7) was
    // restored outside them.
    Grid.SetColCount(10);
    Grid.SetRowCount(8);
    EXPECT_EQ(DisplayText(Grid, 9, 7), QStringLiteral("far")) << "kept outside the counts";
    EXPECT_EQ(Grid.Cell(3, 0), QStringLiteral("-0.333333333333333"));
    EXPECT_EQ(Grid.Cell(10, 6), QStringLiteral("1.25E20"));
  }
}

// A number's digits become its text only when the cell is drawn or read; the
// text is the one the number text would have been when written.
TEST(StringGridStore, NumbersReadAsTheTextOfTheirDigits) {
  const struct {
    const char* Separator;
    bool Negative;
    std::uint64_t Mantissa;
    int Exponent;
  } Cases[] = {
      {".", false, 0, 0},
      {".", true, 166666666666667, 0},
      {",", false, 500000000000000, -5},
      {"\u066B", false, 150000000000000, 0},
      {"\U0001D7CE", true, 100000000000000, 14},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Separator);
    SetDecimalSeparator(QString::fromUtf8(Case.Separator));
    // Formed while the case's separator is in force. The separator is changed before the cell is
    // first read, so the cell must remember the one it was written with.
    const QString Expected = FormatDecimal(Case.Negative, Case.Mantissa, Case.Exponent);
    TStringGrid Grid(nullptr, 3, 3);
    // A text goes in first to show that a number replaces it; further down a text replaces the
    // number.
    Grid.SetCell(1, 1, QStringLiteral("typed"));
    Grid.SetNumber(1, 1, DecimalDigits(Case.Negative, Case.Mantissa, Case.Exponent));
    // Another separator later changes no text already written.
    SetDecimalSeparator(QStringLiteral("."));
    EXPECT_EQ(Grid.Cell(1, 1), Expected);
    EXPECT_EQ(DisplayText(Grid, 1, 1), Expected);
    EXPECT_EQ(Grid.model()->data(Grid.model()->index(1, 1), Qt::EditRole).toString(), Expected);
    Grid.SetCell(1, 1, QStringLiteral("typed again"));
    EXPECT_EQ(Grid.Cell(1, 1), QStringLiteral("typed again"));
  }
  SetDecimalSeparator(QStringLiteral("."));
}

TEST(StringGridBatch, ANumberWrittenAgainSendsNoUpdate) {
  TStringGrid Grid(nullptr, 4, 4);
  Grid.SetNumber(2, 2, DecimalDigits(false, 250000000000000, 0));
  QApplication::processEvents();
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SetNumber(2, 2, DecimalDigits(false, 250000000000000, 0));
  Grid.FlushUpdates();
  EXPECT_EQ(Changed.count(), 0);
  // One unit in the fifteenth digit is a change that has to be sent.
  Grid.SetNumber(2, 2, DecimalDigits(false, 250000000000001, 0));
  Grid.FlushUpdates();
  EXPECT_EQ(Ranges(Changed), (std::vector<ChangedRange>{{2, 2, 2, 2}}));
}

TEST(StringGridContents, PuttingBackSendsOneUpdateOfTheWholeGrid) {
  TStringGrid Grid(nullptr, 100, 50);
  for (int Row = 0; Row < 50; ++Row) {
    for (int Col = 0; Col < 100; ++Col) {
      Grid.SetCell(Col, Row, QString::number(Row * 100 + Col));
    }
  }
  const TGridContents Saved = Grid.Contents();
  // Leaves one empty row, so putting the contents back has to bring 49 rows back as well as the
  // texts.
  Grid.SetRowCount(1);
  Grid.ClearRow(0);
  QApplication::processEvents();
  QSignalSpy Changed(Grid.model(), &QAbstractItemModel::dataChanged);
  Grid.SetContents(Saved);
  // Putting contents back is batched like any other write: dataChanged waits for the event loop
  // and then covers the grid once.
  EXPECT_EQ(Changed.count(), 0);
  QApplication::processEvents();
  EXPECT_EQ(Ranges(Changed), (std::vector<ChangedRange>{{0, 0, 99, 49}}));
  EXPECT_EQ(DisplayText(Grid, 37, 21), QStringLiteral("2137"));
}

// ------------------------------------------------------------- editor events

struct EditEvent {
  char Kind;  // 'G' get, 'S' set
  int Col, Row;
  QString Value;
  QString CellText;  // the cell's text when the event came
  bool operator==(const EditEvent& Other) const {
    return Kind == Other.Kind && Col == Other.Col && Row == Other.Row && Value == Other.Value &&
           CellText == Other.CellText;
  }
};

void PrintTo(const EditEvent& Event, std::ostream* Out) {
  *Out << Event.Kind << "(" << Event.Col << "," << Event.Row << ",\"" << Event.Value.toStdString()
       << "\" cell \"" << Event.CellText.toStdString() << "\")";
}

using Events = std::vector<EditEvent>;

// The usual opening, where the editor is offered the cell's own text. A test in which the two
// differ writes the event out in full.
EditEvent Get(int Col, int Row, const QString& Value) {
  return {'G', Col, Row, Value, Value};
}
// Value and cell text are the same because the grid stores a change before it raises the set
// event.
EditEvent Set(int Col, int Row, const QString& Value) {
  return {'S', Col, Row, Value, Value};
}

const char* Name(TEditorInput Kind) {
  switch (Kind) {
    case TEditorInput::Type:
      return "type";
    case TEditorInput::Paste:
      return "paste";
    case TEditorInput::Backspace:
      return "backspace";
    case TEditorInput::Delete:
      return "delete";
    case TEditorInput::Cut:
      return "cut";
  }
  return "";
}

// Applies one user change to an editor that has just opened (text selected).
void Change(QLineEdit* Editor, TEditorInput Kind) {
  ApplyEditorInput(Editor, Kind, Kind == TEditorInput::Paste ? "99" : "7");
}

// QTest's double click sends the double-click event alone; a real one comes after a click.
void DoubleClick(TStringGrid* Grid, const QModelIndex& Index) {
  const QPoint Centre = Grid->visualRect(Index).center();
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
  QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centre);
}

// An editable grid in a shown, active window beside another input, with every
// editor event recorded together with the cell's text at that moment.
class StringGridEditTest : public testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    auto* Layout = new QVBoxLayout(Window.get());
    // The window owns the grid and the other input, so the plain pointers to them must not be used
    // once the window is gone.
    Grid = new TStringGrid(Window.get(), 5, 4);
    Other = new QLineEdit(Window.get());
    Layout->addWidget(Grid);
    Layout->addWidget(Other);
    Window->resize(400, 300);
    Grid->SetEditable(true);
    Grid->OnGetEditText = [this](int Col, int Row, QString& Value) {
      // Logged before the test's own handler runs, so the entry keeps the value the grid offered
      // and not what the handler made of it.
      Recorded.push_back({'G', Col, Row, Value, Grid->Cell(Col, Row)});
      EditorTextAtGet.push_back(Grid->OpenEditor() ? Grid->OpenEditor()->text() : "<none>");
      // The handlers are optional, and calling an empty std::function would throw.
      if (OnGet)
        OnGet(Col, Row, Value);
    };
    Grid->OnSetEditText = [this](int Col, int Row, const QString& Value) {
      Recorded.push_back({'S', Col, Row, Value, Grid->Cell(Col, Row)});
      if (OnSet)
        OnSet(Col, Row, Value);
    };
    Window->show();
    Window->activateWindow();
    QApplication::processEvents();
    // Keyboard focus needs an active window. A fatal failure here keeps the test body from running
    // and failing in less obvious ways.
    ASSERT_EQ(QApplication::activeWindow(), Window.get());
  }

  QModelIndex IndexOf(int Col, int Row) const { return Grid->model()->index(Row, Col); }

  // Opens the editor as a program would, without mouse or key. The result is null when no editor
  // opened, so callers assert it before use.
  QLineEdit* Open(int Col, int Row) {
    const QModelIndex Index = IndexOf(Col, Row);
    Grid->setFocus();
    Grid->setCurrentIndex(Index);
    Grid->edit(Index);
    auto* Editor = qobject_cast<QLineEdit*>(Grid->indexWidget(Index));
    EXPECT_EQ(Grid->OpenEditor(), Editor);
    return Editor;
  }

  // What a locked cell's guard does: remember the text on opening, put it back on every change.
  void Guard() {
    OnGet = [this](int, int, QString& Value) { Saved = Value; };
    // Writing into the cell being edited raises the get event again, so Saved is taken anew from
    // the text just put back and stays the same.
    OnSet = [this](int Col, int Row, const QString&) { Grid->SetCell(Col, Row, Saved); };
  }

  Events Recorded;
  QStringList EditorTextAtGet;
  TStringGrid::GetEditTextEvent OnGet;
  TStringGrid::SetEditTextEvent OnSet;
  QString Saved;
  // Last, so that the window goes first: closing it ends an open edit through the handlers.
  std::unique_ptr<QWidget> Window;
  TStringGrid* Grid = nullptr;
  QLineEdit* Other = nullptr;
};

TEST_F(StringGridEditTest, OpeningRaisesTheGetEventBeforeTheEditorShowsText) {
  Grid->SetCell(2, 1, "old");
  QLineEdit* Editor = Open(2, 1);
  ASSERT_NE(Editor, nullptr);
  EXPECT_EQ(Recorded, (Events{Get(2, 1, "old")}));
  // The editor exists at the get event but is still empty, so the handler can change the text
  // before anything is shown.
  EXPECT_EQ(EditorTextAtGet, QStringList{QString()});
  EXPECT_EQ(Editor->text(), QStringLiteral("old"));
  EXPECT_EQ(Editor->selectedText(), QStringLiteral("old"));
  EXPECT_TRUE(Editor->hasFocus());
}

TEST_F(StringGridEditTest, TheEditorShowsWhatTheGetEventLeavesInValue) {
  Grid->SetCell(1, 1, "cell");
  OnGet = [](int, int, QString& Value) { Value = "shown"; };
  QLineEdit* Editor = Open(1, 1);
  ASSERT_NE(Editor, nullptr);
  EXPECT_EQ(Editor->text(), QStringLiteral("shown"));
  EXPECT_EQ(Editor->selectedText(), QStringLiteral("shown"));
  // The handler's text goes to the editor alone; the cell keeps its own until the edit changes or
  // ends.
  EXPECT_EQ(Grid->Cell(1, 1), QStringLiteral("cell"));
  EXPECT_EQ(Recorded, (Events{{'G', 1, 1, "cell", "cell"}}));
}

TEST_F(StringGridEditTest, RealInputOpensTheEditorOfTheCurrentCell) {
  // In the last case the key does two things: it opens the editor with "ab" selected and then
  // replaces that text, so a set event with "5" follows the get event.
  const struct {
    const char* Name;
    std::function<void(TStringGrid*, const QModelIndex&)> Act;
    QString Shown;
    Events Expected;
  } Cases[] = {
      {"double click on another cell",
       [](TStringGrid* Grid, const QModelIndex& Index) {
         // Moves away first, so that the first click of the pair falls on a cell that is not
         // current and does not open the editor by itself.
         Grid->setCurrentIndex(Grid->model()->index(0, 0));
         DoubleClick(Grid, Index);
       },
       "ab",
       {Get(3, 2, "ab")}},
      {"a click on the selected cell",
       [](TStringGrid* Grid, const QModelIndex& Index) {
         QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                           Grid->visualRect(Index).center());
       },
       "ab",
       {Get(3, 2, "ab")}},
      {"F2",
       [](TStringGrid* Grid, const QModelIndex&) { QTest::keyClick(Grid, Qt::Key_F2); },
       "ab",
       {Get(3, 2, "ab")}},
      {"a typed key",
       [](TStringGrid* Grid, const QModelIndex&) { QTest::keyClick(Grid, '5'); },
       "5",
       {Get(3, 2, "ab"), Set(3, 2, "5")}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Drops the set event raised when the end of the case before closed its editor.
    Recorded.clear();
    Grid->SetCell(3, 2, "ab");
    Grid->setFocus();
    Grid->setCurrentIndex(IndexOf(3, 2));
    Case.Act(Grid, IndexOf(3, 2));
    QLineEdit* Editor = Grid->OpenEditor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Grid->indexWidget(IndexOf(3, 2)), Editor);
    EXPECT_EQ(Editor->text(), Case.Shown);
    EXPECT_EQ(Recorded, Case.Expected);
    // Changing the current cell ends the edit, so the next case has to open an editor of its own.
    Grid->setCurrentIndex(IndexOf(0, 0));
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
  }
}

TEST_F(StringGridEditTest, EveryUserChangeIsStoredAndThenRaisesTheSetEvent) {
  const struct {
    TEditorInput Kind;
    QString After;
  } Cases[] = {
      {TEditorInput::Type, "7"},    {TEditorInput::Paste, "99"}, {TEditorInput::Backspace, "ab"},
      {TEditorInput::Delete, "bc"}, {TEditorInput::Cut, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Name(Case.Kind));
    Grid->SetCell(1, 2, "abc");
    Recorded.clear();
    QLineEdit* Editor = Open(1, 2);
    ASSERT_NE(Editor, nullptr);
    Change(Editor, Case.Kind);
    EXPECT_EQ(Editor->text(), Case.After);
    EXPECT_EQ(Grid->Cell(1, 2), Case.After);
    EXPECT_EQ(Recorded, (Events{Get(1, 2, "abc"), Set(1, 2, Case.After)}));
    Grid->setCurrentIndex(IndexOf(0, 0));
  }
  // Cut is the last case, so the clipboard holds what it took out of the editor.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

TEST_F(StringGridEditTest, TypingSeveralCharactersRaisesOneSetEventEach) {
  QLineEdit* Editor = Open(0, 3);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "1,5");
  // Every key stores the text so far and reports it, including the unfinished number "1,".
  EXPECT_EQ(Recorded, (Events{Get(0, 3, ""), Set(0, 3, "1"), Set(0, 3, "1,"), Set(0, 3, "1,5")}));
  EXPECT_EQ(Grid->Cell(0, 3), QStringLiteral("1,5"));
}

TEST_F(StringGridEditTest, EveryWayOfClosingStoresTheEditorTextAndRaisesTheSetEventOnce) {
  const struct {
    const char* Name;
    std::function<void(QLineEdit*)> Close;
  } Cases[] = {
      {"return", [](QLineEdit* Editor) { QTest::keyClick(Editor, Qt::Key_Return); }},
      {"click on another cell",
       [this](QLineEdit*) {
         QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                           Grid->visualRect(IndexOf(0, 0)).center());
       }},
      {"focus leaves", [this](QLineEdit*) { Other->setFocus(); }},
  };
  // The editor shows a text that differs from the cell, so closing must store it.
  OnGet = [](int, int, QString& Value) { Value = "shown"; };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Grid->SetCell(2, 2, "cell");
    Recorded.clear();
    QLineEdit* Editor = Open(2, 2);
    ASSERT_NE(Editor, nullptr);
    Case.Close(Editor);
    QApplication::processEvents();
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
    // The view must have let go of the editor too, not just the grid's own record of it.
    EXPECT_EQ(Grid->indexWidget(IndexOf(2, 2)), nullptr);
    EXPECT_EQ(Grid->Cell(2, 2), QStringLiteral("shown"));
    // One way of closing can set off another, for example when a click also moves the focus; a
    // single set event is expected even so.
    EXPECT_EQ(Recorded, (Events{{'G', 2, 2, "cell", "cell"}, Set(2, 2, "shown")}));
  }
}

TEST_F(StringGridEditTest, AProgramWriteIntoTheEditorCellReloadsTheEditorAtOnce) {
  Grid->SetCell(1, 0, "old");
  QLineEdit* Editor = Open(1, 0);
  ASSERT_NE(Editor, nullptr);
  // Takes the selection off, so that finding the text selected below shows that the reload
  // selected it.
  Editor->end(false);
  Grid->SetCell(1, 0, "new");
  EXPECT_EQ(Editor->text(), QStringLiteral("new"));
  EXPECT_EQ(Editor->selectedText(), QStringLiteral("new"));
  // The cell holds "new" already, so this write raises no event. The log shows it: after the
  // opening come "new", the empty text, "again" and the empty text once more.
  Grid->SetCell(1, 0, "new");
  Grid->ClearRow(0);
  EXPECT_EQ(Editor->text(), QString());
  Grid->SetCell(1, 0, "again");
  Grid->ClearColumn(1);
  EXPECT_EQ(Editor->text(), QString());
  EXPECT_EQ(Recorded, (Events{Get(1, 0, "old"), Get(1, 0, "new"), Get(1, 0, ""), Get(1, 0, "again"),
                              Get(1, 0, "")}));
  EXPECT_EQ(Grid->OpenEditor(), Editor);
}

TEST_F(StringGridEditTest, ProgramWritesElsewhereRaiseNoEventAndLeaveTheEditorAlone) {
  QSignalSpy Changed(Grid->model(), &QAbstractItemModel::dataChanged);
  Grid->SetCell(2, 1, "mine");
  // Sends the first write now, so that it does not mix with the updates counted later.
  Grid->FlushUpdates();
  QLineEdit* Editor = Open(2, 1);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "t");
  Recorded.clear();
  Changed.clear();
  for (int Row = 0; Row < 4; ++Row) {
    for (int Col = 0; Col < 5; ++Col) {
      // The edited cell is left out here, and ClearRow(3) and ClearColumn(4) do not touch it
      // either, so nothing the program does gives the editor a reason to reload.
      if (Col != 2 || Row != 1)
        Grid->SetCell(Col, Row, QString::number(Col * 10 + Row));
    }
  }
  Grid->ClearRow(3);
  Grid->ClearColumn(4);
  QApplication::processEvents();
  EXPECT_EQ(Recorded, Events{});
  EXPECT_EQ(Editor->text(), QStringLiteral("t"));
  EXPECT_EQ(Grid->OpenEditor(), Editor);
  const std::vector<ChangedRange> Sent = Ranges(Changed);
  EXPECT_FALSE(Sent.empty());
  for (const ChangedRange& Range : Sent) {
    EXPECT_FALSE(Range.Contains(2, 1)) << testing::PrintToString(Range);
  }
  for (int Row = 0; Row < 4; ++Row) {
    for (int Col = 0; Col < 5; ++Col) {
      if (Col == 2 && Row == 1)
        continue;
      int Covering = 0;
      for (const ChangedRange& Range : Sent) {
        Covering += Range.Contains(Col, Row) ? 1 : 0;
      }
      // Together with the check above, this means the ranges cover the other 19 cells exactly
      // once: no cell is missed or sent twice.
      EXPECT_EQ(Covering, 1) << Col << "," << Row;
    }
  }

  Recorded.clear();
  // Leaving the cell closes the editor and raises the one set event expected. The write to (2, 1)
  // that follows finds no editor and raises nothing.
  Grid->setCurrentIndex(IndexOf(0, 0));
  Grid->SetCell(0, 0, "closed");
  Grid->SetCell(2, 1, "after");
  QApplication::processEvents();
  EXPECT_EQ(Recorded, (Events{Set(2, 1, "t")}));
}

TEST_F(StringGridEditTest, AGuardThatWritesTheSavedTextBackUndoesEveryChangeAtOnce) {
  const struct {
    TEditorInput Kind;
    QString Old;
    QString Typed;
  } Cases[] = {
      {TEditorInput::Type, "abc", "7"},       {TEditorInput::Paste, "abc", "99"},
      {TEditorInput::Backspace, "abc", "ab"}, {TEditorInput::Delete, "abc", "bc"},
      {TEditorInput::Cut, "abc", ""},         {TEditorInput::Type, "", "7"},
  };
  Guard();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Name(Case.Kind));
    Grid->SetCell(3, 1, Case.Old);
    Recorded.clear();
    QLineEdit* Editor = Open(3, 1);
    ASSERT_NE(Editor, nullptr);
    Change(Editor, Case.Kind);
    EXPECT_EQ(Editor->text(), Case.Old);
    EXPECT_EQ(Editor->selectedText(), Case.Old);
    EXPECT_EQ(Grid->Cell(3, 1), Case.Old);
    // The second get event comes from the guard's own write, which reloads the open editor. On
    // Return the cell already holds the old text, so the guard's write changes nothing and only
    // the closing set event is logged.
    EXPECT_EQ(Recorded, (Events{Get(3, 1, Case.Old), Set(3, 1, Case.Typed), Get(3, 1, Case.Old)}));
    Recorded.clear();
    QTest::keyClick(Editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
    EXPECT_EQ(Grid->Cell(3, 1), Case.Old);
    EXPECT_EQ(Recorded, (Events{Set(3, 1, Case.Old)}));
  }
}

TEST_F(StringGridEditTest, TheSavedTextIsTakenAgainWhenTheEditorMovesToAnotherCell) {
  Guard();
  Grid->SetCell(0, 0, "first");
  Grid->SetCell(1, 0, "second");
  QLineEdit* Editor = Open(0, 0);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClick(Editor, Qt::Key_Return);
  QApplication::processEvents();
  Editor = Open(1, 0);
  ASSERT_NE(Editor, nullptr);
  // If the text saved from the first cell were still in use, the guard would write "first" into
  // this one.
  QTest::keyClicks(Editor, "x");
  EXPECT_EQ(Editor->text(), QStringLiteral("second"));
  EXPECT_EQ(Grid->Cell(1, 0), QStringLiteral("second"));
  EXPECT_EQ(Grid->Cell(0, 0), QStringLiteral("first"));
}

TEST_F(StringGridEditTest, AWriteFromTheClosingSetEventDoesNotReopenTheEditor) {
  QLineEdit* Editor = Open(4, 3);
  ASSERT_NE(Editor, nullptr);
  Recorded.clear();
  // The handler writes while the editor is closing. Were the editor reloaded or opened again, a
  // get event would follow the single set event expected below.
  OnSet = [this](int Col, int Row, const QString&) { Grid->SetCell(Col, Row, "replaced"); };
  Other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Grid->OpenEditor(), nullptr);
  EXPECT_EQ(Grid->Cell(4, 3), QStringLiteral("replaced"));
  EXPECT_EQ(DisplayText(*Grid, 4, 3), QStringLiteral("replaced"));
  EXPECT_EQ(Recorded, (Events{Set(4, 3, "")}));
}

TEST_F(StringGridEditTest, AGetEventThatWritesTheCellLoadsTheWrittenText) {
  Grid->SetCell(1, 1, "before");
  // The write raises a second get event while the first is still being handled. There the handler
  // writes "fixed" over "fixed", which changes nothing, so the nesting ends after one level.
  OnGet = [this](int Col, int Row, QString&) { Grid->SetCell(Col, Row, "fixed"); };
  QLineEdit* Editor = Open(1, 1);
  ASSERT_NE(Editor, nullptr);
  EXPECT_EQ(Editor->text(), QStringLiteral("fixed"));
  EXPECT_EQ(Editor->selectedText(), QStringLiteral("fixed"));
  EXPECT_EQ(Recorded, (Events{Get(1, 1, "before"), Get(1, 1, "fixed")}));
}

TEST_F(StringGridEditTest, ShrinkingPastTheEditorClosesItWithoutStoringOrAnEvent) {
  const struct {
    const char* Name;
    std::function<void(TStringGrid*)> Shrink;
  } Cases[] = {
      {"rows", [](TStringGrid* Grid) { Grid->SetRowCount(2); }},
      {"columns", [](TStringGrid* Grid) { Grid->SetColCount(3); }},
  };
  // Makes the editor's text differ from the cell's. If closing stored it, the cell would read
  // "shown" and not "cell".
  OnGet = [](int, int, QString& Value) { Value = "shown"; };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Undoes the shrink of the case before; the cell at (3, 2) must exist before its editor can
    // open. Two rows cut off row 2, and three columns cut off column 3.
    Grid->SetRowCount(4);
    Grid->SetColCount(5);
    Grid->SetCell(3, 2, "cell");
    QLineEdit* Editor = Open(3, 2);
    ASSERT_NE(Editor, nullptr);
    Recorded.clear();
    Case.Shrink(Grid);
    QApplication::processEvents();
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
    EXPECT_EQ(Grid->Cell(3, 2), QStringLiteral("cell"));
    EXPECT_EQ(Recorded, Events{});
  }
}

// Everything typed is in the cell already: putting contents back closes the
// editor without storing its text again and without an event.
TEST_F(StringGridEditTest, PuttingContentsBackClosesTheEditorWithoutAnEvent) {
  Grid->SetCell(2, 1, "saved");
  const TGridContents Saved = Grid->Contents();
  QLineEdit* Editor = Open(2, 1);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "typed");
  // Shows that typing reached the cell, so the text found after the contents are put back can only
  // be the saved one.
  ASSERT_EQ(Grid->Cell(2, 1), QStringLiteral("typed"));
  Recorded.clear();
  Grid->SetContents(Saved);
  QApplication::processEvents();
  EXPECT_EQ(Grid->OpenEditor(), nullptr);
  EXPECT_EQ(Grid->indexWidget(IndexOf(2, 1)), nullptr);
  EXPECT_EQ(Grid->Cell(2, 1), QStringLiteral("saved"));
  EXPECT_EQ(Recorded, Events{});
}

// The grid tells the cells the user typed into from those the program wrote:
// a program write, a number written or contents put back make a cell the
// program's again, and cells typed again come back as typed.
TEST_F(StringGridEditTest, TypedCellsAreTheUsersUntilTheProgramWritesThem) {
  Grid->SetCell(0, 0, "program");
  for (const auto& [Col, Row, Text] :
       {std::tuple{1, 2, QStringLiteral("7")}, std::tuple{3, 0, QStringLiteral("1/3")},
        std::tuple{0, 0, QStringLiteral("over")}, std::tuple{4, 3, QStringLiteral("x")}}) {
    QLineEdit* Editor = Open(Col, Row);
    ASSERT_NE(Editor, nullptr);
    Editor->selectAll();
    QTest::keyClicks(Editor, Text);
    QTest::keyClick(Editor, Qt::Key_Return);
    QApplication::processEvents();
  }
  const TTypedCells Typed{{0, 0, "over"}, {3, 0, "1/3"}, {1, 2, "7"}, {4, 3, "x"}};
  EXPECT_EQ(Grid->TypedCells(), Typed) << "by row, then column";

  const TGridContents Before = Grid->Contents();
  Grid->SetCell(3, 0, "again");
  Grid->SetNumber(1, 2, DecimalDigits(false, 500000000000000ULL, 0));
  Grid->ClearRow(3);
  EXPECT_EQ(Grid->TypedCells(), (TTypedCells{{0, 0, "over"}}));
  Grid->ForgetTyped();
  EXPECT_TRUE(Grid->TypedCells().empty());

  Grid->Retype(Typed);
  EXPECT_EQ(Grid->TypedCells(), Typed);
  EXPECT_EQ(Grid->Contents(), Before) << "the same texts as typed";
  Grid->SetContents(Before);
  EXPECT_TRUE(Grid->TypedCells().empty()) << "contents put back are the program's";
}

TEST_F(StringGridEditTest, ShrinkingElsewhereKeepsTheEditorOpen) {
  QLineEdit* Editor = Open(0, 0);
  ASSERT_NE(Editor, nullptr);
  // Even one row and one column still hold cell (0, 0), so its editor has no reason to close.
  Grid->SetRowCount(1);
  Grid->SetColCount(1);
  EXPECT_EQ(Grid->OpenEditor(), Editor);
  EXPECT_EQ(Grid->indexWidget(IndexOf(0, 0)), Editor);
}

TEST_F(StringGridEditTest, AReadOnlyGridOpensNoEditor) {
  Grid->SetEditable(false);
  Grid->SetCell(1, 1, "text");
  const QModelIndex Index = IndexOf(1, 1);
  Grid->setFocus();
  Grid->setCurrentIndex(Index);
  // Tries in turn the inputs that open an editor in an editable grid: the double click with its
  // leading click, F2 and a typed key.
  DoubleClick(Grid, Index);
  QTest::keyClick(Grid, Qt::Key_F2);
  QTest::keyClick(Grid, '5');
  QApplication::processEvents();
  EXPECT_EQ(Grid->OpenEditor(), nullptr);
  EXPECT_EQ(Grid->indexWidget(Index), nullptr);
  EXPECT_EQ(Grid->Cell(1, 1), QStringLiteral("text"));
  EXPECT_EQ(Recorded, Events{});
}

TEST_F(StringGridEditTest, DestroyingTheGridWithAnOpenEditorCallsNoHandler) {
  QLineEdit* Editor = Open(2, 2);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "9");
  Recorded.clear();
  // The fixture's handlers read the grid through its pointer, so a call from inside the destructor
  // would use an object that is half gone. The window drops the deleted child from its list and
  // does not delete it again.
  delete Grid;
  EXPECT_EQ(Recorded, Events{});
}

TEST_F(StringGridEditTest, ClosingTheWindowWithAnOpenEditorEndsTheEditOnce) {
  QLineEdit* Editor = Open(2, 2);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "9");
  Recorded.clear();
  // Closing ends the edit and raises the set event with "9". Destroying the window afterwards must
  // not end it a second time.
  Window->close();
  QApplication::processEvents();
  Window.reset();
  QApplication::processEvents();
  EXPECT_EQ(Recorded, (Events{Set(2, 2, "9")}));
}

// ----------------------------------------- a click on the selected cell, Escape

TEST_F(StringGridEditTest, KeysTypedRightAfterAClickOnTheSelectedCellAreKept) {
  Grid->SetCell(1, 1, "old");
  Grid->setFocus();
  Grid->setCurrentIndex(IndexOf(1, 1));
  // The click opens an editor only in a cell that is both current and selected, so this has to
  // hold before the click.
  ASSERT_TRUE(Grid->selectionModel()->isSelected(IndexOf(1, 1)));
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Grid->visualRect(IndexOf(1, 1)).center());
  // At once, as a keyboard sends them: to whatever has the focus now.
  QTest::keyClicks(QApplication::focusWidget(), "42");
  QLineEdit* Editor = Grid->OpenEditor();
  ASSERT_NE(Editor, nullptr);
  EXPECT_EQ(Editor->text(), QStringLiteral("42"));
  EXPECT_EQ(Grid->Cell(1, 1), QStringLiteral("42"));
  // The editor opens with "old" selected, so "4" replaces it and "2" is added. No key is lost
  // between the click and the opening.
  EXPECT_EQ(Recorded, (Events{Get(1, 1, "old"), Set(1, 1, "4"), Set(1, 1, "42")}));
}

TEST_F(StringGridEditTest, OtherClicksOnlySelect) {
  // Current is the cell made current before the click, which goes to (1, 1) in every case. The log
  // is not cleared in between, so an event from any case would show.
  const struct {
    const char* Name;
    Qt::KeyboardModifiers Modifiers;
    QModelIndex Current;
  } Cases[] = {
      {"a cell that is not current", Qt::NoModifier, IndexOf(0, 0)},
      {"the current cell with Shift", Qt::ShiftModifier, IndexOf(1, 1)},
      {"the current cell with Ctrl", Qt::ControlModifier, IndexOf(1, 1)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Grid->setFocus();
    Grid->setCurrentIndex(Case.Current);
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Case.Modifiers,
                      Grid->visualRect(IndexOf(1, 1)).center());
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
    EXPECT_EQ(Recorded, Events{});
  }
  Grid->clearSelection();
  Grid->setCurrentIndex(IndexOf(2, 2));
  // Setting the current cell also selects it. This second call takes the selection away and leaves
  // the cell current, the one state the table above does not cover.
  Grid->clearSelection();
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Grid->visualRect(IndexOf(2, 2)).center());
  EXPECT_EQ(Grid->OpenEditor(), nullptr) << "the current cell, not selected: the click selects it";
  EXPECT_TRUE(Grid->selectionModel()->isSelected(IndexOf(2, 2)));
}

TEST_F(StringGridEditTest, EscapePutsBackTheTextTheCellHadWhenItsEditorOpened) {
  const struct {
    const char* Name;
    std::function<void(QLineEdit*)> Change;
    bool ShowOther;  // the get event shows another text than the cell's
    Events Expected;
  } Cases[] = {
      {"typed",
       [](QLineEdit* Editor) { QTest::keyClicks(Editor, "7"); },
       false,
       {Get(2, 1, "abc"), Set(2, 1, "7"), Set(2, 1, "abc"), Set(2, 1, "abc")}},
      {"cut",
       [](QLineEdit* Editor) { ApplyEditorInput(Editor, TEditorInput::Cut); },
       false,
       {Get(2, 1, "abc"), Set(2, 1, ""), Set(2, 1, "abc"), Set(2, 1, "abc")}},
      {"nothing changed", [](QLineEdit*) {}, false, {Get(2, 1, "abc"), Set(2, 1, "abc")}},
      {"shown another text",
       [](QLineEdit*) {},
       true,
       {Get(2, 1, "abc"), Set(2, 1, "abc"), Set(2, 1, "abc")}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Both branches must give the handler's type; the empty one removes the handler that an
    // earlier case may have left.
    OnGet = Case.ShowOther ? [](int, int, QString& Value) { Value = "shown"; }
                           : TStringGrid::GetEditTextEvent();
    Grid->SetCell(2, 1, "abc");
    Recorded.clear();
    QLineEdit* Editor = Open(2, 1);
    ASSERT_NE(Editor, nullptr);
    Case.Change(Editor);
    QTest::keyClick(Editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Grid->OpenEditor(), nullptr);
    EXPECT_EQ(Grid->Cell(2, 1), QStringLiteral("abc"));
    EXPECT_EQ(Recorded, Case.Expected);
  }
}

TEST_F(StringGridEditTest, EscapeAfterAProgramWriteKeepsTheWrittenText) {
  Grid->SetCell(0, 0, "old");
  QLineEdit* Editor = Open(0, 0);
  ASSERT_NE(Editor, nullptr);
  // A program write replaces the text Escape goes back to: the editor opened with "old", but after
  // "x" is typed Escape returns to "new".
  Grid->SetCell(0, 0, "new");
  QTest::keyClicks(Editor, "x");
  QTest::keyClick(Editor, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Grid->Cell(0, 0), QStringLiteral("new"));
}

TEST_F(StringGridEditTest, EscapeInAGuardedCellLeavesTheGuardsText) {
  Guard();
  Grid->SetCell(3, 1, "1");
  QLineEdit* Editor = Open(3, 1);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "5");
  QTest::keyClick(Editor, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Grid->Cell(3, 1), QStringLiteral("1"));
  // The guard has put "1" back before Escape is pressed, so there is nothing left to restore and
  // only the closing set event follows.
  EXPECT_EQ(Recorded, (Events{Get(3, 1, "1"), Set(3, 1, "5"), Get(3, 1, "1"), Set(3, 1, "1")}));
}

TEST_F(StringGridEditTest, AProgramWriteDropsTheSelectionAndKeepsTheCurrentCell) {
  Grid->setFocus();
  Grid->setCurrentIndex(IndexOf(2, 2));
  // A change in view drops the selection when the update is sent, so no highlight covers the new
  // text. The current cell stays, and the keyboard goes on from there.
  Grid->SetCell(0, 0, "x");
  QApplication::processEvents();
  EXPECT_FALSE(Grid->selectionModel()->hasSelection());
  EXPECT_EQ(Grid->currentIndex(), IndexOf(2, 2));

  // Writes that change nothing in view, and the user's own edits, leave the selection alone.
  Grid->setCurrentIndex(IndexOf(1, 1));
  // The cell reads "x" already, and the next write is outside the counts. The edit that follows is
  // the user's own, so the selection made just above must outlast all three.
  Grid->SetCell(0, 0, "x");
  Grid->SetCell(30, 30, "outside");
  QLineEdit* Editor = Open(1, 1);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "5");
  QTest::keyClick(Editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(Grid->selectionModel()->isSelected(IndexOf(1, 1)));
}

}  // namespace
