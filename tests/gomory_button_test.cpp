// The Gomory cut assistant in the window: when the button is on, what a press
// writes into the additional-constraint grids and the status line, how the
// appended cut is logged, a zero right-hand side, edited proposals, the
// integer marks of a file, and the limit of 50 rows.
#include "history/run_log.h"
#include "method/rational_text.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"
#include "window/problem_files.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString Solved = QStringLiteral("Решение найдено! Спасибо за внимание!");

class GomoryButtonTest : public FormTest {
 protected:
  void ExpectGomory(bool Enabled, const char* Why = "") {
    EXPECT_EQ(Form->Gomory->isEnabled(), Enabled) << Why;
    EXPECT_EQ(Form->ActGomory->isEnabled(), Enabled) << "the menu item follows its button";
  }
  QString Open(const QByteArray& Lp) {
    const QString Path = FFolder.filePath(QStringLiteral("task.lp"));
    WriteFile(Path, Lp);
    RunHandler([&] { OpenProblemFile(Path); });
    return Path;
  }
  QTemporaryDir FFolder;
};

TEST_F(GomoryButtonTest, OnlyAnOptimumWithAFractionalValueTurnsItOn) {
  ExpectGomory(false);
  EnterTypicalProblem();
  ExpectGomory(false);
  Click(Form->Step);
  FireTick();
  ExpectGomory(false);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  ExpectGomory(true);
  Click(Form->Gomory);
  ExpectGomory(true, "the proposal changes nothing of the run");
  Click(Form->dopogr);
  ExpectGomory(false);
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("3"));
  ExpectGomory(false, "x = (2, 1) is integer");

  // An integer optimum from the start: x1 + x2 >= 3, x1 - x2 <= 1 at (0, 3).
  Click(Form->ButRepeat);
  EnterRow({"1", "1"}, "3", true);
  EnterRow({"1", "-1"}, "1", false);
  EnterCosts({"1", "1"});
  ASSERT_TRUE(RunToOutcome());
  ExpectGomory(false);

  Click(Form->ButRepeat);
  SolveTypicalProblem();
  ExpectGomory(true);
  Click(Form->ButRepeat);
  ExpectGomory(false);
}

// The typical optimum x = (8/5, 6/5): row 2 gives -2 x1 - x2 <= -5 (worked
// out in the arithmetic tests), appended as any added constraint, logged with
// its derivation; one step later x = (2, 1), Z = 3.
TEST_F(GomoryButtonTest, TheProposalIsWrittenExplainedAppendedAndLogged) {
  SolveTypicalProblem();
  ASSERT_TRUE(Form->dop->isHidden());
  Click(Form->Gomory);
  EXPECT_FALSE(Form->dop->isHidden());
  EXPECT_EQ(Form->stringDop->ColCount(), 2);
  EXPECT_EQ(RowTexts(Form->stringDop, 0, 0, 1), QStringList({"-2", "-1"}));
  EXPECT_EQ(Form->b->Cell(0, 0), QStringLiteral("-5"));
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Сечение Гомори по строке 2: x1 = 1.6, дробная часть 0.6 — наибольшая; "
                           "дробные части: x3 — 0.2; x4 — 0.6, сечение 0.2·x3 + 0.6·x4 ≥ 0.6. "
                           "Подстановка x3 = x1 + 2·x2 - 4; x4 = 3·x1 + x2 - 6 даёт -2·x1 - x2 ≤ "
                           "-5. Оно записано через x1, x2 в дополнительное ограничение — нажмите "
                           "«Добавить ограничение»."));
  EXPECT_EQ(Problem.ConCount, 2) << "nothing is added before the student says so";

  Click(Form->dopogr);
  EXPECT_EQ(Problem.ConCount, 3);
  const TRunEvent& Added = Session().Log.Events().back();
  ASSERT_EQ(Added.Kind, TRunEvent::TKind::AddedConstraint);
  EXPECT_EQ(Added.Added.Coefficients, std::vector<TRational>({-2, -1}));
  EXPECT_EQ(Added.Added.Rhs, -5);
  // The whole derivation is checked with the arithmetic; here, that it is the cut's, in fractions.
  EXPECT_TRUE(Added.Origin.startsWith(QStringLiteral(
      "Сечение Гомори по строке 2 оптимальной таблицы: x1 + 1/5·x3 - 2/5·x4 = 8/5;")));
  EXPECT_TRUE(Added.Origin.endsWith(QStringLiteral("Предложено ограничение -2·x1 - x2 ≤ -5.")));

  Click(Form->Step);
  RunToEnd();
  EXPECT_EQ(Form->error->text(), Solved);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("3"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 1), QStringList({"2", "1"}));
}

