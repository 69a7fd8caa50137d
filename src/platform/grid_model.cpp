#include "platform/grid_model.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstring>

namespace {

// Seven bits a byte, the high bit set on every byte but the last.
constexpr qsizetype MaxVarintBytes = 10;

char* WriteVarint(char* Byte, qsizetype Value) {
  auto Rest = static_cast<quint64>(Value);
  while (Rest >= 0x80) {
    *Byte++ = static_cast<char>(0x80 | (Rest & 0x7f));
    Rest >>= 7;
  }
  *Byte++ = static_cast<char>(Rest);
  return Byte;
}

qsizetype ReadVarint(const char*& Byte) {
  quint64 Value = 0;
  for (int Shift = 0;; Shift += 7) {
    const auto Part = static_cast<unsigned char>(*Byte++);
    Value |= static_cast<quint64>(Part & 0x7f) << Shift;
    if (Part < 0x80)
      return static_cast<qsizetype>(Value);
  }
}

}  // namespace

bool TGridContents::operator==(const TGridContents& Other) const {
  return FColCount == Other.FColCount && FRowCount == Other.FRowCount && FWide == Other.FWide &&
         FShape == Other.FShape && FTexts == Other.FTexts && FNumbers == Other.FNumbers &&
         FMarks == Other.FMarks;
}

std::size_t TGridContents::Size() const {
  return sizeof(*this) +
         static_cast<std::size_t>(FShape.capacity() + FTexts.capacity() + FNumbers.capacity()) +
         FMarks.capacity() * sizeof(FMarks[0]);
}

void TCellRect::Include(int ACol, int ARow) {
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
  return QVariant();
}

bool TGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!Index.isValid() || Role != Qt::EditRole)
    return false;
  const int Col = Index.column();
  const int Row = Index.row();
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

const TGridModel::TCell* TGridModel::Find(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0 || ARow >= static_cast<int>(FCells.size()))
    return nullptr;
  const std::vector<TCell>& Row = FCells[ARow];
  return ACol < static_cast<int>(Row.size()) ? &Row[ACol] : nullptr;
}

TGridModel::TCell& TGridModel::Place(int ACol, int ARow) {
  ++FRevision;
  if (ARow >= static_cast<int>(FCells.size()))
    FCells.resize(ARow + 1);
  std::vector<TCell>& Row = FCells[ARow];
  if (ACol >= static_cast<int>(Row.size()))
    Row.resize(ACol + 1);
  return Row[ACol];
}

QString TGridModel::Text(int ACol, int ARow) const {
  const TCell* Cell = Find(ACol, ARow);
  if (!Cell)
    return QString();
  return Cell->Number ? DigitsText(Cell->Digits) : Cell->Text;
}

bool TGridModel::Store(int ACol, int ARow, const QString& Value) {
  if (ACol < 0 || ARow < 0)
    return false;
  // A number stays one when its own text is written over it.
  if (Text(ACol, ARow) == Value)
    return false;
  TCell& Cell = Place(ACol, ARow);
  Cell.Text = Value;
  Cell.Number = false;
  return true;
}

void TGridModel::Write(int ACol, int ARow, const QString& Value) {
  if (Store(ACol, ARow, Value))
    Written(ACol, ARow);
}

void TGridModel::WriteNumber(int ACol, int ARow, const TDecimalDigits& Digits, double DecidedBy) {
  if (ACol < 0 || ARow < 0)
    return;
  const TCell* Old = Find(ACol, ARow);
  if (Old && Old->Number && Old->Digits == Digits) {
    FCells[ARow][ACol].DecidedBy = DecidedBy;
    return;
  }
  TCell& Cell = Place(ACol, ARow);
  Cell.Text.clear();
  Cell.Digits = Digits;
  Cell.Number = true;
  Cell.DecidedBy = DecidedBy;
  Written(ACol, ARow);
}

