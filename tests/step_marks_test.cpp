// The marks a run leaves on the tableau grids: the pivot row, the entering
// column and the pivot cell of the step just made, the row the next step
// takes, and the row of an added constraint, as the real window shows them.
#include "platform/cell_marks.h"
#include "support/cycling_problems.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"
#include "window/marked_cells.h"
#include "window/window_design.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct TMarksCase {
  const char* After;
  const char* Marks;
};

class StepMarksTest : public FormTest {
 protected:
  // Every mark on every grid of the window, grid by grid, as
  // "TableGB 0,1:REP": column, row and the marks (R pivot row, E entering
  // column, P pivot cell, N next pivot row).
  std::string MarksText() const {
    const std::pair<const char*, TStringGrid*> Grids[] = {
        {"TableZ", Form->TableZ},   {"TableB", Form->TableB},       {"TableCP", Form->TableCP},
        {"TableGB", Form->TableGB}, {"TableNB", Form->TableNB},     {"TableNF", Form->TableNF},
        {"TableBR", Form->TableBR}, {"stringDop", Form->stringDop}, {"b", Form->b},
    };
    std::string Text;
    for (const auto& [Name, Grid] : Grids) {
      std::string Cells;
      for (int Row = 0; Row < Grid->RowCount(); ++Row) {
        for (int Col = 0; Col < Grid->ColCount(); ++Col) {
          const TCellMarks Marks = Grid->Marks(Col, Row);
          if (!Marks) {
            continue;
          }
          Cells += " " + std::to_string(Col) + "," + std::to_string(Row) + ":";
          for (const auto& [Mark, Letter] :
               {std::pair{TCellMark::PivotRow, 'R'}, std::pair{TCellMark::EnteringColumn, 'E'},
                std::pair{TCellMark::PivotCell, 'P'}, std::pair{TCellMark::NextPivotRow, 'N'}}) {
            if (Marks.testFlag(Mark)) {
              Cells += Letter;
            }
          }
        }
      }
      if (!Cells.empty()) {
        Text += (Text.empty() ? "" : " | ") + std::string(Name) + Cells;
      }
    }
    return Text;
  }

  // The ticks in turn, each followed by the marks expected after it.
  void ExpectMarksOfTicks(const std::vector<TMarksCase>& Ticks) {
    for (const TMarksCase& Tick : Ticks) {
      SCOPED_TRACE(Tick.After);
      NextTick();
      EXPECT_EQ(MarksText(), Tick.Marks);
    }
  }
};

QImage Picture(TStringGrid* Grid) {
  QApplication::processEvents();
  return Grid->viewport()->grab().toImage();
}

QRect CellRect(const TStringGrid* Grid, int Col, int Row) {
  return Grid->visualRect(Grid->model()->index(Row, Col));
}

// A point inside the cell that neither its text (drawn at the left) nor a frame reaches.
QColor FillOf(const QImage& Image, const QRect& Cell) {
  return Image.pixelColor(Cell.right() - 6, Cell.top() + 6);
}

// The typical problem, whose steps Parts of the method work by hand: row 2
// and x1 first, then row 1 and x2, then the optimum.
TEST_F(StepMarksTest, TheTypicalRunMarksEachStepAndTheRowOfTheNext) {
  EnterTypicalProblem();
  EXPECT_EQ(MarksText(), "") << "no mark while rows are entered";
  Click(Form->Step);
  EXPECT_EQ(MarksText(), "TableB 0,1:N") << "the row the first step will take";
  ExpectMarksOfTicks({
      {"step 1",
       "TableB 0,0:N 0,1:R | TableCP 0,0:E | TableGB 0,0:E 0,1:REP 1,1:R 2,1:R 3,1:R | "
       "TableNB 0,1:R"},
      {"step 2",
       "TableB 0,0:R | TableCP 1,0:E | TableGB 0,0:R 1,0:REP 2,0:R 3,0:R 1,1:E | TableNB 0,0:R"},
      {"the optimum: the last step's marks stay with the tableau they describe",
       "TableB 0,0:R | TableCP 1,0:E | TableGB 0,0:R 1,0:REP 2,0:R 3,0:R 1,1:E | TableNB 0,0:R"},
  });
  EXPECT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  // The marked cells show what the step did: the pivot element the revised
  // step computed, the entering variable now basic in the pivot row.
  EXPECT_EQ(Form->TableGB->Cell(1, 0), QStringLiteral("-1.66666666666667"));
  EXPECT_EQ(Form->TableNB->Cell(0, 0), QStringLiteral("2"));
}

