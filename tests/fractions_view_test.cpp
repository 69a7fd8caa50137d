// Вид → Дроби: the tableaux, the basic solution and the status line in
// fractions and back in decimals, entry cells in both views, long fractions,
// and a change of view that changes nothing but texts.
#include "history/run_log.h"
#include "method/rational_text.h"
#include "support/exact_problems.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"
#include "support/window_state.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <random>

namespace {

class FractionsViewTest : public FormTest {
 protected:
  // The menu item, as a user chooses it.
  void Switch() {
    Form->ActFractions->trigger();
    QApplication::processEvents();
  }
  void ExpectTableau(const QString& MinusZ, const QStringList& B, const QStringList& CP,
                     const std::vector<QStringList>& GB) {
    EXPECT_EQ(Form->TableZ->Cell(0, 0), MinusZ);
    EXPECT_EQ(ColumnTexts(Form->TableB, 0, 0, int(B.size()) - 1), B);
    EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, int(CP.size()) - 1), CP);
    for (std::size_t i = 0; i < GB.size(); ++i) {
      EXPECT_EQ(RowTexts(Form->TableGB, int(i), 0, int(GB[i].size()) - 1), GB[i]) << "row " << i;
    }
  }
  void ExpectSolution(const QString& Z, const QStringList& Values) {
    EXPECT_EQ(Form->Z->text(), Z);
    EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, int(Values.size()) - 1), Values);
  }
};

TEST_F(FractionsViewTest, TheTypicalRunInFractionsCellByCell) {
  Switch();
  ASSERT_TRUE(Form->ActFractions->isChecked());
  EnterTypicalProblem();
  Click(Form->Step);

  FireTick();
  ExpectSolution("0", {"0", "0", "-4", "-6"});
  ExpectTableau("-2", {"-2", "2"}, {"0", "2/3", "0", "1/3"},
                {{"-1", "-2", "1", "-1/3"}, {"-3", "-1", "0", "-1/3"}});
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"3", "1"}));

  Click(Form->next);
  FireTick();
  ExpectSolution("2", {"2", "0", "-2", "0"});
  ExpectTableau("-14/5", {"6/5", "8/5"}, {"0", "0", "2/5", "1/5"},
                {{"0", "-5/3", "-3/5", "1/5"}, {"-3", "1/3", "1/5", "-2/5"}});

  Click(Form->next);
  FireTick();
  ExpectSolution("14/5", {"8/5", "6/5", "0", "0"});
  EXPECT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));

  Switch();
  EXPECT_FALSE(Form->ActFractions->isChecked());
  ExpectSolution("2.8", {"1.6", "1.2", "0", "0"});
  ExpectTableau(
      "-2.8", {"1.2", "1.6"}, {"0", "0", "0.4", "0.2"},
      {{"0", "-1.66666666666667", "-0.6", "0.2"}, {"-3", "0.333333333333333", "0.2", "-0.4"}});
}

// After the second tick Z and TableBR show the basic solution the tick began
// with, while the grids are one step further: a change of view keeps that.
TEST_F(FractionsViewTest, TheBasicSolutionStaysTheOneTheTickBeganWith) {
  EnterTypicalProblem();
  Click(Form->Step);
  FireTick();
  Click(Form->next);
  FireTick();
  ExpectSolution("2", {"2", "0", "-2", "0"});
  Switch();
  ExpectSolution("2", {"2", "0", "-2", "0"});
  ExpectTableau("-14/5", {"6/5", "8/5"}, {"0", "0", "2/5", "1/5"},
                {{"0", "-5/3", "-3/5", "1/5"}, {"-3", "1/3", "1/5", "-2/5"}});
  Switch();
  ExpectSolution("2", {"2", "0", "-2", "0"});
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("-2.8"));

  // A reset empties them, and a change of view brings nothing back.
  Click(Form->ButRepeat);
  Switch();
  ExpectSolution("", {"", "", "", ""});
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("0"));
}

// Until a step writes the tableau, the grids hold the texts as typed, in either view.
TEST_F(FractionsViewTest, TextsAsEnteredStayUntilTheRunWritesTheTableau) {
  EnterRow({"1.50", "2"}, "4", false);
  EnterRow({"3", "1"}, "6.0", false);
  EnterCosts({"0.5", "1"});
  Switch();
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 1), QStringList({"1.50", "2"}));
  EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 1), QStringList({"0.5", "1"}));
  Click(Form->Step);
  FireTick();
  ExpectSolution("0", {"0", "0", "4", "6"});
  Switch();
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("6.0"));
  EXPECT_EQ(Form->TableCP->Cell(0, 0), QStringLiteral("0.5"));
}

struct TEntryCase {
  const char* Name;
  bool Fractions;
  bool GreaterEqual;
  QStringList Typed;
  QString Rhs;
  QStringList Shown;
  QString ShownRhs;
  std::vector<const char*> Exact;
  const char* ExactRhs;
};

