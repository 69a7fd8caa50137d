/*
 * Presses the window's own controls to check how a constraint is added after an optimum and how
 * the run goes on to the next one. A test enters rows and costs, runs to the optimum and opens the
 * group with one press of dopogr; a later press turns the typed cells into a new tableau row. That
 * row usually starts with a negative right-hand side, which the steps after Step or Paket remove.
 * Results are read from the grids and labels and from the shared Problem, whose Tab holds the
 * doubles of the tableau, and where digits matter from the exact run in Session().
 */
#include "method/exact_run.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/window_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <tuple>

namespace {

// The status line at an optimum. It is both the precondition for opening the group and the sign
// that a run has ended well.
const QString Solved = QStringLiteral("Решение найдено! Спасибо за внимание!");

// The helpers follow the order the window needs: solve, open the group, type, press again. An
// ASSERT inside a helper returns from that helper and not from the test, so a test still runs on
// after a failed precondition and may then report follow-on failures.
class AdditionalConstraintTest : public FormTest {
 protected:
  // Enters the rows and costs, runs to the optimum and opens the group.
  void SolveAndOpen(const std::vector<std::pair<QStringList, QString>>& GreaterRows,
                    const QStringList& Costs, bool Greater = true) {
    // One sense serves all the rows; a row of the other sense has to be written negated.
    for (const auto& [Coefficients, Rhs] : GreaterRows) {
      EnterRow(Coefficients, Rhs, Greater);
    }
    EnterCosts(Costs);
    Click(Form->Step);
    RunToEnd();
    ASSERT_EQ(Form->error->text(), Solved);
    // Nothing is typed yet: this press just shows the group, and the next one adds the constraint.
    Click(Form->dopogr);
    ASSERT_FALSE(Form->dop->isHidden());
  }
  // The typical problem: minimise x1 + x2, x1 + 2 x2 >= 4, 3 x1 + x2 >= 6.
  void SolveTypical() { SolveAndOpen({{{"1", "2"}, "4"}, {{"3", "1"}, "6"}}, {"1", "1"}); }
  // Columns past the end of Coefficients keep the text they had. After opening, {"1"} leaves x2
  // blank, which an accepted press reads as 0; after an earlier constraint it would leave that
  // constraint's coefficient there.
  void TypeConstraint(const QStringList& Coefficients, const QString& Rhs) {
    for (int Col = 0; Col < Coefficients.size(); ++Col) {
      TypeIntoCell(Form->stringDop, Col, 0, Coefficients[Col]);
    }
    TypeIntoCell(Form->b, 0, 0, Rhs);
  }
  // Compares as many cells as Solution has: {1, 3} checks x1 and x2 alone, while five numbers
  // check the slacks x3 to x5 as well.
  void ExpectOptimum(double ZValue, const std::vector<double>& Solution) {
    EXPECT_EQ(Form->error->text(), Solved);
    ExpectNumbers({Form->Z->text()}, {ZValue}, 1e-9);
    ExpectNumbers(RowTexts(Form->TableBR, 0, 0, int(Solution.size()) - 1), Solution, 1e-9);
  }
  // Copies columns 0..LastCol. Column 0 is the right-hand side, column j belongs to xj, and row 0
  // is the cost row, which holds -Z in column 0 (-2.8 for Z = 2.8).
  std::vector<double> TabRow(int Row, int LastCol) {
    return std::vector<double>(Problem.Tab[Row], Problem.Tab[Row] + LastCol + 1);
  }
};

// The sizes are asserted first because the loop indexes Actual by the length of Expected. The
// tolerance is for values such as -0.6 that no double holds exactly.
void ExpectRow(const std::vector<double>& Actual, const std::vector<double>& Expected) {
  ASSERT_EQ(Actual.size(), Expected.size());
  for (std::size_t j = 0; j < Expected.size(); ++j) {
    EXPECT_NEAR(Actual[j], Expected[j], 1e-12) << "column " << j;
  }
}

TEST_F(AdditionalConstraintTest, FirstPressShowsTheGroupWithNColumns) {
  EnterRow({"1", "2", "1"}, "4", true);
  EnterRow({"3", "1", "1"}, "6", true);
  EnterRow({"1", "1", "3"}, "5", true);
  EnterCosts({"1", "1", "1"});
  Click(Form->Step);
  RunToEnd();
  ASSERT_TRUE(Form->dopogr->isEnabled());
  ASSERT_TRUE(Form->dop->isHidden());
  Click(Form->dopogr);
  EXPECT_FALSE(Form->dop->isHidden());
  EXPECT_EQ(Form->stringDop->ColCount(), 3);
  EXPECT_TRUE(Form->dopogr->isEnabled());
  // The opening press leaves the problem alone, with no row added and no flag set.
  EXPECT_EQ(Problem.ConCount, 3);
  EXPECT_FALSE(Problem.DopAdded);
}

TEST_F(AdditionalConstraintTest, WorkedExampleAppendsTheRowAndReachesTheNewOptimum) {
  SolveTypical();
  TypeConstraint({"1"}, "1");
  Click(Form->dopogr);
  // The x2 cell was left blank; accepting the constraint writes the 0 it was read as.
  EXPECT_EQ(Form->stringDop->Cell(1, 0), QStringLiteral("0"));
  EXPECT_TRUE(Problem.DopAdded);
  EXPECT_EQ(Problem.ConCount, 3);
  EXPECT_EQ(Problem.NB[1], 2);
  EXPECT_EQ(Problem.NB[2], 1);
  // The new row's basic variable is its own slack, numbered n + m: 2 + 3 = 5.
  EXPECT_EQ(Problem.NB[3], 5);
  // x1 is basic in row 2, so that row is subtracted from x1 <= 1: 1 - 1.6 = -0.6, 0 - 0.2 = -0.2
  // for x3 and 0 - (-0.4) = 0.4 for x4. The old rows and costs just gain a 0 for x5, so the costs
  // stay nonnegative and the right-hand side alone is out of order.
  ExpectRow(TabRow(3, 5), {-0.6, 0, 0, -0.2, 0.4, 1});
  ExpectRow(TabRow(1, 5), {1.2, 0, 1, -0.6, 0.2, 0});
  ExpectRow(TabRow(2, 5), {1.6, 1, 0, 0.2, -0.4, 0});
  ExpectRow(TabRow(0, 5), {-2.8, 0, 0, 0.4, 0.2, 0});
  // TableB and TableGB have one row more than there are constraints, TableNB exactly as many.
  EXPECT_EQ(Form->TableB->RowCount(), 4);
  EXPECT_EQ(Form->TableGB->RowCount(), 4);
  EXPECT_EQ(Form->TableNB->RowCount(), 3);
  EXPECT_EQ(Form->TableNB->Cell(0, 2), QStringLiteral("5"));
  // Grid indices start at 0 and the right-hand side has its own grid, so cell (0, 2) of TableGB is
  // Tab[3][1].
  ExpectNumbers(RowTexts(Form->TableGB, 2, 0, 4), {0, 0, -0.2, 0.4, 1});
  ExpectNumbers({Form->TableB->Cell(0, 2)}, {-0.6});
  EXPECT_EQ(Form->TableCP->Cell(4, 0), QStringLiteral("0"));
  EXPECT_EQ(ColumnTexts(Form->TableGB, 4, 0, 1), QStringList({"0", "0"}));
  EXPECT_TRUE(Form->Step->isEnabled());
  EXPECT_TRUE(Form->Paket->isEnabled());
  // No further constraint can be added until the run has reached the new optimum.
  EXPECT_FALSE(Form->dopogr->isEnabled());
  EXPECT_EQ(Form->error->text(), QString()) << "the last optimum's message goes with the new row";

  Click(Form->Step);
  EXPECT_EQ(Form->error->text(), QString()) << "no check runs after an added constraint";
  EXPECT_TRUE(Form->next->isEnabled());
  // The tick makes the pivot. Row 3 has the negative right-hand side and -0.2 is its one negative
  // entry, so x3 enters for x5: -0.6 / -0.2 = 3, and the cost row's -2.8 becomes -2.8 - 0.4 * 3 =
  // -4.
  FireTick();
  ExpectRow(TabRow(0, 5), {-4, 0, 0, 0, 1, 2});
  ExpectRow(TabRow(1, 5), {3, 0, 1, 0, -1, -3});
  ExpectRow(TabRow(2, 5), {1, 1, 0, 0, 0, 1});
  ExpectRow(TabRow(3, 5), {3, 0, 0, 1, -2, -5});
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 2), QStringList({"2", "1", "3"}));
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "5"}));
  // The pivot does not report the optimum by itself; it takes another tick, which finds no
  // negative right-hand side left.
  Click(Form->next);
  FireTick();
  ExpectOptimum(4, {1, 3, 3, 0, 0});
  EXPECT_TRUE(Form->dopogr->isEnabled());
}