// Minimise 4 x1 + 5 x2 with 2 x1 + x2 >= 4 and 4 x1 + 3 x2 >= 6: the second
// step brings in x4, the slack of row 2, whose column lies in B⁻¹.
TEST_F(StepMarksTest, AnEnteringSlackIsMarkedInTheInverse) {
  EnterRow({"2", "1"}, "4", true);
  EnterRow({"4", "3"}, "6", true);
  EnterCosts({"4", "5"});
  Click(Form->Step);
  ExpectMarksOfTicks({
      {"step 1: x1 enters row 2",
       "TableB 0,0:N 0,1:R | TableCP 0,0:E | TableGB 0,0:E 0,1:REP 1,1:R 2,1:R 3,1:R | "
       "TableNB 0,1:R"},
      {"step 2: x4 enters row 1",
       "TableB 0,0:R | TableCP 3,0:E | TableGB 0,0:R 1,0:R 2,0:R 3,0:REP 3,1:E | TableNB 0,0:R"},
  });
  // The row as the step computed it over G, and the unit column x4 has now in B⁻¹.
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 1), QStringList({"0", "0.5"}));
  EXPECT_EQ(ColumnTexts(Form->TableGB, 3, 0, 1), QStringList({"1", "0"}));
  EXPECT_EQ(Form->TableNB->Cell(0, 0), QStringLiteral("4"));
  NextTick();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("8"));
  EXPECT_EQ(MarksText(),
            "TableB 0,0:R | TableCP 3,0:E | TableGB 0,0:R 1,0:R 2,0:R 3,0:REP 3,1:E "
            "| TableNB 0,0:R");
}

// The worked example of the added constraint: x1 <= 1 at the optimum, then one
// full-tableau step in which x3 enters the new row.
TEST_F(StepMarksTest, AnAddedRowIsMarkedAndTheFullTableauStepAfterIt) {
  SolveTypicalProblem();
  AddConstraint({"1", ""}, "1");
  EXPECT_EQ(MarksText(), "TableB 0,2:RN | TableGB 0,2:R 1,2:R 2,2:R 3,2:R 4,2:R | TableNB 0,2:R")
      << "the new row, which the next step takes";
  Click(Form->Step);
  EXPECT_EQ(MarksText(), "TableB 0,2:RN | TableGB 0,2:R 1,2:R 2,2:R 3,2:R 4,2:R | TableNB 0,2:R")
      << "going on keeps them";
  FireTick();
  EXPECT_EQ(MarksText(),
            "TableB 0,2:R | TableCP 2,0:E | TableGB 2,0:E 2,1:E 0,2:R 1,2:R 2,2:REP "
            "3,2:R 4,2:R | TableNB 0,2:R");
  EXPECT_EQ(ColumnTexts(Form->TableGB, 2, 0, 2), QStringList({"0", "0", "1"}))
      << "the full tableau shows x3's unit column";
  EXPECT_EQ(Form->TableNB->Cell(0, 2), QStringLiteral("3"));

  // A constraint the optimum already satisfies: its row is marked, no next row.
  NextTick();
  ASSERT_EQ(Form->Z->text(), QStringLiteral("4"));
  AddConstraint({"1", "1"}, "10");
  EXPECT_EQ(MarksText(),
            "TableB 0,3:R | TableGB 0,3:R 1,3:R 2,3:R 3,3:R 4,3:R 5,3:R | "
            "TableNB 0,3:R");
}

