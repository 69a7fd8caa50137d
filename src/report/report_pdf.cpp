#include "report/report_pdf.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// The PDF's resolution; a printer paints at its own.
constexpr int PdfResolution = 300;
constexpr double MarginMm = 15;
// A table starts only where its header and this many rows fit below it.
constexpr int RowsWithHeader = 2;

QFont ReportFont(double Size, bool Bold = false) {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPointSizeF(Size);
  Font.setBold(Bold);
  return Font;
}

using TKind = TReportBlock::TKind;

// How each kind of block is set: its font and the room above and below it, in points.
struct TBlockStyle {
  QFont Font;
  double Above;
  double Below;
};

TBlockStyle StyleOf(TKind Kind) {
  switch (Kind) {
    case TKind::Title:
      return {ReportFont(16, true), 0, 8};
    case TKind::Heading:
      return {ReportFont(13, true), 10, 4};
    case TKind::EntryHeading:
      return {ReportFont(11, true), 8, 3};
    case TKind::Caption:
      return {ReportFont(9.5, true), 3, 2};
    case TKind::Text:
      return {ReportFont(9.5), 2, 4};
    case TKind::Table:
      break;
  }
  return {ReportFont(9), 1, 6};
}

// The widths of the cells' texts, each text measured once: the layout asks
// for them again and again, and a tableau repeats few texts many times.
class TTextWidths {
 public:
  TTextWidths(const QFont& Normal, const QFont& Bold, QPaintDevice* Device)
      : FMetrics{QFontMetricsF(Normal, Device), QFontMetricsF(Bold, Device)} {}

  double Width(const QString& Text, bool Bold) {
    QHash<QString, double>& Known = FKnown[Bold ? 1 : 0];
    // A long run's report says ever new numbers: what is known stays bounded.
    if (Known.size() > MaxKnown) {
      Known.clear();
    }
    auto Found = Known.constFind(Text);
    if (Found == Known.constEnd()) {
      Found = Known.insert(Text, FMetrics[Bold ? 1 : 0].horizontalAdvance(Text));
    }
    return *Found;
  }

 private:
  static constexpr qsizetype MaxKnown = 100000;
  QFontMetricsF FMetrics[2];
  QHash<QString, double> FKnown[2];
};

// The widths of every table's columns in the report's order: the first pass
// measures them, the second paints with them, measuring nothing again.
using TTableWidths = std::vector<std::vector<double>>;

// Lays the report out on pages, and paints it when it has a painter: the
// same decisions in both passes, so the first one counts the pages. Lengths
// are in the device's pixels, within its margins.
class TPageLayout {
 public:
  TPageLayout(QPagedPaintDevice& Device, QPainter* Painter, int PageCount, TTextWidths& Widths,
              TTableWidths& Measured)
      : FDevice(Device),
        FPainter(Painter),
        FPageCount(PageCount),
        FTextWidths(Widths),
        FMeasured(Measured),
        FDpi(Device.logicalDpiY()),
        FWidth(Device.width()),
        FCellFont(StyleOf(TKind::Table).Font),
        FHeaderFont(ReportFont(9, true)),
        FCell(FCellFont, &Device),
        FFooter(ReportFont(8), &Device),
        FHeight(Device.height() - 2 * FFooter.height()),
        FPadding(Points(2.5)),
        FRowHeight(FCell.height() + 2 * Points(2)) {}

  void Section(const TReportSection& Blocks) {
    std::vector<std::vector<TTablePiece>> Tables;
    for (const TReportBlock& Block : Blocks) {
      if (Block.Kind == TKind::Table) {
        Tables.push_back(SplitColumns(Block.Table, TableWidths(Block.Table), FWidth));
      }
    }
    const double Height = SectionHeight(Blocks, Tables);
    if (FY > 0 && FY + Height > FHeight && Height <= FHeight) {
      NewPage();
    }
    std::size_t Next = 0;
    for (std::size_t k = 0; k < Blocks.size(); ++k) {
      const TReportBlock& Block = Blocks[k];
      if (Block.Kind == TKind::Table) {
        Table(Tables[Next++]);
      } else {
        // A caption stays with the start of its table.
        const double After = Block.Kind == TKind::Caption && k + 1 < Blocks.size()
                                 ? TableStartHeight(Blocks[k + 1].Table)
                                 : 0;
        Text(Block, After);
      }
    }
  }

  // NewPage puts a footer only on the page it leaves, so the last page gets its footer here, after
  // the last section.
  void Finish() { Footer(); }
  // FPage counts from 0, so even a report without sections has one page.
  int Pages() const { return FPage + 1; }

 private:
  double Points(double Value) const { return Value * FDpi / 72.0; }

  // The height of a line of the block's text, wrapped to the page.
  double LineHeight(const QFont& Font, const QString& Line) const {
    return QFontMetricsF(Font, &FDevice)
        .boundingRect(QRectF(0, 0, FWidth, std::numeric_limits<double>::max() / 4),
                      Qt::TextWordWrap, Line)
        .height();
  }

