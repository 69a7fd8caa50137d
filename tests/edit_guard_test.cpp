/*
 * Types into cells as a user would and checks which ones keep the input. Before a row is entered
 * the cost row is locked and the matrix free; after it, the columns of the entered variables are
 * open and those from the first slack column on are locked. A change to a locked cell is undone
 * while its editor is still open, from the text held in Problem.SavedCellText, so the tests look
 * at the cell both before and after the editor closes.
 */
#include "support/editor_input.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using EditGuardTest = FormTest;

TEST_F(EditGuardTest, BeforeTheFirstRowCostsAreLockedAndTheMatrixIsFree) {
  TypeIntoCell(Form->TableCP, 0, 0, "7");
  EXPECT_EQ(Form->TableCP->Cell(0, 0), QString());
  TypeIntoCell(Form->TableGB, 57, 0, "2");
  EXPECT_EQ(Form->TableGB->Cell(57, 0), QStringLiteral("2"));
}

TEST_F(EditGuardTest, AfterTheFirstRowOnlyTheStructuralColumnsTakeInput) {
  EnterRow({"3", "", "5"}, "4", false);
  EnterRow({"1", "1", "1"}, "2", false);
  // Three variables take columns 0 to 2, so 3 is the first locked one. Row 2 is the blank row
  // below the two entered, and the same limit holds there.
  const struct {
    TStringGrid* Grid;
    int Col, Row;
    bool Editable;
  } Cases[] = {
      {Form->TableGB, 0, 0, true},   {Form->TableGB, 2, 1, true},   {Form->TableGB, 1, 2, true},
      {Form->TableGB, 3, 0, false},  {Form->TableGB, 4, 1, false},  {Form->TableGB, 3, 2, false},
      {Form->TableGB, 99, 0, false}, {Form->TableGB, 40, 2, false}, {Form->TableCP, 0, 0, true},
      {Form->TableCP, 2, 0, true},   {Form->TableCP, 3, 0, false},  {Form->TableCP, 99, 0, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << (Case.Grid == Form->TableGB ? "TableGB " : "TableCP ")
                                    << Case.Col << ", " << Case.Row);
    const QString Before = Case.Grid->Cell(Case.Col, Case.Row);
    TypeIntoCell(Case.Grid, Case.Col, Case.Row, "8");
    EXPECT_EQ(Case.Grid->Cell(Case.Col, Case.Row), Case.Editable ? QStringLiteral("8") : Before);
  }
  // The locked cell held a 1, so the loop has also shown that filled cells keep their text, not
  // just blank ones.
  EXPECT_EQ(Form->TableGB->Cell(3, 0), QStringLiteral("1"));
}

TEST_F(EditGuardTest, EveryKindOfChangeInALockedCellIsUndoneAtOnce) {
  EnterRow({"3", "", "5"}, "4", false);
  const struct {
    TStringGrid* Grid;
    int Col;
  } Cells[] = {{Form->TableGB, 3}, {Form->TableGB, 9}, {Form->TableCP, 3}, {Form->TableCP, 9}};
  for (const auto& Cell : Cells) {
    for (TEditorInput Kind : {TEditorInput::Type, TEditorInput::Paste, TEditorInput::Backspace,
                              TEditorInput::Delete, TEditorInput::Cut}) {
      SCOPED_TRACE(testing::Message() << "column " << Cell.Col << ", input " << int(Kind));
      const QString Before = Cell.Grid->Cell(Cell.Col, 0);
      QLineEdit* Editor = OpenCellEditor(Cell.Grid, Cell.Col, 0);
      ASSERT_NE(Editor, nullptr);
      ApplyEditorInput(Editor, Kind, Kind == TEditorInput::Paste ? "99" : "7");
      // Checked before Return is pressed: the undo must follow the change itself, not the closing
      // of the editor. The same check after Return shows that closing doesn't write the rejected
      // input.
      EXPECT_EQ(Cell.Grid->Cell(Cell.Col, 0), Before);
      EXPECT_EQ(Editor->text(), Before);
      EXPECT_EQ(Editor->selectedText(), Before) << "the old text shows selected";
      QTest::keyClick(Editor, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(Cell.Grid->Cell(Cell.Col, 0), Before);
    }
  }
}

TEST_F(EditGuardTest, MovingFromAnEditableToALockedCellKeepsTheLockedText) {
  EnterRow({"3", "", "5"}, "4", false);
  QLineEdit* Editor = OpenCellEditor(Form->TableGB, 2, 0);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "42");
  // Tab moves on to the next cell, closing this editor on the way.
  QTest::keyClick(Editor, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(Form->TableGB->Cell(2, 0), QStringLiteral("42"));
  // The first editor was closed by Tab, so its pointer must not be used again.
  Editor = OpenCellEditor(Form->TableGB, 3, 0);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, "6");
  EXPECT_EQ(Form->TableGB->Cell(3, 0), QStringLiteral("1"));
  // The saved text has to be that of the cell now being edited. If it were still the one from
  // column 2, the undo would write a wrong text here.
  EXPECT_EQ(Problem.SavedCellText, QStringLiteral("1"));
  QTest::keyClick(Editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Form->TableGB->Cell(3, 0), QStringLiteral("1"));

  // The same from the cost row: an edited cost, then a locked slack cost.
  TypeIntoCell(Form->TableCP, 1, 0, "2");
  TypeIntoCell(Form->TableCP, 3, 0, "2");
  EXPECT_EQ(Form->TableCP->Cell(1, 0), QStringLiteral("2"));
  EXPECT_EQ(Form->TableCP->Cell(3, 0), QStringLiteral("0"));
}

TEST_F(EditGuardTest, TheGuardStaysOnDuringAndAfterARun) {
  // By hand: the rows count with their signs turned, so the basis is (-1, -2), (-3, -1) with
  // determinant -5, and its inverse has the rows (0.2, -0.4) and (-0.6, 0.2). The -0.6 is the
  // entry looked for in column 2.
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  RunToEnd();
  // The optimum's B^-1 and its simplex multipliers, as worked by hand.
  ASSERT_EQ(Form->TableGB->Cell(2, 0), QStringLiteral("-0.6"));
  // The multipliers solve u + 3v = 1 and 2u + v = 1, so u = 0.4 and v = 0.2; column 3 belongs to
  // the second row. Check: 0.4 * 4 + 0.2 * 6 = 2.8, the optimum.
  ASSERT_EQ(Form->TableCP->Cell(3, 0), QStringLiteral("0.2"));
  TypeIntoCell(Form->TableGB, 2, 0, "5");
  TypeIntoCell(Form->TableCP, 3, 0, "5");
  EXPECT_EQ(Form->TableGB->Cell(2, 0), QStringLiteral("-0.6"));
  EXPECT_EQ(Form->TableCP->Cell(3, 0), QStringLiteral("0.2"));
  // A variable's own cost still takes input after the run, so the lock goes by column and doesn't
  // close the whole grid.
  TypeIntoCell(Form->TableCP, 0, 0, "5");
  EXPECT_EQ(Form->TableCP->Cell(0, 0), QStringLiteral("5"));
}

}  // namespace