TEST_F(AdditionalConstraintTest, NonbasicStructuralColumnsKeepTheirValues) {
  // Minimise x1 + 2 x2 with x1 + x2 >= 4 and x1 + x2 >= 3: x1 = 4, x2 nonbasic.
  SolveAndOpen({{{"1", "1"}, "4"}, {{"1", "1"}, "3"}}, {"1", "2"});
  ExpectOptimum(4, {4, 0});
  TypeConstraint({"1", "0"}, "1");
  Click(Form->dopogr);
  ExpectRow(TabRow(1, 2), {4, 1, 1});
  ExpectRow(TabRow(2, 2), {1, 0, 0});
  // Row 1 is subtracted, x1 being basic there: 1 - 4 = -3 and 0 - 1 = -1 for x2. This depends on
  // x2's column being right in row 1, although x2 never entered the basis.
  ExpectRow(TabRow(3, 5), {-3, 0, -1, 1, 0, 1});
  Click(Form->Step);
  RunToEnd();
  ExpectOptimum(7, {1, 3});
}

TEST_F(AdditionalConstraintTest, EveryStructuralVariableNonbasicKeepsTheTypedRow) {
  // With "<=" rows and positive costs the slack basis is optimal at once, at x = 0.
  SolveAndOpen({{{"1", "1"}, "4"}, {{"1", "-1"}, "2"}}, {"1", "1"}, false);
  ExpectOptimum(0, {0, 0, 4, 2});
  TypeConstraint({"-2", "-3"}, "-6");
  Click(Form->dopogr);
  // No structural variable is basic, so nothing is subtracted and the typed numbers stand. The
  // cost ratios are 1/2 for x1 and 1/3 for x2, so x2 enters at -6 / -3 = 2, giving Z = 2.
  ExpectRow(TabRow(3, 5), {-6, -2, -3, 0, 0, 1});
  ExpectRow(TabRow(1, 5), {4, 1, 1, 1, 0, 0});
  ExpectRow(TabRow(2, 5), {2, 1, -1, 0, 1, 0});
  EXPECT_EQ(RowTexts(Form->TableGB, 2, 0, 4), QStringList({"-2", "-3", "0", "0", "1"}));
  Click(Form->Step);
  RunToEnd();
  ExpectOptimum(2, {0, 2, 2, 4, 0});
}

