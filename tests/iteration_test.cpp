/*
 * Drives the form's simplex run through hand-fired timer ticks and checks what the window shows
 * afterwards. The tests enter a problem, start it with Step or Paket and fire ticks, clicking next
 * between them in step mode because the timer is off there. After a tick that pivots, Z and
 * TableBR show the point before the pivot, while TableZ, TableB, TableCP, TableNF and TableNB
 * already belong to the tableau after it. A tick that finds no negative right-hand side ends the
 * run without a pivot. Runs with no solution, with an overflow and with a cycling example are
 * covered too.
 */
#include "support/form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Solved = QStringLiteral("Решение найдено! Спасибо за внимание!");
const QString NoSolution = QStringLiteral("БДР не существует!!!");

class IterationTest : public FormTest {
 protected:
  // The last column passed to RowTexts is inclusive, so a solution of four numbers reads columns 0
  // to 3 of TableBR: the entered variables first, then the slacks.
  void ExpectShown(double ZValue, const std::vector<double>& Solution) {
    ExpectNumbers({Form->Z->text()}, {ZValue});
    ExpectNumbers(RowTexts(Form->TableBR, 0, 0, int(Solution.size()) - 1), Solution);
  }
  void ExpectSolvedState() {
    EXPECT_EQ(Form->error->text(), Solved);
    EXPECT_FALSE(Form->Timer->isActive());
    EXPECT_FALSE(Form->next->isEnabled());
    EXPECT_TRUE(Form->dopogr->isEnabled());
    EXPECT_FALSE(Form->Step->isEnabled());
    EXPECT_FALSE(Form->Add->isEnabled());
  }
};

TEST_F(IterationTest, TypicalRunTickByTick) {
  EnterTypicalProblem();
  Click(Form->Step);

  FireTick();
  // The pivot is done, yet Z and TableBR still show the slack basis: x1 = x2 = 0, with x3 = -4 and
  // x4 = -6 because a >= row is stored with its sign turned.
  ExpectShown(0, {0, 0, -4, -6});
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_FALSE(Form->Timer->isActive());
  // Row 2 had the smallest right-hand side; x1 (ratio 1/3) entered it.
  ExpectNumbers({Form->TableZ->Cell(0, 0)}, {-2});
  // Row 2 is divided by its pivot -3, so -6 becomes 2; adding that row to row 1 turns -4 into -2.
  // TableZ holds the objective negated, hence -2 for Z = 2.
  ExpectNumbers(ColumnTexts(Form->TableB, 0, 0, 1), {-2, 2});
  ExpectNumbers(RowTexts(Form->TableCP, 0, 0, 3), {0, 2.0 / 3, 0, 1.0 / 3});
  EXPECT_EQ(Form->TableCP->Cell(1, 0), QStringLiteral("0.666666666666667"));
  // x1 and x4 trade slots: 4 replaces 1 in the nonbasic list TableNF and 1 replaces 4 in the basic
  // list TableNB. The lists follow the pivots and are not sorted.
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"3", "1"}));
  // Only the last two cells, the slack columns, match the new tableau; the x1 and x2 cells still
  // hold the entered coefficients with the sign turned.
  ExpectNumbers(RowTexts(Form->TableGB, 0, 0, 3), {-1, -2, 1, -1.0 / 3});
  ExpectNumbers(RowTexts(Form->TableGB, 1, 0, 3), {-3, -1, 0, -1.0 / 3});
  EXPECT_TRUE(Form->next->isEnabled());

  Click(Form->next);
  FireTick();
  // Row 1 leaves with -2. The ratios are (2/3)/(5/3) = 0.4 for x2 and (1/3)/(1/3) = 1 for x4, so
  // x2 enters at 1.2 and x1 drops to 1.6.
  ExpectShown(2, {2, 0, -2, 0});
  ExpectNumbers({Form->TableZ->Cell(0, 0)}, {-2.8});
  ExpectNumbers(ColumnTexts(Form->TableB, 0, 0, 1), {1.2, 1.6});
  ExpectNumbers(RowTexts(Form->TableCP, 0, 0, 3), {0, 0, 0.4, 0.2});
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "3"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"2", "1"}));
  ExpectNumbers(RowTexts(Form->TableGB, 0, 0, 3), {0, -5.0 / 3, -0.6, 0.2});
  ExpectNumbers(RowTexts(Form->TableGB, 1, 0, 3), {-3, 1.0 / 3, 0.2, -0.4});
  EXPECT_TRUE(Form->error->text().isEmpty());

  const QStringList GridBefore = RowTexts(Form->TableGB, 0, 0, 3);
  Click(Form->next);
  FireTick();
  ExpectShown(2.8, {1.6, 1.2, 0, 0});
  ExpectSolvedState();
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 3), GridBefore) << "no display at the optimum";
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(IterationTest, AnEnteringSlackReachesTheOptimum) {
  // Minimise 4 x1 + 5 x2 with 2 x1 + x2 >= 4 and 4 x1 + 3 x2 >= 6.
  EnterRow({"2", "1"}, "4", true);
  EnterRow({"4", "3"}, "6", true);
  EnterCosts({"4", "5"});
  Click(Form->Step);
  FireTick();
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"3", "1"}));
  ExpectNumbers(ColumnTexts(Form->TableB, 0, 0, 1), {-1, 1.5});
  ExpectNumbers(RowTexts(Form->TableGB, 0, 2, 3), {1, -0.5});
  ExpectNumbers(RowTexts(Form->TableGB, 1, 2, 3), {0, -0.25});
  ExpectNumbers(RowTexts(Form->TableCP, 0, 0, 3), {0, 2, 0, 1});

  // Row 1 now has -1 on the right and its one negative entry, -0.5, under x4, so the slack that
  // left comes back: x4 = 2, x1 = 1.5 + 0.25 * 2 = 2 and Z = 6 + 2 = 8.
  Click(Form->next);
  FireTick();
  ExpectShown(6, {1.5, 0, -1, 0});
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"3", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"4", "1"}));

  Click(Form->next);
  FireTick();
  ExpectShown(8, {2, 0, 0, 2});
  ExpectSolvedState();
}

