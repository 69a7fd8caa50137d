// The analysis of the optimum through the real window: Вид → Анализ решения
// (Ctrl+R) and Правка → Копировать анализ are enabled at every optimum, the
// window beside the main one shows the typical problem's dual problem, its
// checks and both tables worked by hand, follows the history and an added
// constraint, writes fractions in the fractions view, says when the optimum
// is degenerate, and the copy is the tab-separated form a spreadsheet pastes.
#include "analysis/analysis_window.h"
#include "method/basis_ranges.h"
#include "platform/string_grid.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the main form as a user would, by typed problems, clicks, shortcuts and menu actions, and
// compares the analysis window with results worked by hand. The tests bring a problem to its
// optimum, open the window once and then leave it open, so later expectations also show that it
// refreshes itself when the history, the number format or the problem changes. Texts and grids are
// read from the window's own widgets, and copies from the application's clipboard, which keeps its
// content until the next copy.
const QStringList CostHeader{"x", "c", "от", "до", "входит при «от»", "входит при «до»", "dZ/dc"};
// GridTexts gives the header as row 0, so the column order is checked with the values and data row
// i stands at index i.
const QStringList RowHeader{
    "строка",           "b",          "от",        "до", "теневая цена", "выходит при «от»",
    "выходит при «до»", "Z при «от»", "Z при «до»"};

class AnalysisWindowTest : public FormTest {
 protected:
  // Null until the window has first been opened, so a test asserts on it before reading any part.
  TAnalysisWindow* Analysis() const { return Form->findChild<TAnalysisWindow*>(); }

