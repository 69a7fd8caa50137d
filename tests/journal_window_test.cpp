// The journal window through the real window: it follows the typical run
// tick by tick and its added constraint, shows the tableau before and after
// each step with the step's marks, the ratio test and the sentence, sizes
// its columns to their texts, keeps to the events the window stands after,
// and follows the fractions view.
#include "history/journal_window.h"
#include "platform/number_text.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "window/problem_files.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for tests that drive the journal through the form. Its helpers look the window up afresh
// at each use, so a test has to open the journal before it calls Titles or Choose, which go
// through the pointer without a check.
class JournalWindowTest : public FormTest {
 protected:
  void SetUp() override {
    // The expected texts are written with a point, so the separator is fixed before the base
    // set-up runs and does not depend on the machine's locale.
    SetDecimalSeparator(QStringLiteral("."));
    FormTest::SetUp();
  }

  // findChild gives nullptr while the form has no such child, which is why the first test asserts
  // on the result before it reads anything from the window.
  TJournalWindow* Journal() const { return Form->findChild<TJournalWindow*>(); }

  QStringList Titles() const {
    QStringList Texts;
    for (int k = 0; k < Journal()->Entries->count(); ++k) {
      Texts << Journal()->Entries->item(k)->text();
    }
    return Texts;
  }

  // A real click on the list's line.
  void Choose(int k) {
    QListWidget* List = Journal()->Entries;
    // visualItemRect is in the viewport's coordinates, so the click is sent to the viewport and
    // not to the list itself. The line has to be in view for its centre to be hit.
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List->visualItemRect(List->item(k)).center());
    QApplication::processEvents();
  }

  // Needs a solved run. The first click on dopogr opens the entry and the second accepts it;
  // between them go the coefficient 1 of x1 and the right-hand side 1, while the cell of x2 is
  // left alone.
  void AddConstraintX1AtMost1() {
    Click(Form->dopogr);
    TypeIntoCell(Form->stringDop, 0, 0, QStringLiteral("1"));
    TypeIntoCell(Form->b, 0, 0, QStringLiteral("1"));
    Click(Form->dopogr);
  }
};

// The cells of the grid that carry the mark, as "column,row".
std::vector<std::string> Marked(const TStringGrid* Grid, TCellMark Mark) {
  std::vector<std::string> Cells;
  // Rows are the outer loop, so the cells come out row by row, and the expected lists must be
  // written in that order.
  for (int Row = 0; Row < Grid->RowCount(); ++Row) {
    for (int Col = 0; Col < Grid->ColCount(); ++Col) {
      // A cell may carry several marks at once: at step 1 the cell "2,3" is in the pivot row, in
      // the entering column and the pivot cell itself, so the test is for one flag and not for
      // equality.
      if (Grid->Marks(Col, Row).testFlag(Mark)) {
        Cells.push_back(std::to_string(Col) + "," + std::to_string(Row));
      }
    }
  }
  return Cells;
}

