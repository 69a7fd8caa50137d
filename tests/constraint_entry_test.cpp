/*
 * Checks what a press of Add does to a constraint typed into the grids, by driving the window and
 * reading back cell texts, captions and the Problem state. Entry goes through the row after the
 * last accepted one, at zero-based index Problem.ConCount. An accepted first row fixes the number
 * of variables, gaps become zeros, a ">=" row is stored negated, and the row gets its own slack
 * column. Refused presses are compared with a window state captured just before them, and looped
 * cases press ButRepeat first so that entry starts again at row 0.
 */
#include "method/rational.h"
#include "support/form_fixture.h"
#include "support/window_state.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// TypeRow leaves out the press so that a test can choose the sign and capture the window between
// the typing and Add.
class ConstraintEntryTest : public FormTest {
 protected:
  // The row's texts typed into the entry row, without a press.
  void TypeRow(const QStringList& Coefficients, const QString& Rhs, int Row) {
    for (int Col = 0; Col < Coefficients.size(); ++Col) {
      TypeIntoCell(Form->TableGB, Col, Row, Coefficients[Col]);
    }
    // An empty Rhs means the cell is not touched at all, while an empty coefficient is still typed
    // as an empty text.
    if (!Rhs.isEmpty()) {
      TypeIntoCell(Form->TableB, 0, Row, Rhs);
    }
  }
};

// The press is compared with the window just before it, the typed texts
// included: every cell of every grid, every caption and enabled state, the
// problem state. Only the status line speaks, saying why nothing happened.
TEST_F(ConstraintEntryTest, IgnoredPressesChangeNothing) {
  const struct {
    const char* Name;
    QStringList Coefficients;
    QString Rhs;
  } Cases[] = {
      {"empty grids", {}, ""},
      {"empty right-hand side", {"1", "2"}, ""},
      {"zero", {"1", "2"}, "0"},
      {"negative zero", {"1", "2"}, "-0"},
      {"zero with leading zeros", {"1", "2"}, "000"},
      {"one column only", {"5"}, "3"},
  };
  for (const auto& Case : Cases) {
    for (bool Greater : {false, true}) {
      SCOPED_TRACE(testing::Message() << Case.Name << (Greater ? ", >=" : ", <="));
      Click(Form->ButRepeat);
      TypeRow(Case.Coefficients, Case.Rhs, 0);
      Click(Greater ? Form->Big : Form->Small);
      const TWindowState Before = WindowState(*Form);
      Click(Form->Add);
      // Lets pending events run, so that a change the press has only queued would also show in the
      // comparison.
      QApplication::processEvents();
      EXPECT_TRUE(SameWindowState(WindowState(*Form), Before, TStatusLine::Aside));
      EXPECT_FALSE(Form->Hint->text().isEmpty()) << "the status line says why";
    }
  }
}

// The refused row stays in the grid, so filling column 1 is enough for the next press. The
// rightmost filled column then gives two variables.
TEST_F(ConstraintEntryTest, ASecondCoefficientLetsTheOneColumnRowIn) {
  EnterRow({"5"}, "3", false);
  EXPECT_EQ(Problem.VarCount, 0);
  TypeIntoCell(Form->TableGB, 1, 0, "2");
  Click(Form->Add);
  EXPECT_EQ(Problem.VarCount, 2);
  EXPECT_EQ(Problem.ConCount, 1);
}

// Column 2 is the last one filled, so there are three variables and the slack is x4, in column 3.
// With ">=", 3 x1 + 5 x3 >= 4 becomes -3 x1 - 5 x3 + x4 = -4: the coefficients and the right-hand
// side change sign, the slack keeps +1, and the gap reads "0", not "-0".
TEST_F(ConstraintEntryTest, FirstRowWithAGapInBothSigns) {
  const struct {
    bool Greater;
    QStringList Row;
    QString Rhs;
  } Cases[] = {
      {false, {"3", "0", "5", "1"}, "4"},
      {true, {"-3", "0", "-5", "1"}, "-4"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Greater ? ">=" : "<=");
    Click(Form->ButRepeat);
    EnterRow({"3", "", "5"}, "4", Case.Greater);
    EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 3), Case.Row);
    EXPECT_EQ(Form->TableGB->Cell(4, 0), QString());
    EXPECT_EQ(Form->TableB->Cell(0, 0), Case.Rhs);
    EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 4), QStringList({"0", "0", "0", "0", ""}));
    EXPECT_EQ(Form->TableNF->RowCount(), 3);
    EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 2), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Form->TableNB->RowCount(), 1);
    EXPECT_EQ(Form->TableNB->Cell(0, 0), QStringLiteral("4"));
    EXPECT_EQ(Problem.VarCount, 3);
    EXPECT_EQ(Problem.ConCount, 1);
    // TableB and TableGB have one row more than there are constraints, the next entry row; TableNB
    // has rows for accepted constraints only.
    EXPECT_EQ(Form->TableB->RowCount(), 2);
    EXPECT_EQ(Form->TableGB->RowCount(), 2);
  }
}

