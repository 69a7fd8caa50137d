/*
 * Checks what a press of Step or Paket does with the typed problem: ignore it, refuse it with a
 * message, or load it and start the timer. The tests enter rows and costs through the form, press
 * a mode button, then compare the window with the state loaded behind it. That state is read in
 * two forms: the doubles in Problem and the exact rationals of Session().Run. Entry stores a ">="
 * row negated, so the signs expected in Problem differ from the typed ones, while the exact run
 * gives the row back as typed.
 */
#include "support/form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString ZeroRhs = QStringLiteral("Столбец B содержит нулевые значения!!!");
const QString NegativeCost = QStringLiteral("Строка CP содержит отрицательные значения!!!");

class RunStartTest : public FormTest {
 protected:
  // Three rows over two variables: x1 + x2 >= 2, x1 - x2 <= 3, 2 x1 + x2 >= 3.
  void EnterThreeRows() {
    EnterRow({"1", "1"}, "2", true);
    EnterRow({"1", "-1"}, "3", false);
    EnterRow({"2", "1"}, "3", true);
  }
  // Describes the window while entry is still possible. A refused or ignored start must leave
  // exactly this, so the tests call it after a press that did not start a run.
  void ExpectEntryButtons() {
    EXPECT_TRUE(Form->Step->isEnabled());
    EXPECT_TRUE(Form->Paket->isEnabled());
    EXPECT_TRUE(Form->Add->isEnabled());
    EXPECT_FALSE(Form->next->isEnabled());
    EXPECT_FALSE(Form->Timer->isActive());
  }
};

TEST_F(RunStartTest, ModeButtonsNeedAsManyRowsAsVariables) {
  Click(Form->Step);
  Click(Form->Paket);
  ExpectEntryButtons();
  EnterRow({"1", "1", "1"}, "2", true);
  EnterRow({"1", "2", "1"}, "2", true);
  EnterCosts({"1", "1", "1"});
  // Two rows over three variables are too few, so both modes are tried and ignored; the third row
  // below makes the counts equal, which is enough.
  for (QPushButton* Mode : {Form->Step, Form->Paket}) {
    Click(Mode);
    ExpectEntryButtons();
    EXPECT_EQ(Problem.StepMode, 0) << "nothing is set by an ignored press";
  }
  EnterRow({"2", "1", "1"}, "2", true);
  Click(Form->Paket);
  EXPECT_TRUE(Form->Timer->isActive());
}

TEST_F(RunStartTest, StepModeStartsAtOnceAndLoadsTheState) {
  EnterThreeRows();
  EnterCosts({"2", "3"});
  Click(Form->Step);
  EXPECT_EQ(Problem.StepMode, 1);
  // One millisecond makes the first tick follow the press almost at once; batch mode waits 5000
  // instead.
  EXPECT_EQ(Form->Timer->interval(), 1);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_TRUE(Form->next->isEnabled());
  EXPECT_FALSE(Form->Step->isEnabled());
  EXPECT_FALSE(Form->Paket->isEnabled());
  EXPECT_FALSE(Form->Add->isEnabled());
  EXPECT_TRUE(Form->error->text().isEmpty());

  // Row 1 is stored negated; the slack cells left empty by entry now read "0".
  const TProblemState& S = Problem;
  // Row 0 of Tab holds the costs and column 0 the right-hand sides, so the corner starts at 0 and
  // x1 + x2 >= 2 gives -2 in Tab[1][0].
  EXPECT_EQ(S.Tab[0][0], 0.0);
  EXPECT_EQ(S.Tab[1][0], -2.0);
  EXPECT_EQ(S.Tab[2][0], 3.0);
  EXPECT_EQ(S.Tab[3][0], -3.0);
  EXPECT_EQ(S.Tab[0][1], 2.0);
  EXPECT_EQ(S.Tab[0][2], 3.0);
  for (int j = 3; j <= 5; ++j) {
    EXPECT_EQ(S.Tab[0][j], 0.0);
  }
  // Columns 1 and 2 carry the typed coefficients, with rows 1 and 3 negated; columns 3 to 5 are
  // the slacks, an identity matrix.
  const double Matrix[3][5] = {{-1, -1, 1, 0, 0}, {1, -1, 0, 1, 0}, {-2, -1, 0, 0, 1}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(S.Tab[i][j], Matrix[i - 1][j - 1]) << i << ", " << j;
      if (j <= 2) {
        EXPECT_EQ(S.Orig[i][j], Matrix[i - 1][j - 1]);
      }
    }
  }
  EXPECT_EQ(S.Orig[0][1], 2.0);
  EXPECT_EQ(S.Orig[0][2], 3.0);
  EXPECT_EQ(S.NF[1], 1);
  EXPECT_EQ(S.NF[2], 2);
  EXPECT_EQ(S.NB[1], 3);
  EXPECT_EQ(S.NB[3], 5);
  EXPECT_EQ(Form->TableGB->Cell(3, 0), QStringLiteral("0"));
  EXPECT_EQ(Form->TableGB->Cell(2, 2), QStringLiteral("0"));

  // The first tick comes from the timer itself, without a press.
  EXPECT_TRUE(WaitFor([&] { return !Form->Z->text().isEmpty(); }));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_FALSE(Form->Timer->isActive()) << "a step-mode tick switches the timer off";
}

