/*
 * Turns an exact run's tableau, and the ratio test of one step, into text tables with a header row
 * and a header column. Each tableau row is fetched whole as quotients, written as text in the
 * requested view, and placed through two index helpers that shift past the headers. Marks come
 * last and are combined with OR, so a cell lying in both the pivot row and the entering column
 * keeps both marks and gains the pivot's own.
 */
#include "history/tableau_table.h"

#include "method/rational_text.h"
#include "method/whole_tableau.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>

namespace {

// Where entry (i, j) of the tableau lies in its table.
int TableauRow(int i) {
  // Table row 0 holds the column names, so the cost row (i = 0) lands in row 1 and constraint 3 in
  // row 4.
  return i + 1;
}
int TableauColumn(int j) {
  return j + 1;
}

QString ValueText(const TQuotient& Value, TNumberView View) {
  // Many entries are exact zeros, which no double can tell from tiny values.
  if (sgn(Value.Numerator) == 0) {
    return QStringLiteral("0");
  }
  // The exact quotient goes in as a callable, so it is copied only if ShownText calls it.
  return ShownText(
      NearestDouble(Value.Numerator, Value.Denominator), [&] { return Value; }, View);
}

void MarkRow(TTextTable& Table, int Row, TCellMark Mark) {
  for (int Col = Table.HeaderColumns(); Col < Table.ColCount(); ++Col) {
    Table.At(Row, Col).Marks |= Mark;
  }
}

void MarkColumn(TTextTable& Table, int Col, TCellMark Mark) {
  // Starts below the single header row, so the column's name stays unmarked.
  for (int Row = 1; Row < Table.RowCount(); ++Row) {
    Table.At(Row, Col).Marks |= Mark;
  }
}

}  // namespace

TTextTable TableauTable(const TExactRun& Run, TNumberView View, const TStepRecord* Step) {
  const TExactTableau& T = Run.Tableau();
  const int n = T.VarCount();
  const int m = T.ConCount();
  // For n = 2 and m = 3 this is 5 rows (names, costs, 3 constraints) by 7 columns (row names, B, 5
  // variables).
  TTextTable Table(m + 2, n + m + 2, 1, 1);
  Table.At(0, 0).Text = QStringLiteral("NB");
  Table.At(0, TableauColumn(0)).Text = QStringLiteral("B");
  for (int j = 1; j <= n + m; ++j) {
    Table.At(0, TableauColumn(j)).Text = VariableName(j);
  }
  //: The row of the objective's value and the reduced costs
  Table.At(TableauRow(0), 0).Text = QCoreApplication::translate("HistoryTables", "-Z, оценки");
  for (int i = 0; i <= m; ++i) {
    if (i > 0) {
      Table.At(TableauRow(i), 0).Text = VariableName(T.NB(i));
    }
    const std::vector<TQuotient> Values = WholeTableauRow(T, i);
    for (int j = 0; j <= n + m; ++j) {
      Table.At(TableauRow(i), TableauColumn(j)).Text =
          ValueText(Values[static_cast<std::size_t>(j)], View);
    }
  }
  // The structural columns apart from the slacks, as on the window's grid.
  Table.SetDividerAfter(TableauColumn(n));
  // PivotRow is read for each outcome but Optimal, EnteringVariable for Pivot alone.
  if (Step && Step->Outcome != TStepOutcome::Optimal) {
    MarkRow(Table, TableauRow(Step->PivotRow), TCellMark::PivotRow);
    if (Step->Outcome == TStepOutcome::Pivot) {
      MarkColumn(Table, TableauColumn(Step->EnteringVariable), TCellMark::EnteringColumn);
      Table.At(TableauRow(Step->PivotRow), TableauColumn(Step->EnteringVariable)).Marks |=
          TCellMark::PivotCell;
    }
  }
  return Table;
}

TTextTable RatioTable(const TStepRecord& Step, TNumberView View) {
  const int Count = static_cast<int>(Step.Candidates.size());
  if (Count == 0) {
    return {};
  }
  TTextTable Table(4, Count + 1, 1, 1);
  Table.At(0, 0).Text = QCoreApplication::translate("HistoryTables", "Кандидат");
  //: %1 is the pivot row's number
  Table.At(1, 0).Text =
      QCoreApplication::translate("HistoryTables", "Элемент строки %1").arg(Step.PivotRow);
  Table.At(2, 0).Text = QCoreApplication::translate("HistoryTables", "Оценка");
  Table.At(3, 0).Text = QCoreApplication::translate("HistoryTables", "Отношение");
  for (int k = 0; k < Count; ++k) {
    const TRatioCandidate& Candidate = Step.Candidates[static_cast<std::size_t>(k)];
    Table.At(0, k + 1).Text = VariableName(Candidate.Variable);
    Table.At(1, k + 1).Text = ShownText(Candidate.Entry, View);
    Table.At(2, k + 1).Text = ShownText(Candidate.ReducedCost, View);
    Table.At(3, k + 1).Text = ShownText(Candidate.Ratio, View);
  }
  // Chosen is an index from 0 into Candidates, negative when none was chosen; Chosen = 2 marks
  // table column 3, past the header column.
  if (Step.Chosen >= 0) {
    MarkColumn(Table, Step.Chosen + 1, TCellMark::EnteringColumn);
    Table.At(1, Step.Chosen + 1).Marks |= TCellMark::PivotCell;
  }
  return Table;
}
