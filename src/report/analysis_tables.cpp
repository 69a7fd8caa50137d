/*
 * Builds the texts and tables that explain an optimum, and cuts from them the smaller tables meant
 * for the clipboard. One calculation of the basis ranges feeds the degeneracy note, the costs'
 * table and the rows' table, so the three agree. The clipboard form is made from the finished
 * tables by taking leading columns, without the run. The two lists of copied headings tie these
 * parts together: their lengths set both the divider in each full table and the width of the cut,
 * so a full table must begin with the same columns in the same order.
 */
#include "report/analysis_tables.h"

#include "method/basis_ranges.h"
#include "method/dual_solution.h"
#include "sentences/analysis_explanation.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>

namespace {

// The context of these texts for translation.
struct TAnalysisTables {
  // Gives a static tr() to a type that is no QObject, so the free functions below can translate
  // under one context.
  Q_DECLARE_TR_FUNCTIONS(TAnalysisTables)
};

// The columns that the clipboard keeps: to "до", and the rows' shadow price,
// headed the same in every language, since a spreadsheet's formulas name them.
const QStringList CopiedCostHeader{QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("от"),
                                   QStringLiteral("до")};
// These five stand for the first five columns RowTable fills; a column added or moved there must
// be matched here, or the copied heading names other numbers.
const QStringList CopiedRowHeader{QStringLiteral("строка"), QStringLiteral("b"),
                                  QStringLiteral("от"), QStringLiteral("до"),
                                  QStringLiteral("теневая цена")};

// A value, or "-∞" / "+∞" (the minus as the grids write one).
QString ExtendedText(const TExtendedValue& Value, TNumberView View) {
  // The sign of Infinity decides first; Value.Value is read only when Infinity is 0.
  if (Value.Infinity != 0) {
    return Value.Infinity < 0 ? QStringLiteral("-\u221E") : QStringLiteral("+\u221E");
  }
  return ShownText(Value.Value, View);
}

// The variable that enters or leaves at an end, or a dash at an unbounded one.
QString EndVariable(const TRangeEnd& End) {
  // Variable 0 means that no variable enters or leaves at this end.
  return End.Variable == 0 ? QStringLiteral("\u2014") : VariableName(End.Variable);
}

// Fills the row from column 0 on. At checks no bounds, so the table must have the row and at least
// as many columns as there are texts.
void SetRow(TTextTable& Table, int Row, const QStringList& Texts) {
  for (int Col = 0; Col < Texts.size(); ++Col) {
    Table.At(Row, Col).Text = Texts[Col];
  }
}

// Row 0 holds the headings and column 0 the variables' names, so three costs make a table of 4
// rows by 7 columns.
TTextTable CostTable(const TBasisRanges& Ranges, TNumberView View) {
  const QStringList Header{QStringLiteral("x"),
                           QStringLiteral("c"),
                           TAnalysisTables::tr("от"),
                           TAnalysisTables::tr("до"),
                           TAnalysisTables::tr("входит при «от»"),
                           TAnalysisTables::tr("входит при «до»"),
                           QStringLiteral("dZ/dc")};
  TTextTable Table(static_cast<int>(Ranges.Costs.size()) + 1, Header.size(), 1, 1);
  SetRow(Table, 0, Header);
  int Row = 0;
  for (const TCostRange& Range : Ranges.Costs) {
    // The row number grows before its use, so the first range lands in row 1, under the headings.
    // The texts must follow the order of Header.
    SetRow(Table, ++Row,
           {VariableName(Range.Variable), ShownText(Range.Cost, View),
            ExtendedText(Range.Low.Limit, View), ExtendedText(Range.High.Limit, View),
            EndVariable(Range.Low), EndVariable(Range.High), ShownText(Range.Rate, View)});
  }
  // Four copied headings put the divider after column 3, "до": what stands left of it is what the
  // clipboard takes.
  Table.SetDividerAfter(static_cast<int>(CopiedCostHeader.size()) - 1);
  return Table;
}

TTextTable RowTable(const TBasisRanges& Ranges, TNumberView View) {
  const QStringList Header{TAnalysisTables::tr("строка"),
                           QStringLiteral("b"),
                           TAnalysisTables::tr("от"),
                           TAnalysisTables::tr("до"),
                           TAnalysisTables::tr("теневая цена"),
                           TAnalysisTables::tr("выходит при «от»"),
                           TAnalysisTables::tr("выходит при «до»"),
                           TAnalysisTables::tr("Z при «от»"),
                           TAnalysisTables::tr("Z при «до»")};
  TTextTable Table(static_cast<int>(Ranges.Rows.size()) + 1, Header.size(), 1, 1);
  SetRow(Table, 0, Header);
  int Row = 0;
  for (const TRhsRange& Range : Ranges.Rows) {
    // Z at an end may itself be infinite, so it goes through ExtendedText like the limits, while b
    // and the shadow price are plain values.
    SetRow(Table, ++Row,
           {QString::number(Range.Row), ShownText(Range.Rhs, View),
            ExtendedText(Range.Low.Limit, View), ExtendedText(Range.High.Limit, View),
            ShownText(Range.ShadowPrice, View), EndVariable(Range.Low), EndVariable(Range.High),
            ExtendedText(Range.ZLow, View), ExtendedText(Range.ZHigh, View)});
  }
  // Five copied headings put the divider after column 4, the shadow price.
  Table.SetDividerAfter(static_cast<int>(CopiedRowHeader.size()) - 1);
  return Table;
}

// The table's first columns, as many as Header names, under Header.
TTextTable LeadingColumns(const TTextTable& Table, const QStringList& Header) {
  // Table must have at least Count columns, since the loop below reads that many from every row.
  const int Count = static_cast<int>(Header.size());
  // The divider is not carried over: it would fall on the last column, with nothing to set apart.
  TTextTable Leading(Table.RowCount(), Count, Table.HeaderRows(), Table.HeaderColumns());
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    for (int Col = 0; Col < Count; ++Col) {
      Leading.At(Row, Col) = Table.At(Row, Col);
    }
  }
  // This comes after the copying, which brought the translated headings into row 0; the fixed ones
  // replace them.
  SetRow(Leading, 0, Header);
  return Leading;
}

}  // namespace

