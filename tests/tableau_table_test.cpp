// A tableau as a table with headers and the marks of a step, the table of
// the ratio test, a table cut into pieces that fit a page, the two forms a
// table leaves the program in, and the sentence of an added constraint.
#include "history/tableau_table.h"
#include "method/rational_text.h"
#include "platform/cell_marks.h"
#include "platform/number_text.h"
#include "report/table_formats.h"
#include "sentences/step_explanation.h"
#include "support/decimal_view.h"
#include "support/exact_problems.h"
#include "support/file_problems.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TableauTableTest : public DecimalViewTest {};

// Leaves out marks and divider, so that a whole table compares with one expected list of rows.
std::vector<std::vector<QString>> Texts(const TTextTable& Table) {
  std::vector<std::vector<QString>> Rows(static_cast<std::size_t>(Table.RowCount()));
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    for (int Col = 0; Col < Table.ColCount(); ++Col) {
      Rows[static_cast<std::size_t>(Row)].push_back(Table.At(Row, Col).Text);
    }
  }
  return Rows;
}

std::vector<std::vector<QString>> Strings(const std::vector<std::vector<const char*>>& Rows) {
  std::vector<std::vector<QString>> Result;
  for (const std::vector<const char*>& Row : Rows) {
    Result.emplace_back();
    for (const char* Text : Row) {
      Result.back().push_back(QString::fromUtf8(Text));
    }
  }
  return Result;
}

// The cells that carry the mark, as "row,column".
std::vector<std::string> Marked(const TTextTable& Table, TCellMark Mark) {
  // Indices count the header row and the header column. Table row 1 is the objective row, so
  // constraint i stands in table row i + 1. A cell with several marks turns up in the list of
  // each.
  std::vector<std::string> Cells;
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    for (int Col = 0; Col < Table.ColCount(); ++Col) {
      if (Table.At(Row, Col).Marks.testFlag(Mark)) {
        Cells.push_back(std::to_string(Row) + "," + std::to_string(Col));
      }
    }
  }
  return Cells;
}

TEST_F(TableauTableTest, TheFirstStepOfTheTypicalProblem) {
  const TExactRun Run = Loaded(TypicalProblem());
  // Planning leaves the const run as it is, so the table shows the tableau before the step and the
  // record only adds the marks.
  const TStepRecord Record = Run.PlanStep();
  const TTextTable Table = TableauTable(Run, TNumberView::Decimals, &Record);
  EXPECT_EQ(Table.HeaderRows(), 1);
  EXPECT_EQ(Table.HeaderColumns(), 1);
  EXPECT_EQ(Table.DividerAfter(), 3) << "after x2, the last structural column";
  // A >= row is held with both sides negated: x1 + 2 x2 >= 4 becomes -x1 - 2 x2 + x3 = -4, which
  // is why the right-hand sides start out negative.
  EXPECT_EQ(Texts(Table), Strings({{"NB", "B", "x1", "x2", "x3", "x4"},
                                   {"-Z, оценки", "0", "1", "1", "0", "0"},
                                   {"x3", "-4", "-1", "-2", "1", "0"},
                                   {"x4", "-6", "-3", "-1", "0", "1"}}));
  // Row 2 leaves (x4 = -6), x1 enters, the pivot element is -3.
  EXPECT_EQ(Marked(Table, TCellMark::PivotRow),
            (std::vector<std::string>{"3,1", "3,2", "3,3", "3,4", "3,5"}));
  // The column is marked from the objective row down, without its header, so cell 3,2 carries the
  // marks of row, column and pivot at once.
  EXPECT_EQ(Marked(Table, TCellMark::EnteringColumn),
            (std::vector<std::string>{"1,2", "2,2", "3,2"}));
  EXPECT_EQ(Marked(Table, TCellMark::PivotCell), (std::vector<std::string>{"3,2"}));
  EXPECT_TRUE(Marked(Table, TCellMark::NextPivotRow).empty());
  EXPECT_TRUE(Marked(TableauTable(Run, TNumberView::Decimals), TCellMark::PivotRow).empty())
      << "no step, no marks";

  // Only negative elements of the leaving row make candidates, so x3 with 0 and x4 with 1 are left
  // out. The ratios are 1 / 3 for x1 and 1 / 1 for x2, and the smaller one decides that x1 enters.
  const TTextTable Ratios = RatioTable(Record, TNumberView::Decimals);
  EXPECT_EQ(Texts(Ratios), Strings({{"Кандидат", "x1", "x2"},
                                    {"Элемент строки 2", "-3", "-1"},
                                    {"Оценка", "1", "1"},
                                    {"Отношение", "0.333333333333333", "1"}}));
  EXPECT_EQ(Marked(Ratios, TCellMark::EnteringColumn),
            (std::vector<std::string>{"1,1", "2,1", "3,1"}));
  EXPECT_EQ(Marked(Ratios, TCellMark::PivotCell), (std::vector<std::string>{"1,1"}));
  EXPECT_EQ(RatioTable(Record, TNumberView::Fractions).At(3, 1).Text, QStringLiteral("1/3"));
}