// Follows one run from an empty journal through two steps, the optimum, an added row and the step
// that repairs it. Each part relies on the entry the part before left chosen, so the order of the
// blocks matters.
TEST_F(JournalWindowTest, TheJournalFollowsTheTypicalRunAndItsAddedConstraint) {
  QTest::keyClick(Form, Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(Journal(), nullptr) << "Ctrl+J opens the journal";
  EXPECT_TRUE(Journal()->isVisible());
  EXPECT_TRUE(Journal()->isWindow());
  EXPECT_EQ(Journal()->Entries->count(), 0);
  EXPECT_TRUE(Journal()->Sentence->text().startsWith(QStringLiteral("Журнал пуст")));
  // isVisibleTo asks whether the widget itself is hidden inside the journal, so the answer does
  // not depend on the journal being on screen.
  EXPECT_FALSE(Journal()->Before->isVisibleTo(Journal()));

  EnterTypicalProblem();
  Click(Form->Step);
  // Pressing Step only starts the run; the tick performs the step and brings the entry.
  FireTick();
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Шаг 1: выходит x4, входит x1")});
  EXPECT_EQ(Journal()->Entries->currentRow(), 0);
  EXPECT_EQ(Journal()->BeforeCaption->text(), QStringLiteral("Таблица перед шагом 1:"));
  EXPECT_EQ(GridTexts(Journal()->Before), (TGridRows{{"NB", "B", "x1", "x2", "x3", "x4"},
                                                     {"-Z, оценки", "0", "1", "1", "0", "0"},
                                                     {"x3", "-4", "-1", "-2", "1", "0"},
                                                     {"x4", "-6", "-3", "-1", "0", "1"}}));
  // The pivot row is x4, as -6 is below -4. Its marks start at column 1, so the name in column 0
  // stays unmarked.
  EXPECT_EQ(Marked(Journal()->Before, TCellMark::PivotRow),
            (std::vector<std::string>{"1,3", "2,3", "3,3", "4,3", "5,3"}));
  // The marks of the entering column include the estimate in row 1 but not the header in row 0.
  EXPECT_EQ(Marked(Journal()->Before, TCellMark::EnteringColumn),
            (std::vector<std::string>{"2,1", "2,2", "2,3"}));
  EXPECT_EQ(Marked(Journal()->Before, TCellMark::PivotCell), (std::vector<std::string>{"2,3"}));
  EXPECT_TRUE(Journal()->Before->Locked(0, 2)) << "the row names in the header shade";
  EXPECT_FALSE(Journal()->Before->Locked(1, 2));
  // Only the columns with a negative element in the leaving row are candidates: x1 has -3 and x2
  // has -1, while x3 with 0 and x4 with 1 drop out. The ratios are 1/3 and 1/1, so x1 enters.
  EXPECT_EQ(GridTexts(Journal()->Ratios), (TGridRows{{"Кандидат", "x1", "x2"},
                                                     {"Элемент строки 2", "-3", "-1"},
                                                     {"Оценка", "1", "1"},
                                                     {"Отношение", "0.333333333333333", "1"}}));
  EXPECT_EQ(Marked(Journal()->Ratios, TCellMark::PivotCell), (std::vector<std::string>{"1,1"}));
  EXPECT_TRUE(Journal()->Sentence->text().startsWith(QStringLiteral(
      "Шаг 1: из базиса выводится x4 (строка 2: -6 < 0 — наименьшая правая часть); вводится x1")));
  EXPECT_EQ(Journal()->AfterCaption->text(), QStringLiteral("Таблица после шага 1:"));
  // The x4 row divided by -3 gives the x1 row 2, 1, 1/3, 0, -1/3. Subtracting it from the
  // estimates turns 0 into -2 and 1 into 2/3; adding it to the x3 row turns -4 into -2.
  EXPECT_EQ(GridTexts(Journal()->After),
            (TGridRows{{"NB", "B", "x1", "x2", "x3", "x4"},
                       {"-Z, оценки", "-2", "0", "0.666666666666667", "0", "0.333333333333333"},
                       {"x3", "-2", "0", "-1.66666666666667", "1", "-0.333333333333333"},
                       {"x1", "2", "1", "0.333333333333333", "0", "-0.333333333333333"}}));

  // The last entry stays chosen while the run goes on.
  Click(Form->next);
  FireTick();
  Click(Form->next);
  FireTick();
  // The optimum is an event of its own: the third tick makes no pivot, it only adds the closing
  // entry, which has one tableau and neither ratios nor a tableau after.
  ASSERT_EQ(Titles(), (QStringList{QStringLiteral("Шаг 1: выходит x4, входит x1"),
                                   QStringLiteral("Шаг 2: выходит x3, входит x2"),
                                   QStringLiteral("Оптимум")}));
  EXPECT_EQ(Journal()->Entries->currentRow(), 2);
  EXPECT_EQ(Journal()->BeforeCaption->text(), QStringLiteral("Оптимальная таблица:"));
  EXPECT_EQ(GridTexts(Journal()->Before)[3], (QStringList{"x1", "1.6", "1", "0", "0.2", "-0.4"}));
  EXPECT_TRUE(Marked(Journal()->Before, TCellMark::PivotRow).empty());
  EXPECT_FALSE(Journal()->Ratios->isVisibleTo(Journal()));
  EXPECT_FALSE(Journal()->After->isVisibleTo(Journal()));
  EXPECT_TRUE(Journal()->Sentence->text().startsWith(
      QStringLiteral("Оптимум: все правые части неотрицательны. x1 = 1.6; x2 = 1.2; Z = 2.8.")));

  // Another entry chosen by hand stays chosen.
  Choose(0);
  EXPECT_EQ(Journal()->BeforeCaption->text(), QStringLiteral("Таблица перед шагом 1:"));
  AddConstraintX1AtMost1();
  ASSERT_EQ(Titles().size(), 4);
  EXPECT_EQ(Titles()[3], QStringLiteral("Добавлено ограничение x1 ≤ 1"));
  // The journal moves on to a new entry only when the last one was chosen. Here entry 0 had been
  // clicked, so the fourth entry arrives without taking the selection.
  EXPECT_EQ(Journal()->Entries->currentRow(), 0);

  Choose(3);
  EXPECT_EQ(Journal()->BeforeCaption->text(), QStringLiteral("Таблица перед добавлением:"));
  // The row comes from x1 + x5 = 1 less the basic row x1 + 0.2·x3 - 0.4·x4 = 1.6, which leaves
  // -0.2·x3 + 0.4·x4 + x5 = -0.6.
  EXPECT_EQ(Journal()->Sentence->text(),
            QStringLiteral("Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: "
                           "-0.2·x3 + 0.4·x4 + x5 = -0.6; x5 = -0.6 < 0 — текущее решение его "
                           "нарушает."));
  EXPECT_FALSE(Journal()->Origin->isVisibleTo(Journal())) << "typed, not proposed";
  EXPECT_EQ(Journal()->AfterCaption->text(), QStringLiteral("Таблица с добавленным ограничением:"));
  EXPECT_EQ(GridTexts(Journal()->After).back(),
            (QStringList{"x5", "-0.6", "0", "0", "-0.2", "0.4", "1"}));

  ASSERT_TRUE(RunToOutcome());
  // Four entries were there; the repairing step and the new optimum make six. Entry 3 was the last
  // and was chosen, so the selection follows to entry 5.
  ASSERT_EQ(Titles().size(), 6);
  EXPECT_EQ(Titles()[4], QStringLiteral("Шаг 3: выходит x5, входит x3"));
  EXPECT_EQ(Journal()->Entries->currentRow(), 5) << "the end was chosen";
  // In the x5 row only x3 has a negative element, -0.2, so x3 enters with the value -0.6 / -0.2 =
  // 3. Then x1 = 1.6 - 0.2·3 = 1, x2 = 1.2 + 0.6·3 = 3 and Z = 4.
  EXPECT_EQ(GridTexts(Journal()->Before), (TGridRows{{"NB", "B", "x1", "x2", "x3", "x4", "x5"},
                                                     {"-Z, оценки", "-4", "0", "0", "0", "1", "2"},
                                                     {"x2", "3", "0", "1", "0", "-1", "-3"},
                                                     {"x1", "1", "1", "0", "0", "0", "1"},
                                                     {"x3", "3", "0", "0", "1", "-2", "-5"}}));
}

TEST_F(JournalWindowTest, EveryColumnIsAsWideAsItsWidestText) {
  EnterTypicalProblem();
  Form->ActJournal->trigger();
  ASSERT_TRUE(RunToOutcome());
  // The second step is chosen because a step shows all three grids, whereas the optimum left
  // chosen by the run hides two of them.
  Choose(1);
  for (const TStringGrid* Grid : {Journal()->Before, Journal()->Ratios, Journal()->After}) {
    int Width = 0;
    for (int Col = 0; Col < Grid->ColCount(); ++Col) {
      for (int Row = 0; Row < Grid->RowCount(); ++Row) {
        QFont Font = Grid->font();
        // The pivot cell is measured in bold, which can be wider than the same text in the plain
        // font.
        Font.setBold(Grid->Marks(Col, Row).testFlag(TCellMark::PivotCell));
        EXPECT_GT(Grid->columnWidth(Col),
                  QFontMetrics(Font).horizontalAdvance(Grid->Cell(Col, Row)))
            << Grid->Cell(Col, Row).toStdString();
      }
      Width += Grid->columnWidth(Col);
    }
    EXPECT_GE(Grid->viewport()->width(), Width) << "every column in view, none cut off";
    // The height of row 0 stands for that of every row, so this holds the view to the whole grid
    // as long as the rows are equally high.
    EXPECT_GE(Grid->viewport()->height(), Grid->RowCount() * Grid->rowHeight(0));
  }
}

TEST_F(JournalWindowTest, TheJournalKeepsToThePositionAndFollowsTheFractionsView) {
  EnterTypicalProblem();
  Form->ActJournal->trigger();
  ASSERT_TRUE(RunToOutcome());
  ASSERT_EQ(Journal()->Entries->count(), 3);
  // Going back in the history moves the position and says so.
  Session().Log.MoveTo(1);
  // The log is moved directly here, past the form's own commands, so the signal that makes the
  // journal read the position again has to be sent by hand.
  emit Form->RunChanged();
  // Events after the position are hidden, not dropped: moving back to 3 below brings them all into
  // the list again.
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Шаг 1: выходит x4, входит x1")});
  EXPECT_EQ(Journal()->Entries->currentRow(), 0);
  Session().Log.MoveTo(3);
  Form->ActFractions->trigger();
  emit Form->RunChanged();
  EXPECT_EQ(Journal()->Entries->currentRow(), 2);
  // The same optimal row as in decimals: -2.8 is -14/5, 0.4 is 2/5 and 0.2 is 1/5.
  EXPECT_EQ(GridTexts(Journal()->Before)[1],
            (QStringList{"-Z, оценки", "-14/5", "0", "0", "2/5", "1/5"}));
  EXPECT_TRUE(Journal()->Sentence->text().contains(QStringLiteral("x1 = 8/5; x2 = 6/5; Z = 14/5")));
}

TEST_F(JournalWindowTest, ARunWithoutAFeasibleSolutionStaysInTheJournalUntilTheNextStart) {
  // The rows are x1 + x2 ≤ 1 and x1 + x2 ≥ 2, which no point meets. Only the second starts with a
  // negative right-hand side, so x4 leaves first; x1 and x2 tie at ratio 1 and x1 is taken.
  EnterRow({"1", "1"}, "1", false);
  EnterRow({"1", "1"}, "2", true);
  EnterCosts({"1", "1"});
  Form->ActJournal->trigger();
  ASSERT_FALSE(RunToOutcome());
  ASSERT_EQ(Titles(), (QStringList{QStringLiteral("Шаг 1: выходит x4, входит x1"),
                                   QStringLiteral("Шаг 2: допустимого решения нет")}));
  EXPECT_EQ(Journal()->Entries->currentRow(), 1);
  // After step 1 the x3 row reads -1, 0, 0, 1, 1: a negative right-hand side with no negative
  // element. The row is marked as the proof, but with no entering column there is neither a pivot
  // cell nor a ratio test.
  EXPECT_EQ(Marked(Journal()->Before, TCellMark::PivotRow),
            (std::vector<std::string>{"1,2", "2,2", "3,2", "4,2", "5,2"}));
  EXPECT_TRUE(Marked(Journal()->Before, TCellMark::PivotCell).empty());
  EXPECT_FALSE(Journal()->Ratios->isVisibleTo(Journal()));
  EXPECT_TRUE(
      Journal()->Sentence->text().contains(QStringLiteral("допустимого базисного решения нет")));

  // The window was reset; a new run replaces the old one in the journal.
  EnterTypicalProblem();
  Click(Form->Step);
  // The new start empties the journal at once, before the first tick has produced an entry.
  EXPECT_EQ(Journal()->Entries->count(), 0);
  FireTick();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Шаг 1: выходит x4, входит x1")});
}

}  // namespace