TAnalysisTexts AnalysisTexts(const TExactRun& Run, TNumberView View) {
  const TBasisRanges Ranges = BasisRanges(Run);
  TAnalysisTexts Texts;
  Texts.Title = TAnalysisTables::tr("Анализ решения");
  Texts.DualCaption = TAnalysisTables::tr(
      "Двойственная задача (переменная yi на каждое ограничение; yi ≥ 0 у строки «≥», "
      "yi ≤ 0 у строки «≤»):");
  Texts.Dual = DualProblemLines(Run.Problem(), View).join(QLatin1Char('\n'));
  Texts.ChecksCaption = TAnalysisTables::tr("Её решение и проверки:");
  Texts.Checks = DualCheckLines(DualSolution(Run), Run.Problem(), View).join(QLatin1Char('\n'));
  Texts.Degeneracy = DegeneracyNote(Ranges);
  Texts.CostsCaption = TAnalysisTables::tr(
      "Диапазоны коэффициентов c, в которых базис остаётся оптимальным (dZ/dc = x):");
  Texts.Costs = CostTable(Ranges, View);
  Texts.RowsCaption = TAnalysisTables::tr(
      "Диапазоны правых частей b, в которых базис остаётся допустимым (dZ/db — теневая "
      "цена):");
  Texts.Rows = RowTable(Ranges, View);
  return Texts;
}

std::vector<TTextTable> CopiedAnalysis(const TAnalysisTexts& Texts) {
  // The numbers keep the view, decimals or fractions, in which Texts was made.
  return {LeadingColumns(Texts.Costs, CopiedCostHeader),
          LeadingColumns(Texts.Rows, CopiedRowHeader)};
}