TEST_F(AdditionalConstraintTest, ZeroOrEmptyRightHandSideIgnoresThePress) {
  SolveTypical();
  const struct {
    QString Rhs;
    bool Appended;
  } Cases[] = {{"", false}, {"0", false}, {"0.0", true}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Rhs.toStdString());
    TypeConstraint({"1", "1"}, Case.Rhs);
    Click(Form->dopogr);
    EXPECT_EQ(Problem.DopAdded, Case.Appended);
    EXPECT_EQ(Problem.ConCount, Case.Appended ? 3 : 2);
    EXPECT_EQ(Form->dopogr->isEnabled(), !Case.Appended);
    EXPECT_EQ(Form->TableGB->RowCount(), Case.Appended ? 4 : 3);
  }
  // Both variables are basic, so both their values are subtracted: 0 - 1.2 - 1.6 = -2.8.
  ExpectRow(TabRow(3, 0), {0 - 2.8});
}

TEST_F(AdditionalConstraintTest, ABadTextChangesNothingUntilCorrected) {
  SolveTypical();
  // A full copy, so that Tab can be compared byte for byte and even a change in the last digit
  // would show.
  const TProblemState Before = Problem;
  const QStringList GridBefore = RowTexts(Form->TableGB, 1, 0, 5);
  // One bad text is in a coefficient and one in the right-hand side, so a failure at either place
  // must come before anything is changed.
  for (const auto& [Coefficient, Rhs, Bad] :
       {std::tuple<QString, QString, QString>{"x", "1", "x"}, {"1", "1;", "1;"}}) {
    SCOPED_TRACE(Bad.toStdString());
    TypeConstraint({Coefficient}, Rhs);
    Click(Form->dopogr);
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, "'" + Bad + "' is not a valid floating point value.");
    EXPECT_FALSE(Problem.DopAdded);
    EXPECT_EQ(Problem.ConCount, 2);
    EXPECT_EQ(std::memcmp(Problem.Tab, Before.Tab, sizeof Before.Tab), 0);
    EXPECT_EQ(Form->TableGB->RowCount(), 3);
    EXPECT_EQ(Form->TableNB->RowCount(), 2);
    EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 5), GridBefore);
    EXPECT_EQ(Form->stringDop->Cell(1, 0), QString()) << "blanks are filled only when accepted";
    EXPECT_TRUE(Form->dopogr->isEnabled());
    // The run still stands at its old optimum, so there is nothing to step.
    EXPECT_FALSE(Form->Step->isEnabled());
  }
  TypeConstraint({"1"}, "1");
  Click(Form->dopogr);
  EXPECT_TRUE(Problem.DopAdded);
  ExpectRow(TabRow(3, 5), {-0.6, 0, 0, -0.2, 0.4, 1});
}