// A row typed into the real cell editors, fractions and decimals of both
// signs and a blank: a "<=" row keeps its texts, a ">=" row is written back
// negated, exactly, and the run starts on the exact values as typed.
TEST_F(FractionsViewTest, EntryCellsTakeFractionsAndWriteBackExactValues) {
  const TEntryCase Cases[] = {
      {"decimals, >=",
       false,
       true,
       {"2/3", "", "-1/4", "0.5"},
       "7/3",
       {"-2/3", "0", "0.25", "-0.5"},
       "-7/3",
       {"2/3", "0", "-1/4", "1/2"},
       "7/3"},
      {"fractions, >=",
       true,
       true,
       {"2/3", "", "-1/4", "0.5"},
       "-1.25",
       {"-2/3", "0", "1/4", "-1/2"},
       "5/4",
       {"2/3", "0", "-1/4", "1/2"},
       "-5/4"},
      {"decimals, <=",
       false,
       false,
       {"-3/4", "1.25", "", "6/4"},
       "-1/3",
       {"-3/4", "1.25", "0", "6/4"},
       "-1/3",
       {"-3/4", "5/4", "0", "3/2"},
       "-1/3"},
      {"fractions, <=",
       true,
       false,
       {"-3/4", "1.25", "", "6/4"},
       "2.5",
       {"-3/4", "1.25", "0", "6/4"},
       "2.5",
       {"-3/4", "5/4", "0", "3/2"},
       "5/2"},
  };
  for (const TEntryCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Click(Form->ButRepeat);
    if (Form->ActFractions->isChecked() != Case.Fractions) {
      Switch();
    }
    EnterRow(Case.Typed, Case.Rhs, Case.GreaterEqual);
    for (int k = 0; k < 4; ++k) {
      EnterRow({k == 0 ? "1" : "0", k == 1 ? "1" : "0", k == 2 ? "1" : "0", k == 3 ? "1" : "0"},
               "9", false);
    }
    EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 3), Case.Shown);
    EXPECT_EQ(Form->TableB->Cell(0, 0), Case.ShownRhs);
    EnterCosts({"1", "1/2", "0", "2"});
    Click(Form->Step);
    ASSERT_EQ(Session().Run.VarCount(), 4);
    const TExactRow& Row = Session().Run.Problem().Rows[0];
    EXPECT_EQ(Row.Coefficients,
              Values({Case.Exact[0], Case.Exact[1], Case.Exact[2], Case.Exact[3]}));
    EXPECT_EQ(Row.Rhs, Q(Case.ExactRhs));
    EXPECT_EQ(Row.GreaterEqual, Case.GreaterEqual);
    EXPECT_EQ(Session().Run.Problem().Costs[1], Q("1/2"));
    RunToEnd();
    TakeBoxes();
  }
}

// 3 x1 >= 1000000001 puts x1 = 1000000001/3 into the basic solution: too
// long for its cell, cut like any text, whole in the tooltip.
TEST_F(FractionsViewTest, ALongFractionIsCutWithTheWholeValueInTheTooltip) {
  EnterRow({"3", "0"}, "1000000001", true);
  EnterRow({"0", "1"}, "1", true);
  EnterCosts({"1", "1"});
  Switch();
  ASSERT_TRUE(RunToOutcome());
  const QString Whole = QStringLiteral("1000000001/3");
  EXPECT_EQ(Form->TableBR->Cell(0, 0), Whole);
  const QModelIndex Cell = Form->TableBR->model()->index(0, 0);
  EXPECT_TRUE(Form->TableBR->model()->data(Cell, Qt::ToolTipRole).toString().contains(Whole));
  EXPECT_GT(QFontMetrics(Form->TableBR->font()).horizontalAdvance(Whole),
            Form->TableBR->columnWidth(0))
      << "the fraction is wider than its cell";
  EXPECT_EQ(Form->Z->text(), QStringLiteral("1000000004/3"));
  Switch();
  EXPECT_EQ(Form->TableBR->Cell(0, 0), QStringLiteral("333333333.666667"));
}

// Everything a change of view could touch: the whole window and the state
// behind it, and where each added constraint of the log came from.
struct TStateCopy {
  TWindowState Window;
  std::vector<QString> Origins;
};

TStateCopy Copy(const TMainForm& Form) {
  TStateCopy C{WindowState(Form), {}};
  for (const TRunEvent& Event : Form.Session().Log.Events()) {
    C.Origins.push_back(Event.Origin);
  }
  return C;
}

void ExpectSameCopy(const TStateCopy& After, const TStateCopy& Before) {
  EXPECT_TRUE(SameWindowState(After.Window, Before.Window));
  EXPECT_EQ(After.Origins, Before.Origins);
}