  double TextHeight(const TReportBlock& Block) const {
    double Height = 0;
    for (const QString& Line : Block.Text.split(QLatin1Char('\n'))) {
      Height += LineHeight(StyleOf(Block.Kind).Font, Line);
    }
    return Height;
  }

  // The next table's columns: measured when counting, as measured then when painting.
  const std::vector<double>& TableWidths(const TTextTable& Table) {
    if (FPainter) {
      return FMeasured[FTable++];
    }
    std::vector<double> Widths(static_cast<std::size_t>(Table.ColCount()), 0.0);
    for (int Row = 0; Row < Table.RowCount(); ++Row) {
      for (int Col = 0; Col < Table.ColCount(); ++Col) {
        double& Widest = Widths[static_cast<std::size_t>(Col)];
        Widest =
            std::max(Widest, FTextWidths.Width(Table.At(Row, Col).Text, Strong(Table, Row, Col)) +
                                 2 * FPadding);
      }
    }
    FMeasured.push_back(std::move(Widths));
    return FMeasured.back();
  }

  // Decides the bold face for measuring and for painting alike; if the two differed, right-aligned
  // texts would miss their edge.
  bool Strong(const TTextTable& Table, int Row, int Col) const {
    return Table.Header(Row, Col) || Table.At(Row, Col).Marks.testFlag(TCellMark::PivotCell);
  }

  double TableStartHeight(const TTextTable& Table) const {
    const int Rows = std::min(Table.RowCount(), Table.HeaderRows() + RowsWithHeader);
    return Points(StyleOf(TKind::Table).Above) + Rows * FRowHeight;
  }

  double SectionHeight(const TReportSection& Blocks,
                       const std::vector<std::vector<TTablePiece>>& Tables) const {
    double Height = 0;
    std::size_t Next = 0;
    for (const TReportBlock& Block : Blocks) {
      const TBlockStyle Style = StyleOf(Block.Kind);
      Height += Points(Style.Above + Style.Below);
      if (Block.Kind != TKind::Table) {
        Height += TextHeight(Block);
        continue;
      }
      for (const TTablePiece& Piece : Tables[Next++]) {
        Height += Piece.Table.RowCount() * FRowHeight + Points(Style.Below);
      }
    }
    return Height;
  }

  void NewPage() {
    Footer();
    if (FPainter) {
      FDevice.newPage();
    }
    ++FPage;
    FY = 0;
  }

  void Footer() {
    if (FPainter) {
      FPainter->setFont(ReportFont(8));
      FPainter->setPen(Qt::black);
      FPainter->drawText(
          QRectF(0, FHeight, FWidth, FDevice.height() - FHeight), Qt::AlignRight | Qt::AlignBottom,
          QCoreApplication::translate("ReportPdf", "Стр. %1 из %2").arg(FPage + 1).arg(FPageCount));
    }
  }