TEST_F(IterationTest, BatchModeRunsOnUntilTheOptimum) {
  EnterTypicalProblem();
  Click(Form->Paket);
  EXPECT_EQ(Form->Timer->interval(), 5000);
  FireTick();
  EXPECT_TRUE(Form->Timer->isActive()) << "batch ticks leave the timer on";
  EXPECT_FALSE(Form->next->isEnabled());
  // No click on next comes between these ticks: the second one pivots and the third finds the
  // optimum.
  FireTick();
  FireTick();
  ExpectShown(2.8, {1.6, 1.2, 0, 0});
  ExpectSolvedState();
}

TEST_F(IterationTest, AnOptimalStartEndsAtTheFirstTickWithTheEnteredTexts) {
  // Both rows are <= with positive right-hand sides, so the slack basis is already optimal. No
  // pivot rewrites the tables, which is why 1.50 and 6.0 keep their typed zeros.
  EnterRow({"1.50", "2"}, "4", false);
  EnterRow({"3", "1"}, "6.0", false);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  FireTick();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 3), QStringList({"0", "0", "4", "6"}));
  ExpectSolvedState();
  EXPECT_EQ(Form->TableGB->Cell(0, 0), QStringLiteral("1.50"));
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("6.0"));
}

TEST_F(IterationTest, NoEnteringVariableReportsAndResets) {
  for (QPushButton* Mode : {Form->Step, Form->Paket}) {
    SCOPED_TRACE(Mode->text().toStdString());
    Click(Form->ButRepeat);
    // x1 + x2 <= 1 and x1 + x2 >= 3 have no common point.
    EnterRow({"1", "1"}, "1", false);
    EnterRow({"1", "1"}, "3", true);
    EnterCosts({"1", "1"});
    Click(Mode);
    bool TimerWasOff = false;
    SetBoxHook([&](BoxKind Kind, const QString& Text, const QString& Caption) {
      // Read while the box is open, since a check after the tick could not tell whether the timer
      // stopped before or after the box.
      TimerWasOff = !Form->Timer->isActive();
      EXPECT_EQ(Kind, BoxKind::Message);
      EXPECT_EQ(Text, NoSolution);
      EXPECT_EQ(Caption, NoSolution);
    });
    FireTick();
    // The pivot makes x1 = 3 and turns row 1 into x3 + x4 = -2. That row has no negative entry, so
    // the next tick finds nothing to enter.
    EXPECT_EQ(Problem.ConCount, 2) << "the first tick pivots";
    const QString TableZAfterPivot = Form->TableZ->Cell(0, 0);
    if (Mode == Form->Step) {
      Click(Form->next);
    }
    FireTick();
    EXPECT_TRUE(TimerWasOff) << "the box opens with the timer off";
    EXPECT_EQ(Problem.VarCount, 0);
    EXPECT_EQ(Problem.ConCount, 0);
    EXPECT_FALSE(Form->Timer->isActive());
    EXPECT_TRUE(Form->Step->isEnabled());
    EXPECT_TRUE(Form->Add->isEnabled());
    EXPECT_FALSE(Form->next->isEnabled());
    EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("0"));
    EXPECT_NE(TableZAfterPivot, QStringLiteral("0"));
    EXPECT_EQ(Form->TableGB->RowCount(), 1);
    EXPECT_TRUE(Form->Z->text().isEmpty());
    EXPECT_TRUE(Form->error->text().isEmpty());
    // The earlier hook refers to TimerWasOff, which dies with this pass of the loop, so it must be
    // replaced here. From now on a box counts as a failure.
    SetBoxHook([](BoxKind, const QString& Text, const QString&) {
      ADD_FAILURE() << "unexpected box " << Text.toStdString();
    });
  }
}