// At each moment of a run with a cut, switching there and back leaves every
// field of the state, the exact run, the log and every text as they were;
// each switch says that the run's texts changed, so the picture follows.
TEST_F(FractionsViewTest, SwitchingThereAndBackChangesNothing) {
  QSignalSpy Changed(Form, &TMainForm::RunChanged);
  const auto Check = [&](const char* Moment) {
    SCOPED_TRACE(Moment);
    const TStateCopy Before = Copy(*Form);
    Changed.clear();
    Switch();
    Switch();
    EXPECT_EQ(Changed.count(), 2);
    ExpectSameCopy(Copy(*Form), Before);
  };
  EnterRow({"2/3", "1"}, "4", true);
  EnterRow({"3", "0.5"}, "6", true);
  EnterCosts({"1", "1/3"});
  Check("entry");
  Click(Form->Step);
  FireTick();
  Click(Form->next);
  FireTick();
  Check("running");
  RunToEnd();
  ASSERT_TRUE(Form->Gomory->isEnabled());
  Check("optimum");
  Click(Form->Gomory);
  Check("proposed cut");
  Click(Form->dopogr);
  Check("cut added");
  Click(Form->Step);
  FireTick();
  Check("after the cut's first tick");
}

// The status line's sentence about the cut follows the view, until another
// press writes the status line.
TEST_F(FractionsViewTest, TheStatusLineFollowsTheView) {
  SolveTypicalProblem();
  Click(Form->Gomory);
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("x1 = 1.6, дробная часть 0.6")));
  Switch();
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("x1 = 8/5, дробная часть 3/5")));
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("сечение 1/5·x3 + 3/5·x4 ≥ 3/5")));
  Switch();
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("0.2·x3 + 0.6·x4 ≥ 0.6")));
  // The sentence of the appended cut follows the view too.
  Click(Form->dopogr);
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("-0.2·x3 - 0.6·x4 + x5 = -0.6")));
  Switch();
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("-1/5·x3 - 3/5·x4 + x5 = -3/5")));
}

TEST_F(FractionsViewTest, CtrlDSwitchesTheView) {
  SolveTypicalProblem();
  Form->activateWindow();
  QTest::keyClick(Form, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Form->NumberView(), TNumberView::Fractions);
  EXPECT_TRUE(Form->ActFractions->isChecked());
  EXPECT_EQ(Form->Z->text(), QStringLiteral("14/5"));
  QTest::keyClick(Form, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Form->NumberView(), TNumberView::Decimals);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2.8"));
}

}  // namespace

namespace {

// A state of the history was shown in decimals; gone back to in the
// fractions view, its numbers are written in fractions, and back again.
TEST_F(FractionsViewTest, GoingBackShowsTheNumbersInTheCurrentView) {
  EnterTypicalProblem();
  Click(Form->Step);
  FireTick();
  Click(Form->next);
  FireTick();
  Switch();
  Click(Form->Back);
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("2")) << "after the first pivot";
  EXPECT_EQ(Form->TableGB->Cell(3, 1), QStringLiteral("-1/3"));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  Switch();
  Click(Form->Back);
  Form->ActForward->trigger();
  EXPECT_EQ(Form->TableGB->Cell(3, 1), QStringLiteral("-0.333333333333333"));
}

}  // namespace

namespace {

// Every cell of the tableau the grids show, against the run's own text of it.
void ExpectRunsTexts(const TMainForm& Form) {
  const TExactTableau& T = Form.Session().Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  EXPECT_EQ(Form.TableZ->Cell(0, 0), Form.Session().Run.CellText(0, 0, Form.NumberView()));
  for (int i = 1; i <= m; ++i) {
    ASSERT_EQ(Form.TableB->Cell(0, i - 1), Form.Session().Run.CellText(i, 0, Form.NumberView()))
        << "row " << i;
  }
  for (int j = 1; j <= n + m; ++j) {
    ASSERT_EQ(Form.TableCP->Cell(j - 1, 0), Form.Session().Run.CellText(0, j, Form.NumberView()))
        << "column " << j;
    for (int i = 1; i <= m; ++i) {
      ASSERT_EQ(Form.TableGB->Cell(j - 1, i - 1),
                Form.Session().Run.CellText(i, j, Form.NumberView()))
          << i << ", " << j;
    }
  }
}

// The grids keep a tableau's decimals as digits and write them out when a
// cell is drawn or read: every text is still the run's, in either view, on
// every tick, and in a state gone back to.
TEST_F(FractionsViewTest, EveryCellOfARandomTableauShowsTheRunsText) {
  std::mt19937_64 Random(5);
  for (const TDataKind Kind : {TDataKind::TwoDecimal, TDataKind::FifteenDigit}) {
    SCOPED_TRACE(Kind == TDataKind::TwoDecimal ? "two decimals" : "15 digits");
    ResetProblem();
    EnterProblem(*Form, RandomFeasibleProblem(Random, 10, 12, Kind));
    Click(Form->Step);
    int Ticks = 0;
    for (; Ticks < 4; ++Ticks) {
      NextTick();
      QApplication::processEvents();
      ExpectRunsTexts(*Form);
      Switch();
      ExpectRunsTexts(*Form);
      Switch();
      if (!Form->next->isEnabled()) {
        break;
      }
      Click(Form->next);
    }
    ASSERT_GE(Ticks, 2) << "the run ended too soon to show a tableau twice";
    ASSERT_GE(Session().Run.Steps(), 2);
    ASSERT_EQ(Form->NumberView(), TNumberView::Decimals);
    Click(Form->Back);
    ExpectRunsTexts(*Form);
  }
}

}  // namespace