  // Line by line, so that a text longer than the rest of the page goes on
  // on the next; the last line keeps KeptWith below it on its page.
  void Text(const TReportBlock& Block, double KeptWith) {
    const TBlockStyle Style = StyleOf(Block.Kind);
    FY += FY > 0 ? Points(Style.Above) : 0;
    const QStringList Lines = Block.Text.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < Lines.size(); ++k) {
      const double Height = LineHeight(Style.Font, Lines[k]);
      const double Below = k + 1 == Lines.size() ? Points(Style.Below) + KeptWith : 0;
      if (FY > 0 && FY + Height + Below > FHeight) {
        NewPage();
      }
      if (FPainter) {
        FPainter->setFont(Style.Font);
        FPainter->setPen(Qt::black);
        FPainter->drawText(QRectF(0, FY, FWidth, Height), Qt::TextWordWrap, Lines[k]);
      }
      FY += Height;
    }
    FY += Points(Style.Below);
  }

  void Table(const std::vector<TTablePiece>& Pieces) {
    const TBlockStyle Style = StyleOf(TKind::Table);
    for (const auto& [Piece, Widths] : Pieces) {
      FY += Points(Style.Above);
      if (FY > 0 && FY + TableStartHeight(Piece) > FHeight) {
        NewPage();
      }
      double RunTop = FY;
      for (int Row = 0; Row < Piece.HeaderRows(); ++Row) {
        TableRow(Piece, Widths, Row);
      }
      for (int Row = Piece.HeaderRows(); Row < Piece.RowCount(); ++Row) {
        if (FY + FRowHeight > FHeight) {
          Rules(Piece, Widths, RunTop);
          NewPage();
          RunTop = FY;
          // The names of the columns again on the new page.
          for (int Header = 0; Header < Piece.HeaderRows(); ++Header) {
            TableRow(Piece, Widths, Header);
          }
        }
        TableRow(Piece, Widths, Row);
      }
      Rules(Piece, Widths, RunTop);
      FY += Points(Style.Below);
    }
  }

  // The cells of one row: fills, texts and frames; the rules come after the run.
  void TableRow(const TTextTable& Table, const std::vector<double>& Widths, int Row) {
    if (FPainter) {
      double X = 0;
      for (int Col = 0; Col < Table.ColCount(); ++Col) {
        const double Width = Widths[static_cast<std::size_t>(Col)];
        Cell(Table, Row, Col, QRectF(X, FY, Width, FRowHeight));
        X += Width;
      }
    }
    // Outside the painter's test, so that the counting pass moves down by the same height.
    FY += FRowHeight;
  }

  void Cell(const TTextTable& Table, int Row, int Col, const QRectF& Box) {
    const TTableCell& Cell = Table.At(Row, Col);
    const QColor Fill = MarkFill(Cell.Marks, Table.Header(Row, Col));
    if (Fill.isValid()) {
      FPainter->fillRect(Box, Fill);
    }
    FPainter->setFont(Strong(Table, Row, Col) ? FHeaderFont : FCellFont);
    FPainter->setPen(Qt::black);
    // Row names at the left; numbers and the names above them at the right.
    const Qt::Alignment Side = Col < Table.HeaderColumns() ? Qt::AlignLeft : Qt::AlignRight;
    FPainter->drawText(Box.adjusted(FPadding, 0, -FPadding, 0), Side | Qt::AlignVCenter, Cell.Text);
    const double Frame = Points(1.2);
    const QRectF Inside = Box.adjusted(Frame / 2, Frame / 2, -Frame / 2, -Frame / 2);
    if (Cell.Marks.testFlag(TCellMark::PivotCell)) {
      FPainter->setPen(QPen(CellColours::PivotCellFrame, Frame));
      FPainter->drawRect(Inside);
    }
    if (Cell.Marks.testFlag(TCellMark::NextPivotRow)) {
      FPainter->setPen(QPen(CellColours::NextPivotRow, Frame, Qt::DashLine));
      FPainter->drawRect(Inside);
    }
  }

  // The lines of the rows drawn since Top on this page, the divider stronger.
  void Rules(const TTextTable& Table, const std::vector<double>& Widths, double Top) {
    if (!FPainter || FY <= Top) {
      return;
    }
    double Right = 0;
    for (double Width : Widths) {
      Right += Width;
    }
    FPainter->setPen(QPen(Qt::black, Points(0.4)));
    // The half unit lets the bottom line through even if rounding in the repeated sums puts Y
    // slightly past FY.
    for (double Y = Top; Y <= FY + 0.5; Y += FRowHeight) {
      FPainter->drawLine(QPointF(0, Y), QPointF(Right, Y));
    }
    double X = 0;
    for (int Col = 0; Col <= Table.ColCount(); ++Col) {
      const bool Divider = Col > 0 && Col - 1 == Table.DividerAfter();
      FPainter->setPen(
          QPen(Divider ? CellColours::Divider : Qt::black, Divider ? Points(1.5) : Points(0.4)));
      FPainter->drawLine(QPointF(X, Top), QPointF(X, FY));
      if (Col < Table.ColCount()) {
        X += Widths[static_cast<std::size_t>(Col)];
      }
    }
  }

  QPagedPaintDevice& FDevice;
  QPainter* FPainter;
  int FPageCount;
  TTextWidths& FTextWidths;
  TTableWidths& FMeasured;
  std::size_t FTable = 0;
  double FDpi;
  double FWidth;
  QFont FCellFont;
  QFont FHeaderFont;
  QFontMetricsF FCell;
  QFontMetricsF FFooter;
  // The room for content; the strip below is two footer lines high, and the page number sits at
  // its bottom.
  double FHeight;
  double FPadding;
  double FRowHeight;
  double FY = 0;
  int FPage = 0;
};

}  // namespace

void SetReportPageLayout(QPagedPaintDevice& Device) {
  Device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                   QPageLayout::Millimeter));
}

bool PaintReport(QPagedPaintDevice& Device, const TSectionSource& Sections) {
  TTextWidths Widths(StyleOf(TKind::Table).Font, ReportFont(9, true), &Device);
  TTableWidths Measured;
  TPageLayout Counting(Device, nullptr, 0, Widths, Measured);
  Sections([&Counting](const TReportSection& Section) { Counting.Section(Section); });
  QPainter Painter;
  if (!Painter.begin(&Device)) {
    return false;
  }
  TPageLayout Pages(Device, &Painter, Counting.Pages(), Widths, Measured);
  Sections([&Pages](const TReportSection& Section) { Pages.Section(Section); });
  Pages.Finish();
  return Painter.end();
}

bool WriteReportPdf(QIODevice& Device, const TSectionSource& Sections, const QString& Title) {
  QPdfWriter Writer(&Device);
  Writer.setResolution(PdfResolution);
  SetReportPageLayout(Writer);
  Writer.setTitle(Title);
  Writer.setCreator(ProgramName());
  return PaintReport(Writer, Sections);
}
