/*
 * Drives the form by keys, buttons and timer ticks and checks what a user sees of its grids: which
 * ones scroll together, where a reset leaves them, which cells are shaded as locked, where the
 * dividing line runs, what the tooltips say and whether a selection is left behind. Problems go in
 * through the fixture's entry helpers, and the helpers here read the grids through their Qt models
 * and scroll bars. Positions and pixels are read after processEvents, so that pending scrolling
 * and painting are done. Several tests first assert that a grid really moved or was selected,
 * since the later checks would otherwise pass on an untouched window.
 */
#include "platform/cell_marks.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class WindowGridsTest : public FormTest {
 protected:
  // Six rows in two variables: more than TableB, TableGB and TableNB show at once.
  void EnterSixRows() {
    // Row k is k x1 + x2 >= k + 1, so the rows differ from one another and have the point (1, 1)
    // in common.
    for (int Row = 1; Row <= 6; ++Row)
      EnterRow({QString::number(Row), "1"}, QString::number(Row + 1), true);
  }
};

// Takes the column first, as the grids' Cell does; Qt's model wants the row first, and the swap is
// made here.
QModelIndex IndexOf(const TStringGrid* Grid, int Col, int Row) {
  return Grid->model()->index(Row, Col);
}

// Asks the model directly, so no mouse has to hover. A cell without a tooltip gives an empty
// string.
QString ToolTip(const TStringGrid* Grid, int Col, int Row) {
  return Grid->model()->data(IndexOf(Grid, Col, Row), Qt::ToolTipRole).toString();
}

std::vector<TStringGrid*> AllGrids(TMainForm* F) {
  return {F->TableZ,  F->TableB,  F->TableCP,   F->TableGB, F->TableNB,
          F->TableNF, F->TableBR, F->stringDop, F->b};
}

TEST_F(WindowGridsTest, ARowIsReadBesideItsRightHandSideAndItsBasicVariable) {
  EnterSixRows();
  ASSERT_EQ(Problem.ConCount, 6);
  // TableNB can have fewer rows than the other two, so it is compared just for the rows it has.
  const auto InLine = [this](int Row) {
    const int Y = Form->TableGB->rowViewportPosition(Row);
    return Form->TableB->rowViewportPosition(Row) == Y &&
           (Row >= Form->TableNB->RowCount() || Form->TableNB->rowViewportPosition(Row) == Y);
  };
  // Down the right-hand sides with the keyboard, to the entry row at the bottom.
  Form->TableB->setFocus();
  // From row 0, six presses of Down end on row 6, the entry row below the six rows entered.
  Form->TableB->setCurrentIndex(IndexOf(Form->TableB, 0, 0));
  for (int Row = 0; Row < 6; ++Row)
    QTest::keyClick(Form->TableB, Qt::Key_Down);
  QApplication::processEvents();
  // Without this the alignment below would hold trivially, with the grids still at the top.
  EXPECT_GT(Form->TableGB->verticalScrollBar()->value(), 0);
  for (int Row = 0; Row <= 6; ++Row)
    EXPECT_TRUE(InLine(Row)) << "row " << Row;
  // The basic variables' scroll bar moves the other two back.
  Form->TableNB->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(Form->TableB->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Form->TableGB->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Form->TableNF->verticalScrollBar()->value(), 0) << "NF lists variables, not rows";
}

TEST_F(WindowGridsTest, AColumnIsReadUnderItsCostAndAboveItsValue) {
  EnterRow({"1", "2"}, "4", true);
  Form->TableGB->setFocus();
  Form->TableGB->setCurrentIndex(IndexOf(Form->TableGB, 0, 0));
  // Thirty presses from column 0 reach column 30, far enough to make TableGB scroll.
  for (int Col = 0; Col < 30; ++Col)
    QTest::keyClick(Form->TableGB, Qt::Key_Right);
  QApplication::processEvents();
  const int Offset = Form->TableGB->horizontalScrollBar()->value();
  EXPECT_GT(Offset, 0);
  for (TStringGrid* Partner : {Form->TableCP, Form->TableBR}) {
    EXPECT_EQ(Partner->horizontalScrollBar()->value(), Offset);
    EXPECT_EQ(Partner->columnViewportPosition(30), Form->TableGB->columnViewportPosition(30));
  }
  // The link is tried in the other direction too: moving TableBR has to bring TableGB and TableCP
  // back.
  Form->TableBR->horizontalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(Form->TableGB->columnViewportPosition(0), 0);
  EXPECT_EQ(Form->TableCP->columnViewportPosition(0), 0);
}