TEST_F(RunStartTest, ChecksReportInTheLabelAndKeepTheEntryState) {
  const struct {
    const char* Name;
    QString Rhs2, Cost1;
    QString Message;
  } Cases[] = {
      {"zero right-hand side", "0", "1", ZeroRhs},
      {"negative zero right-hand side", "-0", "1", ZeroRhs},
      {"negative cost", "3", "-2", NegativeCost},
      {"both: the cost test still runs", "0", "-2", NegativeCost},
      {"negative zero cost is accepted", "3", "-0", QString()},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Clears the previous case first, since a refused start leaves its rows in the grids.
    Click(Form->ButRepeat);
    EnterThreeRows();
    EnterCosts({Case.Cost1, "1"});
    TypeIntoCell(Form->TableB, 0, 1, Case.Rhs2);
    Click(Form->Step);
    EXPECT_EQ(Form->error->text(), Case.Message);
    if (Case.Message.isEmpty()) {
      EXPECT_TRUE(Form->Timer->isActive());
      continue;
    }
    ExpectEntryButtons();
    // The mode and interval are set even when the checks refuse the start, so neither tells
    // whether a run is going; the timer's activity does.
    EXPECT_EQ(Problem.StepMode, 1);
    EXPECT_EQ(Form->Timer->interval(), 1);
    EXPECT_EQ(Problem.Tab[3][2], -1.0) << "the coefficients are loaded all the same";
  }
}

TEST_F(RunStartTest, ACorrectedProblemStartsInBatchMode) {
  EnterThreeRows();
  EnterCosts({"1", "1"});
  TypeIntoCell(Form->TableB, 0, 2, "0");
  Click(Form->Step);
  ASSERT_EQ(Form->error->text(), ZeroRhs);
  // The cell is typed over in the grid itself, where the row already stands negated, so 4 is
  // loaded as 4 and not as -4.
  TypeIntoCell(Form->TableB, 0, 2, "4");
  Click(Form->Paket);
  EXPECT_TRUE(Form->error->text().isEmpty());
  EXPECT_TRUE(Form->Timer->isActive());
  // The refused Step press left an interval of 1 and StepMode 1, so Paket has to replace both.
  EXPECT_EQ(Form->Timer->interval(), 5000);
  EXPECT_EQ(Problem.StepMode, 0);
  EXPECT_FALSE(Form->next->isEnabled());
  EXPECT_EQ(Problem.Tab[3][0], 4.0) << "the corrected cell is loaded as typed";
}