// 1.7E308 times x1's value 1.6 leaves the doubles: the error box, and the
// press is undone, the run, the grids and every control as before it.
TEST_F(AdditionalConstraintTest, AnOverflowInTheNewRowChangesNothing) {
  SolveTypical();
  TypeConstraint({"1.7E308", "0"}, "1");
  // Taken after the typing, so that the typed cells belong to the state the press must leave as it
  // was.
  const TWindowState Before = WindowState(*Form);
  Click(Form->dopogr);
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("Floating point overflow."));
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Before, TStatusLine::Aside));
  TypeConstraint({"1", "0"}, "1");
  Click(Form->dopogr);
  EXPECT_TRUE(Problem.DopAdded) << "a sound constraint goes in after it";
}

TEST_F(AdditionalConstraintTest, TheRowsComeFromTheStateNotFromEditedCells) {
  SolveTypical();
  // These cells show x1's value and its x3 entry. Had the new row been made from them, it would
  // begin with 1 - 100 = -99 and have -100 for x3.
  TypeIntoCell(Form->TableB, 0, 1, "100");
  TypeIntoCell(Form->TableGB, 2, 1, "100");
  TypeConstraint({"1"}, "1");
  Click(Form->dopogr);
  ExpectRow(TabRow(3, 5), {-0.6, 0, 0, -0.2, 0.4, 1});
  // The accepted press also writes the grids anew from the state, which replaces the edited texts.
  ExpectNumbers({Form->TableB->Cell(0, 1)}, {1.6});
  ExpectNumbers({Form->TableGB->Cell(2, 1)}, {0.2});
}

TEST_F(AdditionalConstraintTest, FiftyRowsTakeNoFurtherConstraint) {
  for (int Row = 0; Row < 50; ++Row) {
    Form->TableGB->SetCell(0, Row, "1");
    // The x2 coefficient grows from row to row, so no two of the fifty rows are the same
    // constraint.
    Form->TableGB->SetCell(1, Row, QString::number(Row + 1));
    Form->TableB->SetCell(0, Row, "100");
    Click(Form->Add);
  }
  EnterCosts({"1", "1"});
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  Click(Form->dopogr);
  TypeConstraint({"1", "1"}, "1");
  Click(Form->dopogr);
  // The refusal goes to the status line, not to a box, and the window stays at its optimum with
  // the group ready.
  EXPECT_EQ(Form->error->text(), QStringLiteral("Не более 50 ограничений!!!"));
  EXPECT_EQ(Problem.ConCount, 50);
  EXPECT_FALSE(Problem.DopAdded);
  EXPECT_EQ(Form->TableGB->RowCount(), 51);
  EXPECT_TRUE(Form->dopogr->isEnabled());
  EXPECT_FALSE(Form->Step->isEnabled());
}