bool TGridModel::HoldsNumberOf(int ACol, int ARow, double Nearest) const {
  const TCell* Cell = Find(ACol, ARow);
  return Nearest != 0.0 && Cell && Cell->Number && Cell->DecidedBy == Nearest &&
         std::memcmp(Cell->Digits.Separator, DecimalDigits(false, 0, 0).Separator,
                     sizeof Cell->Digits.Separator) == 0;
}

void TGridModel::Written(int ACol, int ARow) {
  if (ACol >= FColCount || ARow >= FRowCount)
    return;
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
  return ARow < static_cast<int>(FCells.size()) ? static_cast<int>(FCells[ARow].size()) : 0;
}

void TGridModel::SetColCount(int Count) {
  if (Count != FColCount)
    ++FRevision;
  if (Count > FColCount) {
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
  if (Count != FRowCount)
    ++FRevision;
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
  const bool ProgramWrote = FProgramWrote;
  FProgramWrote = false;
  const std::vector<TCellRect> Rects = TakeDirty();
  if (Rects.empty())
    return;
  for (const TCellRect& Rect : Rects)
    EmitAroundEditor(Rect);
  if (ProgramWrote)
    emit ProgramWritten();
}

std::vector<TCellRect> TGridModel::TakeDirty() {
  std::vector<TCellRect> Rects;
  if (FDirtyAll) {
    Rects.push_back({0, 0, FColCount - 1, FRowCount - 1});
  } else {
    const int Rows = std::min(static_cast<int>(FDirtyRows.size()), FRowCount);
    for (int Row = 0; Row < Rows; ++Row) {
      TCellRect Span = FDirtyRows[static_cast<std::size_t>(Row)];
      Span.Right = std::min(Span.Right, FColCount - 1);
      if (Span.Empty())
        continue;
      TCellRect* Last = Rects.empty() ? nullptr : &Rects.back();
      if (Last && Last->Bottom == Row - 1 && Last->Left == Span.Left && Last->Right == Span.Right)
        Last->Bottom = Row;
      else
        Rects.push_back(Span);
    }
  }
  FDirtyAll = false;
  std::fill(FDirtyRows.begin(), FDirtyRows.end(), TCellRect());
  return Rects;
}

void TGridModel::EmitAroundEditor(const TCellRect& Rect) {
  if (!Rect.Contains(FEditorCol, FEditorRow)) {
    Emit(Rect);
    return;
  }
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
  ++FRevision;
  FProgramWrote = true;
  Invalidate(ACol, ARow);
}

void TGridModel::ClearMarks() {
  if (!FMarks.isEmpty())
    ++FRevision;
  for (auto It = FMarks.cbegin(); It != FMarks.cend(); ++It)
    Invalidate(static_cast<int>(It.key() & 0xffffffffu), static_cast<int>(It.key() >> 32));
  FMarks.clear();
}

TGridContents TGridModel::Contents() const {
  TGridContents Contents;
  Contents.FColCount = FColCount;
  Contents.FRowCount = FRowCount;
  qsizetype Length = 0;
  qsizetype Counts = 0;
  qsizetype Numbers = 0;
  for (const std::vector<TCell>& Row : FCells) {
    Counts += 1 + static_cast<qsizetype>(Row.size());
    for (const TCell& Cell : Row) {
      Length += Cell.Text.size();
      Numbers += Cell.Number;
    }
  }
  // Written through pointers into buffers of their final size: a tableau of
  // 5,000 cells is taken after every tick.
  Contents.FShape.resize(Counts * MaxVarintBytes);
  Contents.FNumbers.resize(Numbers * static_cast<qsizetype>(sizeof(TDecimalDigits)));
  char* Shape = Contents.FShape.data();
  char* Number = Contents.FNumbers.data();
  for (const std::vector<TCell>& Row : FCells) {
    Shape = WriteVarint(Shape, static_cast<qsizetype>(Row.size()));
    for (const TCell& Cell : Row) {
      Shape = WriteVarint(Shape, Cell.Text.size() * 2 + Cell.Number);
      if (Cell.Number) {
        std::memcpy(Number, &Cell.Digits, sizeof Cell.Digits);
        Number += sizeof Cell.Digits;
      }
    }
  }
  Contents.FShape.resize(Shape - Contents.FShape.constData());
  Contents.FTexts.resize(Length);
  auto WriteLatin1 = [this, Latin = Contents.FTexts.data()]() mutable {
    for (const std::vector<TCell>& Row : FCells) {
      for (const TCell& Cell : Row) {
        for (const QChar Char : Cell.Text) {
          if (Char.unicode() > 0xff)
            return false;
          *Latin++ = static_cast<char>(Char.unicode());
        }
      }
    }
    return true;
  };
  Contents.FWide = !WriteLatin1();
  if (Contents.FWide) {
    Contents.FTexts.resize(Length * 2);
    char* Wide = Contents.FTexts.data();
    for (const std::vector<TCell>& Row : FCells) {
      for (const TCell& Cell : Row) {
        const auto Bytes = static_cast<std::size_t>(Cell.Text.size()) * 2;
        std::memcpy(Wide, Cell.Text.utf16(), Bytes);
        Wide += Bytes;
      }
    }
  }
  Contents.FMarks.reserve(static_cast<std::size_t>(FMarks.size()));
  for (auto It = FMarks.cbegin(); It != FMarks.cend(); ++It)
    Contents.FMarks.emplace_back(It.key(), It.value());
  std::sort(Contents.FMarks.begin(), Contents.FMarks.end(),
            [](const auto& A, const auto& B) { return A.first < B.first; });
  return Contents;
}

void TGridModel::SetContents(const TGridContents& Contents) {
  SetColCount(Contents.FColCount);
  SetRowCount(Contents.FRowCount);
  const QString All = Contents.FWide
                          ? QString(reinterpret_cast<const QChar*>(Contents.FTexts.constData()),
                                    Contents.FTexts.size() / 2)
                          : QString::fromLatin1(Contents.FTexts);
  std::vector<std::vector<TCell>> Cells;
  const char* Byte = Contents.FShape.constData();
  const char* const End = Byte + Contents.FShape.size();
  const char* Number = Contents.FNumbers.constData();
  qsizetype Offset = 0;
  while (Byte < End) {
    std::vector<TCell>& Row = Cells.emplace_back(static_cast<std::size_t>(ReadVarint(Byte)));
    for (TCell& Cell : Row) {
      const qsizetype Entry = ReadVarint(Byte);
      const qsizetype Length = Entry / 2;
      if (Length > 0)
        Cell.Text = All.mid(Offset, Length);
      Offset += Length;
      Cell.Number = Entry % 2 != 0;
      if (Cell.Number) {
        std::memcpy(&Cell.Digits, Number, sizeof Cell.Digits);
        Number += sizeof Cell.Digits;
      }
    }
  }
  FCells = std::move(Cells);
  ClearMarks();
  for (const auto& [Key, Marks] : Contents.FMarks)
    FMarks.insert(Key, Marks);
  ++FRevision;
  InvalidateAll();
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
  return FReloadPending;
}

void TGridModel::Invalidate(int ACol, int ARow) {
  if (ARow >= static_cast<int>(FDirtyRows.size()))
    FDirtyRows.resize(static_cast<std::size_t>(ARow) + 1);
  FDirtyRows[static_cast<std::size_t>(ARow)].Include(ACol, ARow);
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
  FFlushQueued = false;
  Flush();
  return true;
}

void TGridModel::InvalidateAll() {
  FProgramWrote = true;
  FDirtyAll = true;
  Invalidate(0, 0);
}

void TGridModel::Emit(const TCellRect& Rect) {
  if (!Rect.Empty())
    emit dataChanged(index(Rect.Top, Rect.Left), index(Rect.Bottom, Rect.Right),
                     {Qt::DisplayRole, Qt::EditRole});
}

const QEvent::Type TGridModel::FlushEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

quint64 TGridModel::Key(int ACol, int ARow) {
  return (static_cast<quint64>(static_cast<quint32>(ARow)) << 32) | static_cast<quint32>(ACol);
}