TEST_F(RunStartTest, TextsThatAreNoNumbersEndTheStart) {
  const struct {
    const char* Name;
    // A pointer to member lets the table name a grid before it is applied to the current Form.
    TStringGrid* TMainForm::*Grid;
    int Col, Row;
    QString Text, Box;
  } Cases[] = {
      {"emptied right-hand side", &TMainForm::TableB, 0, 1, "",
       "'' is not a valid floating point value."},
      {"bad cost", &TMainForm::TableCP, 1, 0, "1,5", "'1,5' is not a valid floating point value."},
      {"bad coefficient", &TMainForm::TableGB, 1, 2, "abc",
       "'abc' is not a valid floating point value."},
      {"bad variable number", &TMainForm::TableNB, 0, 2, "5x",
       "'5x' is not a valid integer value."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Click(Form->ButRepeat);
    EnterThreeRows();
    EnterCosts({"1", "1"});
    (Form->*Case.Grid)->SetCell(Case.Col, Case.Row, Case.Text);
    Click(Form->Step);
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
    EXPECT_EQ(Boxes[0].Text, Case.Box);
    ExpectEntryButtons();
  }
}

TEST_F(RunStartTest, NextRestartsTheTimerForOneTick) {
  EnterThreeRows();
  EnterCosts({"1", "1"});
  Click(Form->Step);
  FireTick();
  ASSERT_FALSE(Form->Timer->isActive());
  Click(Form->next);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_TRUE(WaitFor([&] { return !Form->Timer->isActive(); }));
  // Row 3 has the smallest right-hand side, -3, and leaves. The ratios are 1/2 for x1 and 1/1 for
  // x2, so x1 enters at -3 / -2 = 1.5, and with cost 1 the objective is 1.5.
  EXPECT_EQ(Form->Z->text(), QStringLiteral("1.5")) << "the second tick shows the first pivot";
}

TEST_F(RunStartTest, TheRunTakesEveryCellExactlyWithTheRowsAsTyped) {
  // "0.1" is 1/10, "1/3" is a third: no cell is read as a double. The ">="
  // row was stored negated and comes back as typed.
  EnterRow({"0.1", "1/3"}, "0.7", true);
  // The first coefficient is odd and above 2^53, so no double can hold it; a detour through double
  // would show in the exact comparison below.
  EnterRow({"12345678901234567", "-2"}, "1E-30", false);
  EnterCosts({"2/7", "0.3"});
  Click(Form->Step);
  ASSERT_TRUE(Form->error->text().isEmpty());
  const TExactProblem& Typed = Session().Run.Problem();
  EXPECT_EQ(Typed.Costs, (std::vector<TRational>{TRational(2, 7), TRational(3, 10)}));
  ASSERT_EQ(Typed.Rows.size(), 2u);
  EXPECT_TRUE(Typed.Rows[0].GreaterEqual);
  EXPECT_EQ(Typed.Rows[0].Coefficients,
            (std::vector<TRational>{TRational(1, 10), TRational(1, 3)}));
  EXPECT_EQ(Typed.Rows[0].Rhs, TRational(7, 10));
  EXPECT_FALSE(Typed.Rows[1].GreaterEqual);
  EXPECT_EQ(Typed.Rows[1].Coefficients[0], TRational(mpz_class("12345678901234567")));
  EXPECT_EQ(Typed.Rows[1].Rhs,
            TRational(mpz_class(1), mpz_class("1000000000000000000000000000000")));
  // The state holds the nearest doubles of the stored ("<=") form.
  EXPECT_EQ(Problem.Tab[1][1], -0.1);
  EXPECT_EQ(Problem.Tab[1][2], -1.0 / 3);
  // The literal rounds to the same nearest double as the loaded value, so exact equality holds
  // although the integer itself is not representable.
  EXPECT_EQ(Problem.Orig[2][1], 12345678901234567.0);
  EXPECT_EQ(Problem.Tab[0][1], 2.0 / 7);
}

}  // namespace