TEST_F(TableauTableTest, NoFeasibleSolutionMarksTheRowAlone) {
  // The second row is held as -x1 - x2 + x4 = -2 and leaves first. After that step row 1 reads x3
  // + x4 = -1: a negative right-hand side without a negative element, so no variable can enter.
  TExactRun Run = Loaded(Lp({"1", "1"}, {Row({"1", "1"}, "<=", "1"), Row({"1", "1"}, ">=", "2")}));
  Run.CarryOut(Run.PlanStep());
  const TStepRecord Record = Run.PlanStep();
  ASSERT_EQ(Record.Outcome, TStepOutcome::NoFeasibleSolution);
  const TTextTable Table = TableauTable(Run, TNumberView::Decimals, &Record);
  EXPECT_EQ(Marked(Table, TCellMark::PivotRow),
            (std::vector<std::string>{"2,1", "2,2", "2,3", "2,4", "2,5"}));
  EXPECT_TRUE(Marked(Table, TCellMark::EnteringColumn).empty());
  EXPECT_TRUE(Marked(Table, TCellMark::PivotCell).empty());
  EXPECT_TRUE(RatioTable(Record, TNumberView::Decimals).Empty()) << "no candidate";
}

// A table of one header column and columns of the given widths.
TTextTable Numbered(int Columns) {
  TTextTable Table(2, Columns + 1, 1, 1);
  for (int Col = 0; Col <= Columns; ++Col) {
    Table.At(0, Col).Text = QString::number(Col);
    // The text carries the original column number, so a cell of a piece tells which column it was
    // cut from.
    Table.At(1, Col).Text = QStringLiteral("v%1").arg(Col);
  }
  return Table;
}

// Pieces lists original column indices, with the header column 0 repeated at the start of each
// piece. Dividers counts in the piece's own columns, and -1 means that the piece has no divider.
struct TSplitCase {
  const char* Name;
  std::vector<double> Widths;  // the header column first
  double Width;
  int DividerAfter;
  std::vector<std::vector<int>> Pieces;  // the columns of each piece
  std::vector<int> Dividers;             // each piece's divider
};

TEST_F(TableauTableTest, WideTablesAreSplitIntoPiecesThatFit) {
  // A sum equal to the page width still fits: 10 + 5 + 5 + 5 = 25. At width 20 the header column
  // of 10 leaves room for two columns of 5 in a piece. In the last case the divider after column 3
  // becomes 1, since column 3 stands at index 1 of the piece {0, 3, 4}.
  const TSplitCase Cases[] = {
      {"fits whole", {10, 5, 5, 5}, 25, 2, {{0, 1, 2, 3}}, {2}},
      {"three pieces", {10, 5, 5, 5, 5, 5}, 20, 2, {{0, 1, 2}, {0, 3, 4}, {0, 5}}, {2, -1, -1}},
      {"a column wider than the page stands alone",
       {10, 30, 5, 5},
       25,
       -1,
       {{0, 1}, {0, 2, 3}},
       {-1, -1}},
      {"the divider moves with its column",
       {10, 5, 5, 5, 5},
       20,
       3,
       {{0, 1, 2}, {0, 3, 4}},
       {-1, 1}},
  };
  for (const TSplitCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTextTable Table = Numbered(static_cast<int>(Case.Widths.size()) - 1);
    Table.SetDividerAfter(Case.DividerAfter);
    const std::vector<TTablePiece> Pieces = SplitColumns(Table, Case.Widths, Case.Width);
    // The size checks stop the test on a mismatch, because the loops below index the expected
    // lists by the actual sizes.
    ASSERT_EQ(Pieces.size(), Case.Pieces.size());
    for (std::size_t k = 0; k < Pieces.size(); ++k) {
      const TTextTable& Piece = Pieces[k].Table;
      ASSERT_EQ(Piece.ColCount(), static_cast<int>(Case.Pieces[k].size()));
      ASSERT_EQ(Pieces[k].Widths.size(), Case.Pieces[k].size());
      EXPECT_EQ(Piece.HeaderColumns(), 1);
      EXPECT_EQ(Piece.HeaderRows(), 1);
      for (int Col = 0; Col < Piece.ColCount(); ++Col) {
        const int Original = Case.Pieces[k][static_cast<std::size_t>(Col)];
        EXPECT_EQ(Piece.At(1, Col).Text, QStringLiteral("v%1").arg(Original));
        EXPECT_EQ(Pieces[k].Widths[static_cast<std::size_t>(Col)],
                  Case.Widths[static_cast<std::size_t>(Original)]);
      }
      EXPECT_EQ(Piece.DividerAfter(), Case.Dividers[k]) << "piece " << k;
    }
  }
}