// The student may change the proposal: only the row as proposed is logged as
// the cut, also when its numbers are typed again in another form.
TEST_F(GomoryButtonTest, AnEditedProposalIsAnOrdinaryConstraint) {
  const std::pair<const char*, bool> Cases[] = {{"-5.0", true}, {"-10/2", true}, {"-6", false}};
  for (const auto& [Rhs, Proposal] : Cases) {
    SCOPED_TRACE(Rhs);
    Click(Form->ButRepeat);
    SolveTypicalProblem();
    Click(Form->Gomory);
    TypeIntoCell(Form->b, 0, 0, QString::fromUtf8(Rhs));
    Click(Form->dopogr);
    ASSERT_EQ(Problem.ConCount, 3);
    EXPECT_EQ(Session().Log.Events().back().Origin.isEmpty(), !Proposal);
  }
  // A proposal for an earlier optimum does not mark a row added later.
  Click(Form->ButRepeat);
  SolveTypicalProblem();
  Click(Form->Gomory);
  TypeIntoCell(Form->b, 0, 0, QStringLiteral("-6"));
  Click(Form->dopogr);
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  TypeIntoCell(Form->b, 0, 0, QStringLiteral("-5"));
  Click(Form->dopogr);
  ASSERT_EQ(Problem.ConCount, 4);
  EXPECT_TRUE(Session().Log.Events().back().Origin.isEmpty());
}

// Minimise 3 x1 with 6 x2 <= 3 and 6 x1 + 3 x2 >= 8: x = (13/12, 1/2). Row 2
// reads x2 + 1/6 x3 = 1/2 (x3 = 3 - 6 x2, the slack of row 1); f(1/6) = 1/6
// gives 1/6 x3 >= 1/2, x3 >= 3, that is x2 <= 0. "Добавить ограничение" takes
// a typed "0" for a blank right-hand side, but not the proposal's. With
// x2 = 0 the cuts go on to the integer optimum x1 = 2, Z = 6.
TEST_F(GomoryButtonTest, AProposalWithTheRightHandSideZeroIsAppended) {
  EnterRow({"0", "6"}, "3", false);
  EnterRow({"6", "3"}, "8", true);
  EnterCosts({"3", "0"});
  ASSERT_TRUE(RunToOutcome());
  Click(Form->Gomory);
  EXPECT_EQ(RowTexts(Form->stringDop, 0, 0, 1), QStringList({"0", "1"}));
  EXPECT_EQ(Form->b->Cell(0, 0), QStringLiteral("0"));
  Click(Form->dopogr);
  ASSERT_EQ(Problem.ConCount, 3);
  EXPECT_FALSE(Session().Log.Events().back().Origin.isEmpty());
  ASSERT_TRUE(RunToOutcome());
  ASSERT_TRUE(Form->Gomory->isEnabled()) << "x1 = 4/3";
  TypeIntoCell(Form->b, 0, 0, QStringLiteral("0"));
  Click(Form->dopogr);
  EXPECT_EQ(Problem.ConCount, 3) << "a typed 0 is a blank";
  int Cuts = 1;
  while (Form->Gomory->isEnabled() && Cuts < 10) {
    Click(Form->Gomory);
    Click(Form->dopogr);
    ++Cuts;
    ASSERT_TRUE(RunToOutcome());
  }
  EXPECT_EQ(Form->Z->text(), QStringLiteral("6"));
  EXPECT_EQ(Form->TableBR->Cell(0, 0), QStringLiteral("2"));
  EXPECT_FALSE(Form->Gomory->isEnabled());
}