TEST_F(IterationTest, AnOverflowEndsTheRunWithOneErrorBox) {
  // x1 enters row 1 with the tiny entry 1E-5; the update of row 2 then overflows.
  EnterRow({"1E-5", "1"}, "1E300", true);
  // Cost 0 gives x1 the ratio 0 against 1 for x2. Then x1 = 1E300 / 1E-5 = 1E305 still fits a
  // double, but row 2 needs 1E300 * 1E305, past the limit of about 1.8E308.
  EnterRow({"1E300", "1"}, "5", false);
  EnterCosts({"0", "1"});
  Click(Form->Step);
  const QStringList GridBefore = RowTexts(Form->TableGB, 1, 0, 3);
  FireTick();
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("Floating point overflow."));
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_FALSE(Form->next->isEnabled());
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 3), GridBefore) << "nothing half-done is shown";
  for (TStringGrid* Grid : {Form->TableB, Form->TableCP, Form->TableGB, Form->TableBR}) {
    for (int Row = 0; Row < Grid->RowCount(); ++Row) {
      for (int Col = 0; Col < Grid->ColCount(); ++Col) {
        const QString Text = Grid->Cell(Col, Row).toUpper();
        ASSERT_FALSE(Text.contains("INF") || Text.contains("NAN")) << Text.toStdString();
      }
    }
  }
}

TEST_F(IterationTest, BealesCyclingExampleEndsAtItsOptimum) {
  // The dual of Beale's example: min y3 with 1/4 y1 + 1/2 y2 >= 3/4,
  // -8 y1 - 12 y2 >= -20, -y1 - 1/2 y2 + y3 >= 1/2, 9 y1 + 3 y2 >= -6. The
  // ordinary rule alone cycles on it with 12 pivots; GLPK and the exact
  // reference find Z = 5/4.
  EnterRow({"0.25", "1/2", "0"}, "3/4", true);
  EnterRow({"-8", "-12", "0"}, "-20", true);
  EnterRow({"-1", "-0.5", "1"}, "0.5", true);
  EnterRow({"9", "3", "0"}, "-6", true);
  // y1 and y2 cost nothing, so a pivot can have the ratio 0 and leave Z unchanged, which is what
  // lets a basis come back. The optimum is met at y1 = 0, y2 = 1.5, y3 = 0.5 + 0.75 = 1.25.
  EnterCosts({"0", "0", "1"});
  Click(Form->Step);
  const int Ticks = RunToEnd(200);
  // 200 is the cap given to RunToEnd, so a smaller count means that the run stopped by itself.
  EXPECT_LT(Ticks, 200) << "the run ends";
  EXPECT_EQ(Form->error->text(), Solved);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("1.25"));
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