TEST_F(AdditionalConstraintTest, LaterConstraintsAreAppendedAtTheFirstPress) {
  SolveTypical();
  TypeConstraint({"1"}, "1");
  Click(Form->dopogr);
  // Paket goes on by its timer without next being pressed: the first tick pivots and leaves the
  // timer running, the second finds the optimum and stops it.
  Click(Form->Paket);
  EXPECT_EQ(Form->Timer->interval(), 5000);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_FALSE(Form->next->isEnabled());
  FireTick();
  EXPECT_TRUE(Form->Timer->isActive());
  FireTick();
  ExpectOptimum(4, {1, 3});
  EXPECT_FALSE(Form->Timer->isActive());

  // x2 <= 3 holds at the optimum already: the first tick finds it again.
  TypeConstraint({"0", "1"}, "3");
  // The group is still open, so this one press adds the row. Its right-hand side is 3 - 3 = 0,
  // which is not negative, so no pivot is needed.
  Click(Form->dopogr);
  EXPECT_EQ(Problem.ConCount, 4);
  EXPECT_EQ(Problem.NB[4], 6);
  EXPECT_EQ(Form->TableNB->Cell(0, 3), QStringLiteral("6"));
  EXPECT_EQ(Form->TableGB->RowCount(), 5);
  Click(Form->Step);
  RunToEnd();
  ExpectOptimum(4, {1, 3});

  // x2 <= 2 leaves no point with 3 x1 + x2 >= 6 and x1 <= 1.
  TypeConstraint({"0", "1"}, "2");
  // Less x2's row the right-hand side is 2 - 3 = -1 while no entry of the new row is negative, so
  // nothing can enter.
  Click(Form->dopogr);
  EXPECT_EQ(Problem.ConCount, 5);
  Click(Form->Step);
  RunToEnd();
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("БДР не существует!!!"));
  // Having no feasible solution ends the problem as a whole: the constraints are dropped and the
  // group is hidden.
  EXPECT_EQ(Problem.ConCount, 0);
  EXPECT_FALSE(Problem.DopAdded);
  EXPECT_TRUE(Form->dop->isHidden());
}

TEST_F(AdditionalConstraintTest, TheConstraintIsTakenExactlyAndKeptAsTyped) {
  // 1/3 and 0.1 have no double; the new row is the constraint less 1/3 of
  // x1's row and 0.1 of x2's, exactly.
  SolveTypical();
  TypeConstraint({"1/3", "0.1"}, "0.6");
  Click(Form->dopogr);
  ASSERT_TRUE(Problem.DopAdded);
  ASSERT_EQ(Session().Run.Problem().Added.size(), 1u);
  const TExactRow& Added = Session().Run.Problem().Added[0];
  EXPECT_EQ(Added.Coefficients, (std::vector<TRational>{TRational(1, 3), TRational(1, 10)}));
  EXPECT_EQ(Added.Rhs, TRational(3, 5));
  EXPECT_FALSE(Added.GreaterEqual);
  // 0.6 - 1.6 / 3 - 0.12 = -4/75; x3: -0.2 / 3 + 0.06 = -1/150; x4: 0.4 / 3 - 0.02 = 17/150.
  const TExactTableau& T = Session().Run.Tableau();
  EXPECT_EQ(T.Value(3, 0), TRational(-4, 75));
  EXPECT_EQ(T.Value(3, 3), TRational(-1, 150));
  EXPECT_EQ(T.Value(3, 4), TRational(17, 150));
  // The cell shows 15 significant digits of -4/75; the run keeps the fraction.
  EXPECT_EQ(Form->TableB->Cell(0, 2), QStringLiteral("-0.0533333333333333"));
  Click(Form->Step);
  RunToEnd();
  // With x1 / 3 + x2 / 10 <= 0.6 and 3 x1 + x2 >= 6 only x = (0, 6) is left.
  ExpectOptimum(6, {0, 6});
}

TEST_F(AdditionalConstraintTest, BealesExampleCyclesNoLongerOnTheFullTableau) {
  // Beale's example (in its dual form) without its third row is solved by
  // revised steps; that row added in "<=" form makes the ordinary rule cycle
  // on the full tableau. The run ends at Z = 5/4, as with every row from the start.
  SolveAndOpen(
      {{{"0.25", "1/2", "0"}, "3/4"}, {{"-8", "-12", "0"}, "-20"}, {{"9", "3", "0"}, "-6"}},
      {"0", "0", "1"});
  // In other words x3 >= x1 + x2 / 2 + 1/2. The first row asks x1 + 2 x2 >= 3, cheapest met by x2
  // = 3/2, so the least x3 is 3/4 + 1/2 = 5/4.
  TypeConstraint({"1", "0.5", "-1"}, "-0.5");
  Click(Form->dopogr);
  ASSERT_TRUE(Problem.DopAdded);
  Click(Form->Step);
  // The cap of 200 turns endless cycling into a failed check instead of a test that hangs.
  EXPECT_LT(RunToEnd(200), 200) << "the run ends";
  ExpectOptimum(1.25, {});
  EXPECT_EQ(Form->Z->text(), QStringLiteral("1.25"));
}

}  // namespace