// Scrolls every grid away from its corner, with some other cell current and selected.
void ScrollEverythingAway(TMainForm* F) {
  // The current cell is set before the scroll bars, because making a cell current can scroll the
  // grid by itself. A grid that fits its view has nothing to scroll, so callers check separately
  // that TableGB moved.
  for (TStringGrid* Grid : AllGrids(F)) {
    Grid->setCurrentIndex(IndexOf(Grid, Grid->ColCount() - 1, Grid->RowCount() - 1));
    Grid->horizontalScrollBar()->setValue(Grid->horizontalScrollBar()->maximum());
    Grid->verticalScrollBar()->setValue(Grid->verticalScrollBar()->maximum());
  }
  QApplication::processEvents();
}

// Home is more than the scroll position: the first cell is current, yet nothing is selected. Qt
// keeps the two apart, so both are checked.
void ExpectEveryGridAtHome(TMainForm* F) {
  for (TStringGrid* Grid : AllGrids(F)) {
    EXPECT_EQ(Grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Grid->currentIndex(), IndexOf(Grid, 0, 0));
    EXPECT_FALSE(Grid->selectionModel()->hasSelection());
  }
}

TEST_F(WindowGridsTest, EveryResetGoesBackToTheFirstCell) {
  EnterSixRows();
  ScrollEverythingAway(Form);
  ASSERT_GT(Form->TableGB->horizontalScrollBar()->value(), 0);
  Click(Form->ButRepeat);
  QApplication::processEvents();
  {
    SCOPED_TRACE("С начала");
    ExpectEveryGridAtHome(Form);
  }
  // A new problem typed straight away lands in the first column.
  Form->TableGB->setFocus();
  QTest::keyClicks(Form->TableGB, "5");
  // Typing opens an editor that takes the focus, so Return is sent to whichever widget has it now,
  // not to the grid.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Form->TableGB->Cell(0, 0), QStringLiteral("5"));

  // The reset after "БДР не существует!!!": x1 + x2 <= 1 and x1 + x2 >= 3 have no common point.
  Click(Form->ButRepeat);
  EnterRow({"1", "1"}, "1", false);
  EnterRow({"1", "1"}, "3", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  // Scrolled after the start of the run, so that the return home seen below comes from the reset
  // at its end and not from the press of Step.
  ScrollEverythingAway(Form);
  RunToEnd();
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  ASSERT_EQ(Boxes[0].Text, QStringLiteral("БДР не существует!!!"));
  QApplication::processEvents();
  SCOPED_TRACE("after no feasible solution");
  ExpectEveryGridAtHome(Form);
}

TEST_F(WindowGridsTest, LockedCellsAreShadedWhereTheGuardUndoesTyping) {
  // Compares two answers for a cell: what Locked says, read before typing, and whether a typed "8"
  // is gone afterwards. The cell must not hold "8" already, or accepted typing would look undone.
  // Accepted text is put back so that the next phase finds the grid as it was.
  const auto ExpectShadeIsGuard = [this](const char* Phase) {
    SCOPED_TRACE(Phase);
    for (TStringGrid* Grid : {Form->TableGB, Form->TableCP}) {
      for (int Col : {0, 1, 2, 3, 4, 57, 99}) {
        SCOPED_TRACE(testing::Message()
                     << (Grid == Form->TableGB ? "TableGB " : "TableCP ") << Col);
        const int Row = 0;
        const bool Shaded = Grid->Locked(Col, Row);
        const QString Before = Grid->Cell(Col, Row);
        TypeIntoCell(Grid, Col, Row, "8");
        const bool Undone = Grid->Cell(Col, Row) == Before;
        EXPECT_EQ(Shaded, Undone);
        if (!Undone)
          Grid->SetCell(Col, Row, Before);
      }
    }
  };
  ExpectShadeIsGuard("before the first row");
  // Before the first row the number of variables is still open, so even a far column of TableGB
  // takes typing, while TableCP takes no cost yet.
  EXPECT_FALSE(Form->TableGB->Locked(57, 0));
  EXPECT_TRUE(Form->TableCP->Locked(0, 0));
  Click(Form->ButRepeat);
  EnterRow({"1", "", "3"}, "4", false);
  ExpectShadeIsGuard("after a first row of three variables");
  // Three variables fill columns 0 to 2, the blank second one included, so column 3 is the first
  // one locked.
  EXPECT_TRUE(Form->TableGB->Locked(3, 1)) << "the entry row too";
  EXPECT_FALSE(Form->TableCP->Locked(2, 0));

  // What the shade looks like in the window, in a cell the new row does not write.
  Click(Form->ButRepeat);
  QApplication::processEvents();
  // Taken before the row is entered and used again after it, so the grid must not scroll in
  // between. The pixel read lies 6 in from the top right corner, clear of the cell's border.
  const QRect Cell = Form->TableGB->visualRect(IndexOf(Form->TableGB, 6, 0));
  const auto Fill = [this, &Cell] {
    QApplication::processEvents();
    return Form->TableGB->viewport()->grab().toImage().pixelColor(Cell.right() - 6, Cell.top() + 6);
  };
  EXPECT_NE(Fill(), CellColours::Locked);
  EnterRow({"1", "", "3"}, "4", false);
  EXPECT_EQ(Fill(), CellColours::Locked);
}

TEST_F(WindowGridsTest, ALineSetsTheStructuralColumnsApartFromTheInverse) {
  for (TStringGrid* Grid : {Form->TableGB, Form->TableCP})
    EXPECT_EQ(Grid->DividerAfter(), -1) << "none outside a problem";
  EnterRow({"1", "", "3"}, "4", false);
  // The divider is given as the 0-based index of the last structural column: three variables make
  // it 2, and -1 means no line.
  for (TStringGrid* Grid : {Form->TableGB, Form->TableCP})
    EXPECT_EQ(Grid->DividerAfter(), 2);
  EXPECT_EQ(Form->TableBR->DividerAfter(), -1);
  Click(Form->ButRepeat);
  for (TStringGrid* Grid : {Form->TableGB, Form->TableCP})
    EXPECT_EQ(Grid->DividerAfter(), -1);
}

// A cell of one of the window's grids, with what is expected of it.
struct TCellCase {
  const char* Grid;
  // A pointer to member lets the tables name a grid without a form; it is applied to Form when the
  // case is checked. Grid, the text, serves the trace alone.
  TStringGrid* TMainForm::*Member;
  int Col, Row;
  const char* Text;

  std::string Trace(const char* Phase) const {
    return std::string(Phase) + ", " + Grid + " " + std::to_string(Col) + ", " +
           std::to_string(Row);
  }
};

TEST_F(WindowGridsTest, TooltipsNameTheirCellsAndShowTheWholeText) {
  EXPECT_EQ(ToolTip(Form->TableGB, 4, 0), QStringLiteral("новое ограничение, x5"));
  EXPECT_EQ(ToolTip(Form->TableB, 0, 0), QStringLiteral("правая часть нового ограничения"));
  EXPECT_EQ(ToolTip(Form->TableCP, 0, 0), QString()) << "no cost before the first row";

  EnterTypicalProblem();
  // The typical problem has two variables and two rows, so columns 0 and 1 are x1 and x2, columns
  // 2 and 3 the inverse, and row 2 the entry row. Cells outside these, such as (2, 2) and (4, 0),
  // have no tooltip. The texts count from 1, the cells from 0.
  const TCellCase Entry[] = {
      {"TableGB", &TMainForm::TableGB, 1, 1, "строка 2, x2: -1"},
      {"TableGB", &TMainForm::TableGB, 3, 1, "строка 2, B⁻¹, столбец 2: 1"},
      {"TableGB", &TMainForm::TableGB, 0, 2, "новое ограничение, x1"},
      {"TableGB", &TMainForm::TableGB, 2, 2, ""},
      {"TableGB", &TMainForm::TableGB, 4, 0, ""},
      {"TableB", &TMainForm::TableB, 0, 0, "правая часть строки 1: -4"},
      {"TableB", &TMainForm::TableB, 0, 2, "правая часть нового ограничения"},
      {"TableCP", &TMainForm::TableCP, 1, 0, "оценка x2: 1"},
      {"TableCP", &TMainForm::TableCP, 2, 0, "П, столбец 1: 0"},
      {"TableNB", &TMainForm::TableNB, 0, 1, "базисная переменная строки 2: 4"},
      {"TableNF", &TMainForm::TableNF, 0, 0, "небазисная переменная №1: 1"},
      {"TableZ", &TMainForm::TableZ, 0, 0, "−Z: 0"},
  };
  for (const TCellCase& Case : Entry) {
    SCOPED_TRACE(Case.Trace("entry"));
    EXPECT_EQ(ToolTip(Form->*Case.Member, Case.Col, Case.Row), QString::fromUtf8(Case.Text));
  }

  Click(Form->Step);
  RunToEnd();
  ASSERT_TRUE(Form->dopogr->isEnabled());
  // Here the text is the place; the tooltip adds the value the tick wrote.
  const TCellCase Solved[] = {
      {"TableGB", &TMainForm::TableGB, 0, 0, "строка 1, x1"},
      {"TableGB", &TMainForm::TableGB, 2, 1, "строка 2, B⁻¹, столбец 1"},
      {"TableB", &TMainForm::TableB, 0, 1, "правая часть строки 2"},
      {"TableBR", &TMainForm::TableBR, 1, 0, "базисное решение, x2"},
      {"TableBR", &TMainForm::TableBR, 3, 0, "базисное решение, x4"},
  };
  for (const TCellCase& Case : Solved) {
    SCOPED_TRACE(Case.Trace("solved"));
    const TStringGrid* Grid = Form->*Case.Member;
    // The value is taken from the cell itself, so the table lists just the place and the check
    // ties the tooltip to what the grid shows.
    EXPECT_EQ(ToolTip(Grid, Case.Col, Case.Row),
              QString::fromUtf8(Case.Text) + QStringLiteral(": ") + Grid->Cell(Case.Col, Case.Row));
  }
  EXPECT_EQ(ToolTip(Form->TableB, 0, 2), QString()) << "no new row once the run has started";
  EXPECT_EQ(ToolTip(Form->TableBR, 0, 0), QStringLiteral("базисное решение, x1: 1.6"))
      << "a value's whole text, however narrow the cell";

  Click(Form->dopogr);
  EXPECT_EQ(ToolTip(Form->stringDop, 1, 0), QStringLiteral("дополнительное ограничение, x2"));
  EXPECT_EQ(ToolTip(Form->b, 0, 0), QStringLiteral("правая часть дополнительного ограничения"));
}

TEST_F(WindowGridsTest, NoSelectionIsLeftOnTheGridsTheProgramWrites) {
  EnterTypicalProblem();
  Click(Form->Step);
  FireTick();
  for (TStringGrid* Grid : {Form->TableGB, Form->TableB, Form->TableCP, Form->TableNB}) {
    Grid->setFocus();
    // Row 1 where there is one: in a grid of a single row, 1 % 1 gives row 0.
    Grid->setCurrentIndex(IndexOf(Grid, 0, 1 % Grid->RowCount()));
    // Proves that there is a selection for the next tick to remove.
    ASSERT_TRUE(Grid->selectionModel()->hasSelection());
  }
  Click(Form->next);
  FireTick();
  QApplication::processEvents();
  for (TStringGrid* Grid : {Form->TableGB, Form->TableB, Form->TableCP, Form->TableNB}) {
    EXPECT_FALSE(Grid->selectionModel()->hasSelection());
    EXPECT_EQ(Grid->currentIndex(), IndexOf(Grid, 0, 1 % Grid->RowCount())) << "the cursor stays";
  }
}

}  // namespace