// A file's integer marks decide which values must be integer; the fractional
// cut needs every variable integer, so a file that leaves some continuous
// gets a reason instead of a cut.
TEST_F(GomoryButtonTest, TheIntegerMarksOfAFile) {
  const QByteArray Typical =
      "Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >= 4\n r2: 3 x1 + x2 >= 6\n";
  Open(Typical + "End\n");
  ASSERT_TRUE(RunToOutcome());
  EXPECT_TRUE(Form->Gomory->isEnabled()) << "no marks: every variable, as typed";

  Open(Typical + "General\n x1\nEnd\n");
  ASSERT_TRUE(RunToOutcome());
  ASSERT_TRUE(Form->Gomory->isEnabled()) << "x1 = 8/5 must be integer";
  Click(Form->Gomory);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral(
                "Сечение Гомори не строится: в файле задачи x2 не отмечены как целые, а дробное "
                "сечение верно, только когда целыми должны быть все переменные."));
  EXPECT_TRUE(Form->dop->isHidden());
  EXPECT_TRUE(Form->b->Cell(0, 0).isEmpty());

  // 2 x1 >= 3, x2 >= 1: x = (3/2, 1), and only x2 must be integer.
  Open("Minimize\n obj: x1 + x2\nSubject To\n r1: 2 x1 >= 3\n r2: x2 >= 1\nGeneral\n x2\nEnd\n");
  ASSERT_TRUE(RunToOutcome());
  EXPECT_FALSE(Form->Gomory->isEnabled());
}

// Going back in the history puts the run as it was after an earlier event
// and says that the run changed: back at the optimum before the cut, the
// button is on again and proposes the same cut, and appending it drops the
// way forward.
TEST_F(GomoryButtonTest, TheButtonFollowsTheRunBackToAnEarlierOptimum) {
  SolveTypicalProblem();
  const int Optimum = Session().Log.Position();
  Click(Form->Gomory);
  Click(Form->dopogr);
  Click(Form->Step);
  RunToEnd();
  ASSERT_FALSE(Form->Gomory->isEnabled());
  ASSERT_GT(Session().Log.Position(), Optimum + 1);

  Session().Run = Session().Log.RunAfter(Optimum);
  Session().Run.WriteState(Problem);
  Session().Log.MoveTo(Optimum);
  emit Form->RunChanged();
  ExpectGomory(true, "back at the fractional optimum");
  Click(Form->Gomory);
  EXPECT_EQ(RowTexts(Form->stringDop, 0, 0, 1), QStringList({"-2", "-1"}));
  Click(Form->dopogr);
  EXPECT_EQ(Session().Log.Position(), Optimum + 1);
  EXPECT_EQ(static_cast<int>(Session().Log.Events().size()), Optimum + 1);
  EXPECT_FALSE(Session().Log.Events().back().Origin.isEmpty());
}

// 50 rows leave no room for a cut: the press says so and writes nothing.
TEST_F(GomoryButtonTest, NoCutBeyondFiftyRows) {
  TExactProblem Full = {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}};
  for (int k = 3; k <= MaxConstraints; ++k) {
    Full.Rows.push_back({{1, 1}, false, 100 + k});
  }
  EnterProblem(*Form, Full);
  ASSERT_TRUE(RunToOutcome());
  ASSERT_TRUE(Form->Gomory->isEnabled());
  Click(Form->Gomory);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Сечение Гомори не добавить: в задаче уже 50 ограничений, больше "
                           "программа не держит."));
  EXPECT_TRUE(Form->dop->isHidden());
}

// In the fractions view the proposal is written exactly as well, and a
// derivation with fractions of its own reads in fractions.
TEST_F(GomoryButtonTest, TheProposalInTheFractionsView) {
  Form->ActFractions->trigger();
  SolveTypicalProblem();
  Click(Form->Gomory);
  EXPECT_EQ(RowTexts(Form->stringDop, 0, 0, 1), QStringList({"-2", "-1"}));
  EXPECT_EQ(Form->b->Cell(0, 0), QStringLiteral("-5"));
  EXPECT_TRUE(Form->Hint->text().startsWith(
      QStringLiteral("Сечение Гомори по строке 2: x1 = 8/5, дробная часть 3/5 — наибольшая;")));
}

}  // namespace