  // Ctrl+R, as the user opens it.
  void OpenAnalysis() {
    // The key goes to the main form and not straight to the action, so a disabled action really
    // leaves it without effect.
    QTest::keyClick(Form, Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
  }

  // Every part but the waiting text shows, and the waiting text alone otherwise.
  bool ShowsAnAnalysis() const {
    // isVisibleTo asks whether a part is hidden within the window, whatever the window's own state
    // on screen. Degeneracy is left out because it shows only at some optima. The window must
    // exist already.
    const TAnalysisWindow* W = Analysis();
    return !W->Waiting->isVisibleTo(W) && W->Dual->isVisibleTo(W) && W->Checks->isVisibleTo(W) &&
           W->Costs->isVisibleTo(W) && W->Rows->isVisibleTo(W);
  }
};

TEST_F(AnalysisWindowTest, TheTypicalOptimumWorkedByHand) {
  EXPECT_FALSE(Form->ActAnalysis->isEnabled()) << "no optimum while a problem is typed";
  EXPECT_FALSE(Form->ActCopyAnalysis->isEnabled());
  EnterTypicalProblem();
  Click(Form->Step);
  // One tick puts the run between the start and the optimum, where the shortcut must not even
  // create the window.
  FireTick();
  EXPECT_FALSE(Form->ActAnalysis->isEnabled()) << "no optimum during the run";
  OpenAnalysis();
  EXPECT_EQ(Analysis(), nullptr) << "Ctrl+R does nothing before the optimum";
  ASSERT_TRUE(RunToOutcome());
  EXPECT_TRUE(Form->ActAnalysis->isEnabled());
  EXPECT_TRUE(Form->ActCopyAnalysis->isEnabled());

  OpenAnalysis();
  ASSERT_NE(Analysis(), nullptr);
  EXPECT_TRUE(Analysis()->isVisible());
  EXPECT_TRUE(Analysis()->isWindow());
  EXPECT_EQ(Analysis()->windowTitle(), QStringLiteral("Анализ решения"));
  EXPECT_TRUE(ShowsAnAnalysis());
  // Each column of the problem gives one dual constraint: x1 has coefficients 1 and 3 in the two
  // rows and cost 1, hence y1 + 3·y2 ≤ 1.
  EXPECT_EQ(Analysis()->Dual->toPlainText(),
            QStringLiteral("W = 4·y1 + 6·y2 → max\n(x1) y1 + 3·y2 ≤ 1\n(x2) 2·y1 + y2 ≤ 1\n"
                           "y1, y2 ≥ 0"));
  // The lines come in a fixed order: the values of y, the equality with Z, then one line for each
  // dual constraint, each row and each x, here 2 + 2 + 2 + 2 = 8.
  EXPECT_EQ(Analysis()->Checks->toPlainText().split(QLatin1Char('\n')),
            (QStringList{
                "Решение двойственной задачи из строки оценок: y1 = 0.4 ≥ 0 (оценка x3); "
                "y2 = 0.2 ≥ 0 (оценка x4).",
                "b·y = 4·0.4 + 6·0.2 = 2.8 = Z: оптимальные значения прямой и двойственной "
                "задач равны.",
                "Ограничение (x1): y1 + 3·y2 = 1 ≤ 1 — выполнено.",
                "Ограничение (x2): 2·y1 + y2 = 1 ≤ 1 — выполнено.",
                "Строка 1: y1·(x1 + 2·x2 - 4) = 0.4·(4 - 4) = 0 — выполнено.",
                "Строка 2: y2·(3·x1 + x2 - 6) = 0.2·(6 - 6) = 0 — выполнено.",
                "x1·(1 - (y1 + 3·y2)) = 1.6·(1 - 1) = 0 — выполнено.",
                "x2·(1 - (2·y1 + y2)) = 1.2·(1 - 1) = 0 — выполнено.",
            }));
  EXPECT_FALSE(Analysis()->Degeneracy->isVisibleTo(Analysis()));
  // For c1 the reduced cost 0.2 of x4 reaches 0 at 1 - 0.2/0.4 = 0.5, and the 0.4 of x3 at 1 +
  // 0.4/0.2 = 3; the variable named is the one that would enter there.
  EXPECT_EQ(GridTexts(Analysis()->Costs),
            (TGridRows{CostHeader,
                       {"x1", "1", "0.5", "3", "x4", "x3", "1.6"},
                       {"x2", "1", "0.333333333333333", "2", "x3", "x4", "1.2"}}));
  // Z at an end follows from the shadow price: for b1 it is 2.8 + 0.4·(2 - 4) = 2 and 2.8 +
  // 0.4·(12 - 4) = 6.
  EXPECT_EQ(GridTexts(Analysis()->Rows),
            (TGridRows{RowHeader,
                       {"1", "4", "2", "12", "0.4", "x2", "x1", "2", "6"},
                       {"2", "6", "2", "12", "0.2", "x1", "x2", "2", "4"}}));
  EXPECT_TRUE(Analysis()->Costs->Locked(0, 1)) << "the variables' names shade as headers";

  Form->ActCopyAnalysis->trigger();
  // The copy leaves out the entering and leaving variables, dZ/dc and Z at the ends; an empty line
  // parts the two tables.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("x\tc\tот\tдо\nx1\t1\t0.5\t3\nx2\t1\t0.333333333333333\t2\n\n"
                           "строка\tb\tот\tдо\tтеневая цена\n1\t4\t2\t12\t0.4\n2\t6\t2\t12\t0.2"));
  // The clipboard owns this object and a later copy may replace it, so it is read before the next
  // trigger.
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(Data && Data->hasHtml());
  EXPECT_EQ(Data->html().count(QStringLiteral("<table")), 2);
  EXPECT_TRUE(Data->html().contains(QStringLiteral(">теневая цена</th>")));
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Диапазоны скопированы")));

  // Вид → Дроби in the main window, which the analysis took the focus from:
  // the same values as fractions.
  Form->activateWindow();
  // Lets the activation take effect first, since a shortcut is matched against the active window.
  QApplication::processEvents();
  QTest::keyClick(Form, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(GridTexts(Analysis()->Costs)[1],
            (QStringList{"x1", "1", "1/2", "3", "x4", "x3", "8/5"}));
  EXPECT_EQ(GridTexts(Analysis()->Rows)[2],
            (QStringList{"2", "6", "2", "12", "1/5", "x1", "x2", "2", "4"}));
  EXPECT_TRUE(
      Analysis()->Checks->toPlainText().contains(QStringLiteral("b·y = 4·2/5 + 6·1/5 = 14/5 = Z")));
  // The copy is made anew in the current number format: the price written 0.2 before is now 1/5.
  Form->ActCopyAnalysis->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\n2\t6\t2\t12\t1/5")));
}

