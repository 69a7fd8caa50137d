/*
 * Stores a grid's cells in rows that grow on demand and feeds them to a Qt view in batches. A
 * changed text, number or mark goes through Invalidate, which widens one dirty rectangle and posts
 * a single event; event() then runs Flush, which clips the rectangle to the counts and emits
 * dataChanged around the open editor's cell. A program write into that cell skips the queue and is
 * signalled at once, or noted while the editor loads. Marks and typed cells are kept apart from
 * the rows, under keys that pack row and column.
 */
#include "platform/grid_model.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>

#include <algorithm>
#include <cstring>

bool TGridContents::TRow::operator==(const TRow& Other) const {
  // Whole byte blocks can be compared because Place pads with zeros and Store zeroes the digits of
  // a number replaced by a text.
  if (Numbers != Other.Numbers || IsNumber != Other.IsNumber)
    return false;
  if (Texts == Other.Texts)
    return true;
  // A row whose texts were all emptied holds the same as one that never had any.
  for (int Col = 0; Col < Length(); ++Col) {
    // The IsNumber blocks matched, so both rows have the same length and Col is in range for
    // either. Texts is either empty or has one entry per column.
    if (TextAt(Col) != Other.TextAt(Col))
      return false;
  }
  return true;
}

bool TGridContents::operator==(const TGridContents& Other) const {
  return FColCount == Other.FColCount && FRowCount == Other.FRowCount && FRows == Other.FRows &&
         FMarks == Other.FMarks;
}

void TCellRect::Include(int ACol, int ARow) {
  // The empty rectangle has its corner at 0, 0, so without this case a first cell at column 3, row
  // 5 would give columns 0 to 3 and rows 0 to 5 instead of one cell.
  if (Empty()) {
    *this = {ACol, ARow, ACol, ARow};
    return;
  }
  Left = std::min(Left, ACol);
  Top = std::min(Top, ARow);
  Right = std::max(Right, ACol);
  Bottom = std::max(Bottom, ARow);
}

TGridModel::TGridModel(QObject* Parent, int ColCount, int RowCount)
    : QAbstractTableModel(Parent), FColCount(ColCount), FRowCount(RowCount) {}

int TGridModel::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : FRowCount;
}

int TGridModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : FColCount;
}

QVariant TGridModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid())
    return QVariant();
  if (Role == Qt::DisplayRole || Role == Qt::EditRole)
    return Text(Index.column(), Index.row());
  if (Role == Qt::ToolTipRole) {
    const QString Tip =
        FToolTip ? FToolTip(Index.column(), Index.row()) : Text(Index.column(), Index.row());
    return Tip.isEmpty() ? QVariant() : QVariant(Tip);
  }
  const TCellMarks CellMarks = Marks(Index.column(), Index.row());
  if (Role == Qt::BackgroundRole) {
    const QColor Fill = MarkFill(CellMarks, Locked(Index.column(), Index.row()));
    return Fill.isValid() ? QVariant(QBrush(Fill)) : QVariant();
  }
  if (Role == Qt::FontRole && CellMarks.testFlag(TCellMark::PivotCell)) {
    // Resolved against the view's font: only the weight is set here.
    QFont Bold;
    Bold.setBold(true);
    return Bold;
  }
  return QVariant();
}