// The rule against cycling chooses another row than the ordinary one; the
// frame shows the row the next step really takes.
TEST_F(StepMarksTest, TheNextRowIsTheOneTheRuleAgainstCyclingTakes) {
  EnterProblem(*Form, Beale());
  Click(Form->Step);
  std::vector<int> Framed;
  const auto FramedRow = [this] {
    int Row = 0;
    for (int i = 0; i < Form->TableB->RowCount(); ++i) {
      if (Form->TableB->Marks(0, i).testFlag(TCellMark::NextPivotRow)) {
        EXPECT_EQ(Row, 0) << "one framed row";
        Row = i + 1;
      }
    }
    return Row;
  };
  Framed.push_back(FramedRow());
  RunToEnd(200, [&] { Framed.push_back(FramedRow()); });
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  const TRunEvents& Events = Session().Log.Events();
  ASSERT_EQ(Framed.size(), Events.size() + 1);
  bool AntiCycling = false;
  for (std::size_t k = 0; k < Events.size(); ++k) {
    SCOPED_TRACE("before event " + std::to_string(k + 1));
    const TStepRecord Record = Events[k].Record();
    EXPECT_EQ(Framed[k], Record.Outcome == TStepOutcome::Optimal ? 0 : Record.PivotRow);
    AntiCycling = AntiCycling || Record.Rule == TChoiceRule::AntiCycling;
  }
  EXPECT_TRUE(AntiCycling) << "the example reaches the rule";
  EXPECT_EQ(Framed.back(), 0) << "after the optimum";
}

// The pivot cell and the status line name the same number. Where the grids
// show the tableau's own column after the step (an entering slack of the
// revised step, every column of the full tableau) the cell holds 1, and the
// sentence and the cell's tooltip say so beside the pivot element.
TEST_F(StepMarksTest, ThePivotCellAndItsSentenceNameTheSameNumber) {
  EnterProblem(*Form, Beale());
  Click(Form->Step);
  int Shown = 0;
  int Unit = 0;
  int Full = 0;
  const auto Check = [&] {
    const std::optional<TStepRecord> Pivot = LastPivot(Session().Log);
    if (!Pivot || Session().Log.Events().back().Kind != TRunEvent::TKind::Step ||
        Session().Log.Events().back().Step.Outcome() != TStepOutcome::Pivot) {
      return;
    }
    SCOPED_TRACE("step " + std::to_string(Pivot->Number));
    Full += Pivot->Kind == TStepKind::FullTableau ? 1 : 0;
    const QString Element = ShownText(Pivot->PivotElement, Form->NumberView());
    const QString Cell = Form->TableGB->Cell(Pivot->EnteringVariable - 1, Pivot->PivotRow - 1);
    ASSERT_TRUE(Form->TableGB->Marks(Pivot->EnteringVariable - 1, Pivot->PivotRow - 1)
                    .testFlag(TCellMark::PivotCell));
    const QString ToolTip =
        Form->TableGB->model()
            ->data(Form->TableGB->model()->index(Pivot->PivotRow - 1, Pivot->EnteringVariable - 1),
                   Qt::ToolTipRole)
            .toString();
    EXPECT_TRUE(ToolTip.contains(
        QStringLiteral("Ведущий элемент шага %1: %2").arg(Pivot->Number).arg(Element)))
        << ToolTip.toStdString();
    const QString Said = Form->Hint->text();
    if (Cell == Element) {
      ++Shown;
      EXPECT_TRUE(Said.endsWith(QStringLiteral("ведущий элемент %1.").arg(Element)))
          << Said.toStdString();
    } else {
      ++Unit;
      EXPECT_EQ(Cell, QStringLiteral("1"));
      EXPECT_TRUE(Said.endsWith(
          QStringLiteral("ведущий элемент %1 (после шага в его клетке 1).").arg(Element)))
          << Said.toStdString();
      EXPECT_TRUE(ToolTip.contains(QStringLiteral("в клетке 1"))) << ToolTip.toStdString();
    }
  };
  RunToEnd(200, Check);
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  // The full tableau after an added row: every entering column is the tableau's own.
  AddConstraint({"", "1", ""}, "1");
  Click(Form->Step);
  RunToEnd(200, Check);
  EXPECT_GT(Shown, 0) << "structural columns entered the revised steps";
  EXPECT_GT(Unit, Full) << "slacks entered the revised steps";
  EXPECT_GT(Full, 0) << "the full tableau took a step";
}

