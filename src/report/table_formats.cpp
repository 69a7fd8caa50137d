/*
 * Writes a table as tab-separated text or as an HTML table, walking it row by row and cell by
 * cell. The text form keeps only the words, so Plain removes the characters that would split a
 * cell. The HTML form also carries the marks, which CellHtml turns into attributes and inline
 * styles.
 */
#include "report/table_formats.h"

#include <QStringList>

namespace {

QString Plain(QString Text) {
  Text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  // Each character is replaced by itself, so a "\r\n" pair becomes two spaces.
  Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return Text;
}

QString CellHtml(const TTextTable& Table, int Row, int Col) {
  const TTableCell& Cell = Table.At(Row, Col);
  const bool Header = Table.Header(Row, Col);
  QStringList Style;
  if (Cell.Marks.testFlag(TCellMark::PivotCell)) {
    Style << QStringLiteral("border: 2px solid %1").arg(CellColours::PivotCellFrame.name());
  } else if (Cell.Marks.testFlag(TCellMark::NextPivotRow)) {
    // One cell has one border, so the pivot's solid frame wins where both marks are set.
    Style << QStringLiteral("border: 2px dashed %1").arg(CellColours::NextPivotRow.name());
  }
  // Must follow the border styles: in CSS the later border-right overrides the right side of an
  // earlier border.
  if (Col == Table.DividerAfter()) {
    Style << QStringLiteral("border-right: 2px solid %1").arg(CellColours::Divider.name());
  }
  QString Attributes = Header ? QString() : QStringLiteral(" align=\"right\"");
  const QColor Fill = MarkFill(Cell.Marks, Header);
  if (Fill.isValid()) {
    Attributes += QStringLiteral(" bgcolor=\"%1\"").arg(Fill.name());
  }
  if (!Style.isEmpty()) {
    Attributes += QStringLiteral(" style=\"%1\"").arg(Style.join(QStringLiteral("; ")));
  }
  // Escaped before the bold tags are added, or they would be escaped too.
  QString Text = Cell.Text.toHtmlEscaped();
  if (Cell.Marks.testFlag(TCellMark::PivotCell)) {
    Text = QStringLiteral("<b>%1</b>").arg(Text);
  }
  const QString Tag = Header ? QStringLiteral("th") : QStringLiteral("td");
  // One call with three arguments fills the places in a single pass, so a "%1" inside a cell's
  // text stays as it is.
  return QStringLiteral("<%1%2>%3</%1>").arg(Tag, Attributes, Text);
}

}  // namespace

QString TableText(const TTextTable& Table) {
  QStringList Lines;
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    QStringList Cells;
    for (int Col = 0; Col < Table.ColCount(); ++Col) {
      Cells << Plain(Table.At(Row, Col).Text);
    }
    Lines << Cells.join(QLatin1Char('\t'));
  }
  return Lines.join(QLatin1Char('\n'));
}

QString TableHtml(const TTextTable& Table) {
  QString Html = QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
      "style=\"border-collapse: collapse\">\n");
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    // With one header row of three, thead holds row 0 and tbody opens at row 1. Without header
    // rows the second branch opens tbody at row 0.
    if (Row == 0 && Table.HeaderRows() > 0) {
      Html += QStringLiteral("<thead>\n");
    } else if (Row == Table.HeaderRows()) {
      Html += QStringLiteral("<tbody>\n");
    }
    Html += QStringLiteral("<tr>");
    for (int Col = 0; Col < Table.ColCount(); ++Col) {
      Html += CellHtml(Table, Row, Col);
    }
    Html += QStringLiteral("</tr>\n");
    if (Row + 1 == Table.HeaderRows()) {
      Html += QStringLiteral("</thead>\n");
    }
  }
  // A table of header rows alone never opened tbody.
  if (Table.HeaderRows() < Table.RowCount()) {
    Html += QStringLiteral("</tbody>\n");
  }
  return Html + QStringLiteral("</table>\n");
}