bool TGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!Index.isValid() || Role != Qt::EditRole)
    return false;
  const int Col = Index.column();
  const int Row = Index.row();
  // Noted even when the text is unchanged: typing a cell's own value still counts as typing.
  FTyped.insert(Key(Col, Row));
  if (Store(Col, Row, Value.toString()) && (Col != FEditorCol || Row != FEditorRow))
    Invalidate(Col, Row);
  return true;
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& Index) const {
  if (!Index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (FEditable)
    Flags |= Qt::ItemIsEditable;
  return Flags;
}

// Both coordinates must be non-negative; callers check. Growing FRows can move its rows, so a
// reference from an earlier call must not be kept. With 2 stored columns and ACol 4, Grow is 3:
// three zero flags and three blocks of zero digits are appended, which read as empty texts.
TGridModel::TRow& TGridModel::Place(int ACol, int ARow) {
  if (ARow >= static_cast<int>(FRows.size()))
    FRows.resize(static_cast<std::size_t>(ARow) + 1);
  TRow& Row = FRows[static_cast<std::size_t>(ARow)];
  const int Grow = ACol + 1 - Row.Length();
  if (Grow > 0) {
    Row.IsNumber.append(Grow, '\0');
    Row.Numbers.append(Grow * DigitsBytes, '\0');
    if (!Row.Texts.isEmpty())
      Row.Texts.resize(ACol + 1);
  }
  return Row;
}

QString TGridModel::Text(int ACol, int ARow) const {
  if (!Stored(ACol, ARow))
    return QString();
  if (IsNumber(ACol, ARow))
    return DigitsText(DigitsAt(ACol, ARow));
  return FRows[static_cast<std::size_t>(ARow)].TextAt(ACol);
}

// A cell not yet stored reads as an empty text, so writing an empty text there returns early and
// allocates nothing.
bool TGridModel::Store(int ACol, int ARow, const QString& Value) {
  if (ACol < 0 || ARow < 0)
    return false;
  // A number stays one when its own text is written over it.
  if (Text(ACol, ARow) == Value)
    return false;
  const bool WasNumber = IsNumber(ACol, ARow);
  TRow& Row = Place(ACol, ARow);
  if (WasNumber) {
    Row.IsNumber[ACol] = 0;
    std::memset(Row.Numbers.data() + ACol * DigitsBytes, 0, DigitsBytes);
  }
  // The list of texts is made with the row's first non-empty text, so a row of numbers alone
  // carries none.
  if (!Value.isEmpty() && Row.Texts.isEmpty())
    Row.Texts.resize(Row.Length());
  if (!Row.Texts.isEmpty())
    Row.Texts[ACol] = Value;
  return true;
}

void TGridModel::Write(int ACol, int ARow, const QString& Value) {
  // The typed note goes even when Store finds the same text, since the program has now written the
  // cell itself.
  if (!FTyped.isEmpty())
    FTyped.remove(Key(ACol, ARow));
  if (Store(ACol, ARow, Value))
    Written(ACol, ARow);
}

void TGridModel::WriteNumber(int ACol, int ARow, const TDecimalDigits& Digits) {
  if (ACol < 0 || ARow < 0 || (IsNumber(ACol, ARow) && DigitsAt(ACol, ARow) == Digits))
    return;
  if (!FTyped.isEmpty())
    FTyped.remove(Key(ACol, ARow));
  const bool WasNumber = IsNumber(ACol, ARow);
  TRow& Row = Place(ACol, ARow);
  // Only what changes is written, so that a row's other blocks stay shared.
  if (!WasNumber) {
    // The flag makes Text read the digits. The old text is emptied too, as row comparison looks at
    // texts as well as numbers.
    Row.IsNumber[ACol] = 1;
    if (!Row.Texts.isEmpty())
      Row.Texts[ACol] = QString();
  }
  std::memcpy(Row.Numbers.data() + ACol * DigitsBytes, &Digits, sizeof Digits);
  Written(ACol, ARow);
}

void TGridModel::Written(int ACol, int ARow) {
  if (ACol >= FColCount || ARow >= FRowCount)
    return;
  // The flush leaves this cell out, so its signal has to be sent from here. During a load it is
  // only noted, and EndEditorLoad reports it.
  if (ACol == FEditorCol && ARow == FEditorRow) {
    if (FLoadingEditor) {
      FReloadPending = true;
    } else {
      const QModelIndex Cell = index(ARow, ACol);
      emit dataChanged(Cell, Cell, {Qt::DisplayRole, Qt::EditRole});
    }
    return;
  }
  FProgramWrote = true;
  Invalidate(ACol, ARow);
}

int TGridModel::StoredColumns(int ARow) const {
  return ARow >= 0 && ARow < static_cast<int>(FRows.size())
             ? FRows[static_cast<std::size_t>(ARow)].Length()
             : 0;
}

void TGridModel::SetColCount(int Count) {
  if (Count > FColCount) {
    // Qt wants the inclusive range announced before the count changes: going from 3 to 5 columns
    // inserts 3 to 4. The stored rows are left alone.
    beginInsertColumns(QModelIndex(), FColCount, Count - 1);
    FColCount = Count;
    endInsertColumns();
  } else if (Count < FColCount) {
    beginRemoveColumns(QModelIndex(), Count, FColCount - 1);
    FColCount = Count;
    endRemoveColumns();
  }
}

void TGridModel::SetRowCount(int Count) {
  if (Count > FRowCount) {
    beginInsertRows(QModelIndex(), FRowCount, Count - 1);
    FRowCount = Count;
    endInsertRows();
  } else if (Count < FRowCount) {
    beginRemoveRows(QModelIndex(), Count, FRowCount - 1);
    FRowCount = Count;
    endRemoveRows();
  }
}

void TGridModel::Flush() {
  // The pending state is taken and reset before any signal, so a write made by a connected slot
  // starts a new rectangle instead of being wiped afterwards. After a direct call the queued event
  // still arrives, and returns early if nothing new was written.
  const bool ProgramWrote = FProgramWrote;
  FProgramWrote = false;
  TCellRect Rect = FDirtyAll ? TCellRect{0, 0, FColCount - 1, FRowCount - 1} : FDirty;
  FDirtyAll = false;
  FDirty = TCellRect();
  // A cell beyond the counts shows only once a count grows, and the view paints it then.
  Rect.Right = std::min(Rect.Right, FColCount - 1);
  Rect.Bottom = std::min(Rect.Bottom, FRowCount - 1);
  if (Rect.Empty())
    return;
  EmitAroundEditor(Rect);
  if (ProgramWrote)
    emit ProgramWritten();
}

void TGridModel::EmitAroundEditor(const TCellRect& Rect) {
  if (!Rect.Contains(FEditorCol, FEditorRow)) {
    Emit(Rect);
    return;
  }
  // Four bands surround the editor's cell. For columns and rows 0 to 4 with the editor at column
  // 2, row 3, they are rows 0 to 2, columns 0 to 1 of row 3, columns 3 to 4 of row 3, and row 4.
  // At an edge a band comes out empty and Emit skips it.
  Emit({Rect.Left, Rect.Top, Rect.Right, FEditorRow - 1});
  Emit({Rect.Left, FEditorRow, FEditorCol - 1, FEditorRow});
  Emit({FEditorCol + 1, FEditorRow, Rect.Right, FEditorRow});
  Emit({Rect.Left, FEditorRow + 1, Rect.Right, Rect.Bottom});
}

TCellMarks TGridModel::Marks(int ACol, int ARow) const {
  return FMarks.isEmpty() ? TCellMarks() : FMarks.value(Key(ACol, ARow));
}

void TGridModel::AddMark(int ACol, int ARow, TCellMark Mark) {
  if (ACol < 0 || ARow < 0)
    return;
  TCellMarks& Marks = FMarks[Key(ACol, ARow)];
  if (Marks.testFlag(Mark))
    return;
  Marks |= Mark;
  FProgramWrote = true;
  Invalidate(ACol, ARow);
}

void TGridModel::ClearMarks() {
  // Cells are invalidated before the clear, while their keys still exist; the low half of a key is
  // the column, the high half the row.
  for (auto It = FMarks.cbegin(); It != FMarks.cend(); ++It)
    Invalidate(static_cast<int>(It.key() & 0xffffffffu), static_cast<int>(It.key() >> 32));
  FMarks.clear();
}

TGridContents TGridModel::Contents() const {
  TGridContents Contents;
  Contents.FColCount = FColCount;
  Contents.FRowCount = FRowCount;
  Contents.FRows = FRows;
  Contents.FMarks.reserve(static_cast<std::size_t>(FMarks.size()));
  for (auto It = FMarks.cbegin(); It != FMarks.cend(); ++It)
    Contents.FMarks.emplace_back(It.key(), It.value());
  // Hash order is arbitrary, while two contents compare their marks position by position; sorting
  // makes equal sets of marks compare equal.
  std::sort(Contents.FMarks.begin(), Contents.FMarks.end(),
            [](const auto& A, const auto& B) { return A.first < B.first; });
  return Contents;
}

void TGridModel::SetContents(const TGridContents& Contents) {
  SetColCount(Contents.FColCount);
  SetRowCount(Contents.FRowCount);
  FRows = Contents.FRows;
  FTyped.clear();
  ClearMarks();
  for (const auto& [Key, Marks] : Contents.FMarks)
    FMarks.insert(Key, Marks);
  // Changing the counts announces only added or removed cells. Those that stayed have new contents
  // too, so everything inside the counts is sent again.
  InvalidateAll();
}

TTypedCells TGridModel::Typed() const {
  std::vector<quint64> Keys(FTyped.cbegin(), FTyped.cend());
  // With the row in the high half of the key, this orders cells by row, then column. Each text is
  // read now, not remembered from when it was typed.
  std::sort(Keys.begin(), Keys.end());
  TTypedCells Cells;
  for (const quint64 CellKey : Keys) {
    const int Col = static_cast<int>(CellKey & 0xffffffffu);
    const int Row = static_cast<int>(CellKey >> 32);
    Cells.push_back({Col, Row, Text(Col, Row)});
  }
  return Cells;
}

void TGridModel::Retype(const TTypedCells& Cells) {
  for (const TTypedCell& Cell : Cells) {
    // The note is restored even where the text already matches. FProgramWrote stays untouched, so
    // this alone does not raise ProgramWritten.
    FTyped.insert(Key(Cell.Col, Cell.Row));
    if (Store(Cell.Col, Cell.Row, Cell.Text))
      Invalidate(Cell.Col, Cell.Row);
  }
}

void TGridModel::SetEditorCell(int ACol, int ARow) {
  FEditorCol = ACol;
  FEditorRow = ARow;
}

void TGridModel::BeginEditorLoad() {
  FLoadingEditor = true;
  FReloadPending = false;
}

bool TGridModel::EndEditorLoad() {
  FLoadingEditor = false;
  // True when the program changed the cell during the load, so the caller must load again. The
  // flag stays set until the next BeginEditorLoad.
  return FReloadPending;
}

void TGridModel::Invalidate(int ACol, int ARow) {
  FDirty.Include(ACol, ARow);
  if (FFlushQueued)
    return;
  FFlushQueued = true;
  // Ahead of the window's repaint, which a label or a mark may have asked for
  // earlier in the same handler: the cells then join that one paint.
  QCoreApplication::postEvent(this, new QEvent(FlushEvent), Qt::HighEventPriority);
}

bool TGridModel::event(QEvent* Event) {
  if (Event->type() != FlushEvent)
    return QAbstractTableModel::event(Event);
  // Cleared before the flush, so that a change made by a slot during it can queue another event.
  FFlushQueued = false;
  Flush();
  return true;
}

void TGridModel::InvalidateAll() {
  FProgramWrote = true;
  FDirtyAll = true;
  // The cell given here does not matter: the call queues the event, and Flush takes the full
  // counts because FDirtyAll is set.
  Invalidate(0, 0);
}

void TGridModel::Emit(const TCellRect& Rect) {
  if (!Rect.Empty())
    emit dataChanged(index(Rect.Top, Rect.Left), index(Rect.Bottom, Rect.Right),
                     {Qt::DisplayRole, Qt::EditRole});
}

const QEvent::Type TGridModel::FlushEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

quint64 TGridModel::Key(int ACol, int ARow) {
  // Row 2, column 3 gives 2 * 2^32 + 3 = 8589934595. The casts to quint32 keep a negative column
  // from spreading its sign bits over the row's half.
  return (static_cast<quint64>(static_cast<quint32>(ARow)) << 32) | static_cast<quint32>(ACol);
}