// With three variables the second row's slack is variable 3 + 2 = 5, in column 4. Column 3 belongs
// to the first row's slack and stays empty here, whereas the empty third coefficient is filled
// with "0".
TEST_F(ConstraintEntryTest, LaterGreaterEqualRowIsNegatedWithItsOwnSlack) {
  EnterRow({"3", "", "5"}, "4", true);
  EnterRow({"1", "1", ""}, "2", true);
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 4), QStringList({"-1", "-1", "0", "", "1"}));
  EXPECT_EQ(Form->TableGB->Cell(4, 0), QString()) << "earlier rows keep an empty new slack";
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("-2"));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"4", "5"}));
  EXPECT_EQ(Form->TableCP->Cell(4, 0), QStringLiteral("0"));
  EXPECT_EQ(Problem.ConCount, 2);
  EXPECT_EQ(Form->TableB->RowCount(), 3);
  EXPECT_EQ(Form->TableGB->RowCount(), 3);
  EXPECT_EQ(Form->TableNB->RowCount(), 2);
  EXPECT_EQ(Form->TableNF->RowCount(), 3);
}

TEST_F(ConstraintEntryTest, NegationWritesTextsOfTheExactNegatedValues) {
  // A value with more digits than a cell shows keeps them all; a fraction
  // with no decimal expansion stays a fraction. Each text reads back as
  // exactly the negated value.
  const QStringList Typed{"1.50", "-0",  "12345678901234567",
                          "2/3",  "0.1", "1.7976931348623157E308"};
  EnterRow(Typed, "+2", true);
  const QStringList Negated = RowTexts(Form->TableGB, 0, 0, 5);
  EXPECT_EQ(Negated, QStringList({"-1.5", "0", "-1.2345678901234567E16", "-2/3", "-0.1",
                                  "-1.7976931348623157E308"}));
  for (int Col = 0; Col < Typed.size(); ++Col) {
    EXPECT_EQ(TextToRational(Negated[Col]), -TextToRational(Typed[Col])) << Col;
  }
  EXPECT_EQ(Form->TableB->Cell(0, 0), QStringLiteral("-2"));
  // GreaterEqual is indexed from 1, unlike the grid rows, and keeps the typed sign although the
  // stored row is already in "<=" form.
  EXPECT_TRUE(Problem.GreaterEqual[1]);
}

TEST_F(ConstraintEntryTest, EachRowKeepsTheSignItWasTypedWith) {
  EnterRow({"1", "2"}, "3", false);
  EnterRow({"1", "2"}, "3", true);
  EnterRow({"1", "2"}, "3", false);
  EXPECT_FALSE(Problem.GreaterEqual[1]);
  EXPECT_TRUE(Problem.GreaterEqual[2]);
  EXPECT_FALSE(Problem.GreaterEqual[3]);
}

// Only negation needs the values of the texts. A "<=" row is stored as typed, so "1.50" keeps its
// last zero and even "x" goes in, followed by the slack's "1" in column 2.
TEST_F(ConstraintEntryTest, LessEqualRowKeepsTypedTextsUnconverted) {
  EnterRow({"1.50", "x"}, "2", false);
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 2), QStringList({"1.50", "x", "1"}));
  EXPECT_EQ(Problem.ConCount, 1);
}

// Negation is all or nothing: the good "2" in column 0 precedes the bad text, so a row negated
// cell by cell until the error would be left half changed.
TEST_F(ConstraintEntryTest, BadTextChangesNothingAndCanBeCorrected) {
  const struct {
    const char* Name;
    bool FirstRow;
    QStringList Coefficients;
    QString Rhs;
    QString Bad;
  } Cases[] = {
      {"first row, bad coefficient", true, {"2", "x", "4"}, "6", "x"},
      {"later row, bad coefficient", false, {"2", "x", "4"}, "6", "x"},
      {"first row, bad right-hand side", true, {"2", "3"}, "6y", "6y"},
      {"later row, bad right-hand side", false, {"2", "3"}, "6y", "6y"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Click(Form->ButRepeat);
    if (!Case.FirstRow) {
      EnterRow({"1", "1", "1"}, "1", false);
    }
    // Taken before the press: 0 for a first row, 1 after the row entered above. It is also the
    // index of the row in the grids once it is accepted.
    const int Row = Problem.ConCount;
    TypeRow(Case.Coefficients, Case.Rhs, Row);
    Click(Form->Big);
    const TWindowState Before = WindowState(*Form);
    Click(Form->Add);
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
    EXPECT_EQ(Boxes[0].Text, "'" + Case.Bad + "' is not a valid floating point value.");
    EXPECT_TRUE(SameWindowState(WindowState(*Form), Before, TStatusLine::Aside));
    EXPECT_EQ(Form->TableGB->Cell(0, Row), QStringLiteral("2")) << "not negated";
    EXPECT_EQ(Form->TableGB->Cell(1, Row), Case.Coefficients[1]);

    // Corrected, the row goes in negated exactly once.
    TypeIntoCell(Form->TableGB, 1, Row, "3");
    TypeIntoCell(Form->TableB, 0, Row, "6");
    // The ">=" choice is not made again, so it must have survived the refused press. Had that
    // press already negated column 0, this one would turn it back to "2".
    Click(Form->Add);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Form->TableGB->Cell(0, Row), QStringLiteral("-2"));
    EXPECT_EQ(Form->TableGB->Cell(1, Row), QStringLiteral("-3"));
    EXPECT_EQ(Form->TableB->Cell(0, Row), QStringLiteral("-6"));
    EXPECT_EQ(Problem.ConCount, Row + 1);
    // The slack's number is one more than its column index. A later row with three variables gets
    // x5 in column 4; the first row "2, 3" gets x3 in column 2.
    EXPECT_EQ(Form->TableNB->Cell(0, Row), QString::number(Problem.VarCount + Row + 1));
    EXPECT_EQ(Form->TableGB->Cell(Problem.VarCount + Row, Row), QStringLiteral("1"));
  }
}