namespace {

// A tableau wider than the journal: its sentence still wraps within what the
// journal shows, and no word of it is out of sight to the right.
TEST_F(JournalWindowTest, ALongSentenceWrapsWithinTheJournalBesideAWideTableau) {
  QByteArray Text = "Minimize\n obj:";
  // Twelve variables and twelve rows give a tableau of 12 + 12 + 2 = 26 columns, enough to outgrow
  // the window.
  const int n = 12;
  for (int j = 1; j <= n; ++j) {
    Text += " + " + QByteArray::number(j) + " x" + QByteArray::number(j);
  }
  Text += "\nSubject To\n";
  for (int i = 1; i <= n; ++i) {
    // i % n + 1 is the next variable, wrapping round at the end: row 1 pairs x1 with x2, and row
    // 12 pairs x12 with x1.
    Text += " r" + QByteArray::number(i) + ": x" + QByteArray::number(i) + " + 2 x" +
            QByteArray::number(i % n + 1) + " >= " + QByteArray::number(i) + "\n";
  }
  Text += "End\n";
  const QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("wide.lp"));
  WriteFile(Path, Text);
  OpenProblemFile(Path);
  Click(Form->Step);
  FireTick();
  // The journal is opened only after the step, so it has to show an entry that was logged before
  // the window was there.
  Form->ActJournal->trigger();
  QApplication::processEvents();
  TJournalWindow* Window = Journal();
  ASSERT_NE(Window, nullptr);
  // Two parents up from the sentence is the widget taken as the part in view; the tableau beside
  // the sentence may be wider than it.
  const QWidget* Shown = Window->Sentence->parentWidget()->parentWidget();
  // This and the next assertion are the conditions of the test: with a narrow tableau or a short
  // sentence the checks below would pass without showing anything about wrapping.
  ASSERT_GT(Window->After->width(), Shown->width()) << "the tableau is the wider";
  const QLabel* Sentence = Window->Sentence;
  const QFontMetrics Metrics(Sentence->font());
  ASSERT_GT(Metrics.horizontalAdvance(Sentence->text()), Shown->width()) << "a long sentence";
  // The sentence's right edge is mapped into the coordinates of the visible part, so an offset of
  // the label counts as well as its width.
  EXPECT_LE(Sentence->mapTo(Shown, QPoint(Sentence->width(), 0)).x(), Shown->width());
  EXPECT_GE(Sentence->height(), 2 * Metrics.lineSpacing()) << "it wraps";
  EXPECT_GE(Sentence->height(), Sentence->heightForWidth(Sentence->width())) << "all in sight";
  // Guards against the opposite failure, a sentence squeezed into a narrow column, which would
  // meet the three checks above.
  EXPECT_GT(Sentence->width(), Shown->width() / 2) << "over the width in view";
}

}  // namespace