namespace {

// At the optimum after x1 <= 1 the group still holds that row, and one more
// press of «Добавить ограничение» would add it again: the real question box
// asks first. No leaves the problem as it was and says why; a positive
// multiple of a row, or an entered ">=" row written as "<=", is the same
// constraint; Yes adds it as asked.
TEST_F(AdditionalConstraintTest, ARowThatTheProblemHasIsAddedOnlyWhenAskedFor) {
  SolveTypicalProblem();
  AddConstraint({"1", ""}, "1");
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  ASSERT_EQ(Problem.ConCount, 3);
  // Takes away the hook that stands in for message boxes, so that the question is really shown.
  SetBoxHook({});
  // The press is handed over as a callable because the box is modal: Click does not return until
  // the box has been answered.
  const TShownBox Asked = AnswerQuestionBox([&] { Click(Form->dopogr); }, QMessageBox::No);
  ASSERT_TRUE(Asked.Shown);
  EXPECT_TRUE(Asked.Modal);
  EXPECT_TRUE(Asked.ClosedByOk) << "closed by the real click on No";
  EXPECT_EQ(Asked.Caption, QStringLiteral("Добавить ограничение"));
  EXPECT_EQ(Asked.Text,
            QStringLiteral("Ограничение x1 ≤ 1 уже есть в задаче: это строка 3. Добавить его ещё "
                           "раз?"));
  EXPECT_EQ(Asked.Icon, QMessageBox::Question);
  EXPECT_EQ(Problem.ConCount, 3) << "nothing added";
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Ограничение x1 ≤ 1 не добавлено: оно повторяет строку 3. Впишите в "
                           "группу «Дополнительное ограничение:» другое."));

  const struct {
    QStringList Coefficients;
    const char* Rhs;
    const char* Asked;
  } Repeats[] = {
      {{"2", "0"}, "2", "Ограничение 2·x1 ≤ 2 уже есть в задаче: это строка 3."},
      {{"-1", "-2"}, "-4", "Ограничение -x1 - 2·x2 ≤ -4 уже есть в задаче: это строка 1."},
  };
  for (const auto& Repeat : Repeats) {
    SCOPED_TRACE(Repeat.Rhs);
    for (int Col = 0; Col < 2; ++Col) {
      TypeIntoCell(Form->stringDop, Col, 0, Repeat.Coefficients[Col]);
    }
    TypeIntoCell(Form->b, 0, 0, QString::fromUtf8(Repeat.Rhs));
    const TShownBox Again = AnswerQuestionBox([&] { Click(Form->dopogr); }, QMessageBox::No);
    EXPECT_TRUE(Again.Text.startsWith(QString::fromUtf8(Repeat.Asked))) << Again.Text.toStdString();
    EXPECT_EQ(Problem.ConCount, 3);
  }
  // The cells still hold the last repeat, -x1 - 2 x2 <= -4. At x = (1, 3) its right-hand side is
  // -4 + 7 = 3, so the added row leaves the optimum where it is.
  const TShownBox Yes = AnswerQuestionBox([&] { Click(Form->dopogr); }, QMessageBox::Yes);
  ASSERT_TRUE(Yes.Shown);
  EXPECT_EQ(Problem.ConCount, 4) << "added as asked";
  // A row the problem does not have asks nothing.
  Click(Form->Step);
  RunToEnd();
  // From here a box of any kind fails the test, which shows that x1 + x2 <= 10 goes in unasked.
  SetBoxHook([](BoxKind, const QString& Text, const QString&) {
    ADD_FAILURE() << "unexpected box " << Text.toStdString();
  });
  AddConstraint({"1", "1"}, "10");
  EXPECT_EQ(Problem.ConCount, 5);
}

}  // namespace
