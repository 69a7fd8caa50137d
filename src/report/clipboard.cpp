/*
 * Copies tables to the clipboard as plain text and HTML at once, so the program that pastes picks
 * the form it can use. The copy key on a grid leads through SelectedCells, which cuts a table out
 * of the grid, to CopyTable and then CopyTables, the one place that touches the clipboard.
 */
#include "report/clipboard.h"

#include "report/table_formats.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace {

class TCopyKey : public QObject {
 public:
  // The grid is also the parent, so it deletes the filter with itself and FGrid stays valid as
  // long as the filter lives.
  explicit TCopyKey(TStringGrid* Grid) : QObject(Grid), FGrid(Grid) {}

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    const bool Override = Event->type() == QEvent::ShortcutOverride;
    // The type is tested before the cast: only these two kinds of event are known here to be a
    // QKeyEvent.
    if ((!Override && Event->type() != QEvent::KeyPress) ||
        !static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy)) {
      return false;
    }
    // The key comes to the grid as a key press instead of a shortcut of the window.
    Event->accept();
    // One press may arrive twice, as an override and then as a key press; copying on the second
    // alone does the work once.
    if (!Override) {
      CopyTable(SelectedCells(*FGrid));
    }
    return true;
  }

 private:
  TStringGrid* FGrid;
};

QMimeData* TablesMimeData(const std::vector<TTextTable>& Tables) {
  QStringList Texts;
  QString Html = QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body>\n");
  for (const TTextTable& Table : Tables) {
    // A line between two tables keeps a word processor from joining them.
    if (!Texts.isEmpty()) {
      Html += QStringLiteral("<br/>\n");
    }
    Texts << TableText(Table);
    Html += TableHtml(Table);
  }
  auto* Data = new QMimeData;
  Data->setText(Texts.join(QStringLiteral("\n\n")));
  Data->setHtml(Html + QStringLiteral("</body></html>\n"));
  return Data;
}

}  // namespace

TTextTable SelectedCells(const TStringGrid& Grid) {
  // Grows to the bounding rectangle: cells at column 1, row 2 and column 3, row 4 give a table of
  // 3 by 3, with unselected cells between them included.
  TCellRect Rect;
  for (const QModelIndex& Index : Grid.selectionModel()->selectedIndexes()) {
    Rect.Include(Index.column(), Index.row());
  }
  if (Rect.Empty()) {
    const QModelIndex Current = Grid.currentIndex();
    // Without a current cell Qt gives -1 for both, which becomes the top left cell.
    Rect.Include(std::max(0, Current.column()), std::max(0, Current.row()));
  }
  TTextTable Table(Rect.Bottom - Rect.Top + 1, Rect.Right - Rect.Left + 1);
  for (int Row = Rect.Top; Row <= Rect.Bottom; ++Row) {
    for (int Col = Rect.Left; Col <= Rect.Right; ++Col) {
      // The grid takes the column first, the table the row first.
      Table.At(Row - Rect.Top, Col - Rect.Left) = {Grid.Cell(Col, Row), Grid.Marks(Col, Row)};
    }
  }
  return Table;
}

void CopyTable(const TTextTable& Table) {
  CopyTables({Table});
}

void CopyTables(const std::vector<TTextTable>& Tables) {
  // The clipboard takes ownership of the data, so nothing here deletes it.
  QGuiApplication::clipboard()->setMimeData(TablesMimeData(Tables));
}

void CopySelectionOnKey(TStringGrid* Grid) {
  Grid->installEventFilter(new TCopyKey(Grid));
}
