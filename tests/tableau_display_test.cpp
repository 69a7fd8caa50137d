/*
 * Checks what the two display functions write into the main window for a given simplex run. The
 * tests set up the session's run, through the fixture's default problem or one carried a step
 * further, then call ShowTableau or ShowBasicSolution and read the grids and the Z label back as
 * text. The functions take no arguments, so the run, the decimal separator and the form's
 * fractions setting must be in place before the call. Grid cells are addressed column first, then
 * row.
 */
#include "solver/tableau_display.h"

#include "platform/number_text.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"

#include <QLabel>

namespace {

class TableauDisplayTest : public FormTest {
 protected:
  // n = 2, m = 2, optimal as loaded, with values of every layout.
  void SetUp() override {
    FormTest::SetUp();
    Session().Run.Load(Lp({"2/3", "0.0001"}, {Row({"11", "1E20"}, "<=", "1/3"),
                                              Row({"-2.5E-7", "-5E-7"}, "<=", "0.00005")}));
  }
  void TearDown() override {
    // Puts back the point that the comma test replaces, since the other tests expect it in their
    // texts.
    SetDecimalSeparator(".");
    FormTest::TearDown();
  }
  // Minimise x1 + 2 x2 with 0.3 x1 + 0.3 x2 >= 0.1 and 0.9 x1 + 0.9 x2 <= 0.3,
  // after its one step: x1 = 1/3 enters row 1, and row 2 has 0.3 - 0.9 / 3,
  // which is exactly 0 (doubles leave -5.55111512312578E-17 there).
  void LoadAfterOneStep() {
    Session().Run.Load(
        Lp({"1", "2"}, {Row({"0.3", "0.3"}, ">=", "0.1"), Row({"0.9", "0.9"}, "<=", "0.3")}));
    // The first row is held as -0.3 x1 - 0.3 x2 + x3 = -0.1, so it leaves; of the ratios 1 / 0.3
    // and 2 / 0.3 the smaller lets x1 enter.
    Session().Run.CarryOut(Session().Run.PlanStep());
  }
};

TEST_F(TableauDisplayTest, BasicSolutionShowsZAndEveryVariableOnce) {
  // The run has n + m = 4 variables in columns 0 to 3, so column 5 lies outside them and must keep
  // its text.
  Form->TableBR->SetCell(5, 0, "keep");
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 5),
            QStringList({"0", "0", "0.333333333333333", "5E-5", "", "keep"}));
  LoadAfterOneStep();
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0.333333333333333")) << "Z = -Tab[0][0]";
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 3), QStringList({"0.333333333333333", "0", "0", "0"}));
}

// Two right-hand sides on either side of a midpoint of the 15th digit, too
// close for their doubles to differ: each shows its own rounding, although
// the cell already shows a number of that double.
TEST_F(TableauDisplayTest, AValueNextToAMidpointIsRoundedAgainThoughItsDoubleIsTheSame) {
  const char* const Above = "0.12345678901234450000001";
  const char* const Below = "0.12345678901234449999999";
  // Without equal doubles the cases would not show that the exact value decides the rounding.
  ASSERT_EQ(NearestDouble(TextToRational(Above)), NearestDouble(TextToRational(Below)));
  const struct {
    const char* Rhs;
    const char* Shown;
  } Cases[] = {{Above, "0.123456789012345"},
               {Below, "0.123456789012344"},
               {Above, "0.123456789012345"},
               {"0.25", "0.25"},
               {"0.25", "0.25"}};
  // The window is not reset between cases, so each one meets the text the one before left. Above,
  // Below, Above crosses the midpoint both ways, and the second 0.25 repeats an unchanged value.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Rhs);
    Session().Run.Load(
        Lp({"1", "1"}, {Row({"1", "1"}, "<=", Case.Rhs), Row({"1", "0"}, "<=", "1")}));
    ShowTableau();
    EXPECT_EQ(Form->TableB->Cell(0, 0), QString::fromLatin1(Case.Shown));
  }
}

TEST_F(TableauDisplayTest, TableauShowsEveryCellOfTheRun) {
  Form->TableB->SetRowCount(3);
  Form->TableGB->SetRowCount(3);
  // Row 2 and column 4 lie just outside a run of two rows and four variables; what stands there
  // must survive the display.
  Form->TableB->SetCell(0, 2, "entry");
  Form->TableGB->SetCell(0, 2, "entry");
  Form->TableGB->SetCell(4, 0, "beyond");
  Form->TableCP->SetCell(4, 0, "beyond");
  ShowTableau();
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("0"));
  EXPECT_EQ(ColumnTexts(Form->TableB, 0, 0, 2),
            QStringList({"0.333333333333333", "5E-5", "entry"}));
  EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 4),
            QStringList({"0.666666666666667", "0.0001", "0", "0", "beyond"}));
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"1", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"3", "4"}));
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 4), QStringList({"11", "1E20", "1", "0", "beyond"}));
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 3), QStringList({"-2.5E-7", "-5E-7", "0", "1"}));
  EXPECT_EQ(Form->TableGB->Cell(0, 2), QStringLiteral("entry"));
  EXPECT_EQ(Form->TableGB->RowCount(), 3) << "the display changes no count";
}

TEST_F(TableauDisplayTest, AnExactZeroShowsAsZero) {
  LoadAfterOneStep();
  ShowTableau();
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("-0.333333333333333"));
  EXPECT_EQ(ColumnTexts(Form->TableB, 0, 0, 1), QStringList({"0.333333333333333", "0"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"1", "4"}));
  EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 3), QStringList({"0", "1", "3.33333333333333", "0"}));
  // x1 is basic here, yet the structural columns still show the row's loaded 0.9; the slack
  // columns hold the result of the step, 0.9 / 0.3 = 3 and 1.
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 3), QStringList({"0.9", "0.9", "3", "1"}));
}

TEST_F(TableauDisplayTest, TheLocaleSeparatorIsUsed) {
  SetDecimalSeparator(",");
  ShowTableau();
  ShowBasicSolution();
  EXPECT_EQ(Form->TableB->Cell(0, 0), QStringLiteral("0,333333333333333"));
  EXPECT_EQ(Form->TableGB->Cell(0, 1), QStringLiteral("-2,5E-7"));
}

TEST_F(TableauDisplayTest, TheFractionsViewShowsTheExactValues) {
  LoadAfterOneStep();
  Form->ShowFractions(true);
  ShowTableau();
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("1/3"));
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("-1/3"));
  EXPECT_EQ(ColumnTexts(Form->TableB, 0, 0, 1), QStringList({"1/3", "0"}));
  EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 3), QStringList({"0", "1", "10/3", "0"}));
}

TEST_F(TableauDisplayTest, AnEmptyRunWritesOnlyTheZLabel) {
  Session().Run.Clear();
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 3), QStringList({"", "", "", ""}));
}

}  // namespace