// Whether the whole cell lies inside the grid's viewport.
bool InView(const TStringGrid* Grid, int Col, int Row) {
  return Grid->viewport()->rect().contains(CellRect(Grid, Col, Row));
}

// Forty rows, of which the grids show about four: step 1 takes row 40 and
// frames row 38 for step 2. After each step, and after going back and
// forth, the pivot cell and the frame are in view, whatever was in view
// before.
TEST_F(StepMarksTest, ThePivotInRow40AndTheNextFrameAreScrolledIntoView) {
  std::vector<TExactRow> Rows(40, Row({"1", "1"}, ">=", "1"));
  Rows[37] = Row({"0", "1"}, ">=", "5");
  Rows[39] = Row({"1", "0"}, ">=", "10");
  EnterProblem(*Form, Lp({"1", "1"}, Rows));
  Click(Form->Step);
  EXPECT_TRUE(InView(Form->TableB, 0, 39)) << "the frame of the first step's row";
  const auto ExpectAfterStep1 = [&](const char* When) {
    SCOPED_TRACE(When);
    ASSERT_TRUE(Form->TableGB->Marks(0, 39).testFlag(TCellMark::PivotCell));
    EXPECT_TRUE(InView(Form->TableGB, 0, 39)) << "the pivot cell";
    EXPECT_TRUE(InView(Form->TableB, 0, 37)) << "the frame of row 38";
    EXPECT_TRUE(Form->TableB->Marks(0, 37).testFlag(TCellMark::NextPivotRow));
  };
  Form->TableGB->ScrollHome();
  NextTick();
  ExpectAfterStep1("step 1");
  Form->TableGB->ScrollHome();
  NextTick();
  ASSERT_TRUE(Form->TableGB->Marks(1, 37).testFlag(TCellMark::PivotCell));
  EXPECT_TRUE(InView(Form->TableGB, 1, 37)) << "step 2's pivot cell";
  EXPECT_EQ(Form->TableB->verticalScrollBar()->value(), Form->TableGB->verticalScrollBar()->value())
      << "the partners scroll together";
  Form->TableGB->ScrollHome();
  Click(Form->Back);
  ExpectAfterStep1("back to step 1");
  Form->TableGB->ScrollHome();
  Form->ActForward->trigger();
  EXPECT_TRUE(InView(Form->TableGB, 1, 37)) << "forward to step 2";
}

// A larger run, step by step: the pivot cell, its row and column in the
// grids beside G, and the next row's frame whenever it fits with the pivot.
TEST_F(StepMarksTest, EveryPivotCellOfALargeRunIsInView) {
  std::mt19937_64 Random(28);
  EnterProblem(*Form, RandomFeasibleProblem(Random, 12, 16));
  Click(Form->Step);
  const int RowsInView = Form->TableGB->viewport()->height() / CellHeight;
  int Steps = 0;
  RunToEnd(200, [&] {
    const TMarkedStep Step = LastMarkedStep(Session().Log, Session().Run);
    if (Step.Entering == 0) {
      return;
    }
    ++Steps;
    SCOPED_TRACE("step " + std::to_string(Steps));
    EXPECT_TRUE(InView(Form->TableGB, Step.Entering - 1, Step.Row - 1));
    EXPECT_TRUE(InView(Form->TableB, 0, Step.Row - 1));
    EXPECT_TRUE(InView(Form->TableCP, Step.Entering - 1, 0));
    if (Step.NextRow > 0 && std::abs(Step.NextRow - Step.Row) < RowsInView) {
      EXPECT_TRUE(InView(Form->TableB, 0, Step.NextRow - 1));
    }
  });
  EXPECT_GT(Steps, 3);
}