// The rightmost filled column sets the number of variables, so Highest - 1 is the last index to
// fill. With 50 variables the first slack lands in column 50; for 51 it would be column 51, which
// must stay empty, and no next entry row may appear.
TEST_F(ConstraintEntryTest, FiftyVariablesAreAcceptedFiftyOneRefused) {
  for (int Highest : {50, 51}) {
    SCOPED_TRACE(Highest);
    Click(Form->ButRepeat);
    for (int Col = 0; Col < Highest - 1; ++Col) {
      Form->TableGB->SetCell(Col, 0, "1");
    }
    TypeIntoCell(Form->TableGB, Highest - 1, 0, "2");
    TypeIntoCell(Form->TableB, 0, 0, "3");
    Click(Form->Add);
    if (Highest == 50) {
      EXPECT_EQ(Problem.VarCount, 50);
      EXPECT_EQ(Form->TableGB->Cell(50, 0), QStringLiteral("1"));
      EXPECT_TRUE(Form->error->text().isEmpty());
    } else {
      EXPECT_EQ(Problem.VarCount, 0);
      EXPECT_EQ(Problem.ConCount, 0);
      EXPECT_EQ(Form->TableGB->Cell(51, 0), QString());
      EXPECT_EQ(Form->TableGB->RowCount(), 1);
      EXPECT_EQ(Form->error->text(), QStringLiteral("Не более 50 переменных!!!"));
      // Fewer columns are accepted, and the refusal goes with the row that caused it.
      TypeIntoCell(Form->TableGB, 50, 0, "");
      Click(Form->Add);
      EXPECT_EQ(Problem.VarCount, 50);
      EXPECT_TRUE(Form->error->text().isEmpty());
    }
  }
}

// Two variables and 50 rows put the last slack, x52, in column 51 of row 49. The refused row stays
// in entry row 50 without a slack in column 52, and neither TableGB nor TableNB grows.
TEST_F(ConstraintEntryTest, TheFiftyFirstConstraintIsRefused) {
  for (int Row = 0; Row < 50; ++Row) {
    Form->TableGB->SetCell(0, Row, "1");
    Form->TableGB->SetCell(1, Row, "1");
    Form->TableB->SetCell(0, Row, "1");
    Click(Form->Add);
  }
  ASSERT_EQ(Problem.ConCount, 50);
  EXPECT_EQ(Form->TableGB->Cell(51, 49), QStringLiteral("1"));
  EXPECT_EQ(Form->TableNB->Cell(0, 49), QStringLiteral("52"));
  EnterRow({"1", "1"}, "1", false);
  EXPECT_EQ(Problem.ConCount, 50);
  EXPECT_EQ(Form->TableGB->RowCount(), 51);
  EXPECT_EQ(Form->TableNB->RowCount(), 50);
  EXPECT_EQ(Form->TableGB->Cell(52, 50), QString());
  EXPECT_EQ(Form->error->text(), QStringLiteral("Не более 50 ограничений!!!"));
}

// Accepting a row removes the message about too many variables, but must not wipe one that Step
// has left.
TEST_F(ConstraintEntryTest, OtherMessagesOutliveAnAcceptedRow) {
  EnterRow({"1", "1"}, "1", false);
  EnterRow({"1", "2"}, "2", false);
  EnterCosts({"1", "1"});
  // Add ignores a zero right-hand side, so the zero is typed into a row that is already accepted,
  // where Step finds it.
  TypeIntoCell(Form->TableB, 0, 1, "0");
  Click(Form->Step);
  ASSERT_EQ(Form->error->text(), QStringLiteral("Столбец B содержит нулевые значения!!!"));
  TypeIntoCell(Form->TableB, 0, 1, "5");
  EnterRow({"3", "3"}, "3", false);
  EXPECT_EQ(Problem.ConCount, 3);
  EXPECT_EQ(Form->error->text(), QStringLiteral("Столбец B содержит нулевые значения!!!"));
}

}  // namespace