TEST_F(TableauTableTest, TabSeparatedTextAndAnHtmlTable) {
  TTextTable Table(2, 3, 1, 1);
  const char* Cells[2][3] = {{"NB", "x1", "a<b & c"}, {"x3", "1,5", "tab\there"}};
  for (int Row = 0; Row < 2; ++Row) {
    for (int Col = 0; Col < 3; ++Col) {
      Table.At(Row, Col).Text = QString::fromUtf8(Cells[Row][Col]);
    }
  }
  // One cell gets three marks at once, so that the fill expected below shows which of them wins:
  // the pivot cell's colour over those of the row and the column.
  Table.At(1, 1).Marks = TCellMark::PivotRow | TCellMark::EnteringColumn | TCellMark::PivotCell;
  Table.At(1, 2).Marks = TCellMark::PivotRow;
  // A tab inside a cell becomes a space, as it would otherwise read as a column break. The HTML
  // table has no such conflict and keeps the tab.
  EXPECT_EQ(TableText(Table), QStringLiteral("NB\tx1\ta<b & c\nx3\t1,5\ttab here"));

  // Every cell in order, th for the headers, the strongest mark's fill.
  QXmlStreamReader Xml(TableHtml(Table));
  std::vector<std::string> Seen;
  while (!Xml.atEnd()) {
    if (Xml.readNext() == QXmlStreamReader::StartElement &&
        (Xml.name() == QLatin1String("td") || Xml.name() == QLatin1String("th"))) {
      // Tag and fill are taken first, because readElementText moves the reader on to the end tag.
      // IncludeChildElements joins the text of nested elements, which would otherwise raise an
      // error.
      const QString Tag = Xml.name().toString();
      const QString Fill = Xml.attributes().value(QStringLiteral("bgcolor")).toString();
      Seen.push_back(
          (Tag + " " + Fill + " " + Xml.readElementText(QXmlStreamReader::IncludeChildElements))
              .toStdString());
    }
  }
  // A parse error ends the loop too, so it is ruled out before the collected cells are compared.
  ASSERT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
  const std::string Header = "th " + CellColours::Locked.name().toStdString() + " ";
  EXPECT_EQ(Seen, (std::vector<std::string>{
                      Header + "NB", Header + "x1", Header + "a<b & c", Header + "x3",
                      "td " + CellColours::PivotCell.name().toStdString() + " 1,5",
                      "td " + CellColours::PivotRow.name().toStdString() + " tab\there"}));
}

TEST_F(TableauTableTest, TheSentenceOfAnAddedConstraint) {
  TExactRun Run = Loaded(TypicalProblem());
  Run.CarryOut(Run.PlanStep());
  Run.CarryOut(Run.PlanStep());
  // Copied before the cut is added, so that both constraints start from the same two-row optimum
  // x1 = 8/5, x2 = 6/5 and each becomes row 3.
  const TExactRun Optimum = Run;
  const TExactRow Cut = Row({"1", "0"}, "<=", "1");
  Run.AddConstraint(Cut);
  SetDecimalSeparator(QStringLiteral(","));
  // The right-hand side is what the constraint has left at the optimum: 1 - 8/5 = -0.6. It is
  // negative, so the sentence says the solution violates it.
  EXPECT_EQ(ExplainAddedConstraint(Cut, Run, TNumberView::Decimals),
            QStringLiteral("Добавлено ограничение x1 ≤ 1, записанное в текущем базисе строкой 3: "
                           "-0,2·x3 + 0,4·x4 + x5 = -0,6; x5 = -0,6 < 0 — текущее решение его "
                           "нарушает."));
  TExactRun Loose = Optimum;
  // At the optimum x1 + x2 = 14/5, which leaves 3 - 14/5 = 1/5, so this constraint gives the other
  // ending of the sentence.
  const TExactRow Met = Row({"1", "1"}, "<=", "3");
  Loose.AddConstraint(Met);
  EXPECT_EQ(ExplainAddedConstraint(Met, Loose, TNumberView::Fractions),
            QStringLiteral("Добавлено ограничение x1 + x2 ≤ 3, записанное в текущем базисе "
                           "строкой 3: 2/5·x3 + 1/5·x4 + x5 = 1/5; x5 = 1/5 ≥ 0 — текущее решение "
                           "его выполняет."));
}

}  // namespace