TEST_F(StepMarksTest, NoMarkOutsideARun) {
  // A start that fails at its checks begins no run.
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "-1"});
  Click(Form->Step);
  ASSERT_EQ(Form->error->text(), QStringLiteral("Строка CP содержит отрицательные значения!!!"));
  EXPECT_EQ(MarksText(), "");

  // "С начала" in the middle of a run.
  TypeIntoCell(Form->TableCP, 1, 0, "1");
  Click(Form->Step);
  FireTick();
  ASSERT_NE(MarksText(), "");
  Click(Form->ButRepeat);
  EXPECT_EQ(MarksText(), "");

  // The reset after "БДР не существует!!!".
  EnterRow({"1", "1"}, "1", false);
  EnterRow({"1", "1"}, "3", true);
  EnterCosts({"1", "1"});
  EXPECT_FALSE(RunToOutcome());
  EXPECT_EQ(MarksText(), "");

  // An optimal start: the grids keep the rows as entered, unmarked.
  EnterRow({"1", "2"}, "4", false);
  EnterRow({"3", "1"}, "6", false);
  EnterCosts({"1", "1"});
  EXPECT_TRUE(RunToOutcome());
  EXPECT_EQ(MarksText(), "");
}

// The marks in the picture of the grids: each colour once, and the colours
// kept through zoom, scrolling, the fractions view and a selection left by the user.
TEST_F(StepMarksTest, TheMarksAreDrawnInTheirColoursAndSurviveWhatTheWindowDoes) {
  EnterTypicalProblem();
  Click(Form->Step);
  FireTick();
  QImage Matrix = Picture(Form->TableGB);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 2, 1)), CellColours::PivotRow);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 0, 0)), CellColours::EnteringColumn);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 0, 1)), CellColours::PivotCell);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 1, 0)),
            Form->TableGB->palette().color(QPalette::Base));
  const QRect Next = CellRect(Form->TableB, 0, 0);
  EXPECT_EQ(Picture(Form->TableB).pixelColor(Next.left() + 3, Next.top()),
            CellColours::NextPivotRow);

  const std::string Marks = MarksText();
  // The fractions view switched on shows the grids again.
  Form->ActFractions->trigger();
  EXPECT_EQ(Form->TableCP->Cell(1, 0), QStringLiteral("2/3"));
  EXPECT_EQ(MarksText(), Marks);
  Form->ActFractions->trigger();

  Form->SetZoom(150);
  EXPECT_EQ(FillOf(Picture(Form->TableGB), CellRect(Form->TableGB, 0, 1)), CellColours::PivotCell);
  Form->TableGB->horizontalScrollBar()->setValue(Form->TableGB->columnWidth(0));
  Form->TableGB->verticalScrollBar()->setValue(Form->TableGB->rowHeight(0));
  Matrix = Picture(Form->TableGB);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 2, 1)), CellColours::PivotRow)
      << "the mark moves with its cell";
  EXPECT_EQ(MarksText(), Marks);
  Form->SetZoom(100);
  Form->TableGB->horizontalScrollBar()->setValue(0);
  Form->TableGB->verticalScrollBar()->setValue(0);

  // A cell the user selected does not stay highlighted over the next step's marks.
  Form->TableGB->setFocus();
  Form->TableGB->setCurrentIndex(Form->TableGB->model()->index(0, 1));
  ASSERT_TRUE(Form->TableGB->selectionModel()->hasSelection());
  Click(Form->next);
  FireTick();
  Matrix = Picture(Form->TableGB);
  EXPECT_FALSE(Form->TableGB->selectionModel()->hasSelection());
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 1, 0)), CellColours::PivotCell);
  EXPECT_EQ(FillOf(Matrix, CellRect(Form->TableGB, 1, 1)), CellColours::EnteringColumn);
}

}  // namespace