TEST_F(AnalysisWindowTest, TheWindowFollowsTheHistoryAndAnAddedConstraint) {
  SolveTypicalProblem();
  OpenAnalysis();
  ASSERT_NE(Analysis(), nullptr);
  ASSERT_TRUE(ShowsAnAnalysis());

  // Going back leaves the window open; only its content gives way to the waiting text.
  Click(Form->Back);
  QApplication::processEvents();
  EXPECT_FALSE(Form->ActAnalysis->isEnabled());
  EXPECT_TRUE(Analysis()->Waiting->isVisibleTo(Analysis())) << "gone back before the optimum";
  EXPECT_FALSE(Analysis()->Costs->isVisibleTo(Analysis()));
  Form->ActForward->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(Form->ActAnalysis->isEnabled());
  EXPECT_TRUE(ShowsAnAnalysis()) << "forward at the optimum again";

  // The row x1 ≤ 1 cuts off x1 = 1.6, so its slack x5 = 1 - 1.6 is negative until the run goes on.
  AddConstraint({QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("1"));
  EXPECT_TRUE(Analysis()->Waiting->isVisibleTo(Analysis())) << "x5 = -0.6: no optimum yet";
  EXPECT_FALSE(Form->ActCopyAnalysis->isEnabled());
  ASSERT_TRUE(RunToOutcome());
  EXPECT_TRUE(ShowsAnAnalysis()) << "the optimum after the added constraint";
  // At x = (1, 3) row 1 has x1 + 2·x2 = 7, above its 4, so b1 can rise to 7 at price 0 and Z stays
  // 4 even at the unbounded end. For row 3, Z is 4 - 2·(0 - 1) = 6 and 4 - 2·(1.6 - 1) = 2.8.
  EXPECT_EQ(GridTexts(Analysis()->Rows),
            (TGridRows{RowHeader,
                       {"1", "4", "-∞", "7", "0", "—", "x3", "4", "4"},
                       {"2", "6", "4.5", "+∞", "1", "x3", "—", "2.5", "+∞"},
                       {"3", "1", "0", "1.6", "-2", "x1", "x3", "6", "2.8"}}));
  EXPECT_EQ(GridTexts(Analysis()->Costs),
            (TGridRows{CostHeader,
                       {"x1", "1", "-∞", "3", "—", "x5", "1"},
                       {"x2", "1", "0.333333333333333", "+∞", "x5", "—", "3"}}));
  // The added row joins the dual as y3, its coefficient 1 left unwritten. As a "≤" row in a
  // minimization it takes y3 ≤ 0.
  EXPECT_TRUE(
      Analysis()->Dual->toPlainText().startsWith(QStringLiteral("W = 4·y1 + 6·y2 + y3 → max\n")));
  EXPECT_TRUE(Analysis()->Dual->toPlainText().endsWith(QStringLiteral("\ny1, y2 ≥ 0; y3 ≤ 0")));

  Click(Form->ButRepeat);
  QApplication::processEvents();
  EXPECT_FALSE(Form->ActAnalysis->isEnabled());
  EXPECT_TRUE(Analysis()->Waiting->isVisibleTo(Analysis())) << "a new problem is typed";
}

// min 2 x1 + 3 x2 + 4 x3 with x1 + x2 + x3 >= 2, x1 >= 1, -x2 <= -1 ends at
// x = (1, 1, 0) with x5 = 0 basic (worked by hand in basis_ranges_test).
TEST_F(AnalysisWindowTest, ADegenerateOptimumSaysSoAndHasUnboundedEnds) {
  // All three rows and x3 ≥ 0 hold with equality at this point, four conditions in three
  // dimensions, which is why a basic variable is 0.
  EnterProblem(
      *Form, Lp({"2", "3", "4"}, {Row({"1", "1", "1"}, ">=", "2"), Row({"1", "0", "0"}, ">=", "1"),
                                  Row({"0", "-1", "0"}, "<=", "-1")}));
  ASSERT_TRUE(RunToOutcome());
  OpenAnalysis();
  ASSERT_NE(Analysis(), nullptr);
  EXPECT_TRUE(Analysis()->Degeneracy->isVisibleTo(Analysis()));
  EXPECT_EQ(Analysis()->Degeneracy->text(),
            QStringLiteral("Оптимум вырожденный: базисная переменная x5 равна 0. Диапазоны "
                           "ниже относятся к этому базису: у той же точки может быть другой "
                           "оптимальный базис, и его диапазоны могут быть иными."));
  EXPECT_EQ(Analysis()->Dual->toPlainText(),
            QStringLiteral("W = 2·y1 + y2 - y3 → max\n(x1) y1 + y2 ≤ 2\n(x2) y1 - y3 ≤ 3\n"
                           "(x3) y1 ≤ 4\ny1, y2 ≥ 0; y3 ≤ 0"));
  const QStringList Checks = Analysis()->Checks->toPlainText().split(QLatin1Char('\n'));
  // 2 + 3 + 3 + 3 lines; asserted because the indices below depend on it: 2 to 4 are dual
  // constraints, 5 to 7 rows, 8 to 10 the x.
  ASSERT_EQ(Checks.size(), 11);
  // For a "≤" row y is the reduced cost of its slack negated: x6 has 1, so y3 = -1.
  EXPECT_EQ(Checks[0], QStringLiteral("Решение двойственной задачи из строки оценок: "
                                      "y1 = 2 ≥ 0 (оценка x4); y2 = 0 ≥ 0 (оценка x5); "
                                      "y3 = -1 ≤ 0 (оценка x6 с обратным знаком)."));
  EXPECT_EQ(Checks[1], QStringLiteral("b·y = 2·2 + (-1)·(-1) = 5 = Z: оптимальные значения "
                                      "прямой и двойственной задач равны."));
  EXPECT_EQ(Checks[4], QStringLiteral("Ограничение (x3): y1 = 2 ≤ 4 — выполнено."));
  EXPECT_EQ(Checks[7],
            QStringLiteral("Строка 3: y3·(-x2 - (-1)) = (-1)·(-1 - (-1)) = 0 — выполнено."));
  // The dual constraint has 2 to spare here, and the product is 0 only because x3 is 0.
  EXPECT_EQ(Checks[10], QStringLiteral("x3·(4 - (y1)) = 0·(4 - 2) = 0 — выполнено."));
  // x3 is nonbasic with reduced cost 2, so it enters itself once c3 falls to 4 - 2 = 2, and no
  // rise of c3 changes the basis.
  EXPECT_EQ(GridTexts(Analysis()->Costs), (TGridRows{CostHeader,
                                                     {"x1", "2", "0", "3", "x4", "x6", "1"},
                                                     {"x2", "3", "2", "+∞", "x6", "—", "1"},
                                                     {"x3", "4", "2", "+∞", "x3", "—", "0"}}));
  // With x5 already 0, some ranges end at b itself: lowering b1 from 2 would make x5 negative at
  // once, so its low end is 2.
  EXPECT_EQ(GridTexts(Analysis()->Rows),
            (TGridRows{RowHeader,
                       {"1", "2", "2", "+∞", "2", "x5", "—", "5", "+∞"},
                       {"2", "1", "-∞", "1", "0", "—", "x5", "5", "5"},
                       {"3", "-1", "-1", "0", "-1", "x5", "x2", "5", "4"}}));
  Form->ActCopyAnalysis->trigger();
  // Skips the cost table: its header, three rows and the empty line.
  EXPECT_EQ(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).mid(5),
            (QStringList{"строка\tb\tот\tдо\tтеневая цена", "1\t2\t2\t+∞\t2", "2\t1\t-∞\t1\t0",
                         "3\t-1\t-1\t0\t-1"}));
}

}  // namespace
