#pragma once

#include "platform/cell_marks.h"
#include "platform/number_text.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

// A rectangle of cells, empty while Left > Right.
struct TCellRect {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;

  bool Empty() const { return Left > Right || Top > Bottom; }
  bool Contains(int ACol, int ARow) const {
    return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
  }
  void Include(int ACol, int ARow);
};

// Everything a grid holds, to be put back later exactly as it was: the counts,
// every stored text or number (also those outside the counts) and every mark.
// It shares the grid's rows, which are implicitly shared blocks: taking it
// costs a few references, and a row is copied only when the grid writes it
// again. A history of 50 x 100 tableaux then keeps each changed row once.
class TGridContents {
 public:
  bool operator==(const TGridContents& Other) const;
  bool operator!=(const TGridContents& Other) const { return !(*this == Other); }
  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }

 private:
  friend class TGridModel;
  // One row of the store, one entry a stored column.
  struct TRow {
    // The digits of each column's number, zeros where the column holds a text.
    QByteArray Numbers;
    // 1 where the column holds a number, else 0.
    QByteArray IsNumber;
    // Each column's text; empty while no column of the row holds one.
    QList<QString> Texts;

    int Length() const { return static_cast<int>(IsNumber.size()); }
    QString TextAt(int ACol) const { return Texts.isEmpty() ? QString() : Texts.at(ACol); }
    bool operator==(const TRow& Other) const;
  };
  int FColCount = 1;
  int FRowCount = 1;
  std::vector<TRow> FRows;
  std::vector<std::pair<quint64, TCellMarks>> FMarks;  // by cell key, ascending
};

// A cell the user typed into since the program last wrote it, with its text.
struct TTypedCell {
  int Col = 0;
  int Row = 0;
  QString Text;
  bool operator==(const TTypedCell& Other) const {
    return Col == Other.Col && Row == Other.Row && Text == Other.Text;
  }
};
using TTypedCells = std::vector<TTypedCell>;

using TCellPredicate = std::function<bool(int ACol, int ARow)>;
using TCellTextFunction = std::function<QString(int ACol, int ARow)>;

// The cells of a grid: their texts, marks and locks, the counts, and the
// batching of view updates. The store grows as cells are written and ignores
// the counts, so texts outside them survive a shrink and show again when a
// count grows. A cell holds a text or the digits of a number, which become
// its text only when it is drawn or read: a tableau of 5,000 numbers is
// written on every tick and a few hundred of them show.
//
// Two kinds of write: the program's (Write), which reloads an editor open on
// the cell, and the user's (setData from the editor), which does not, since
// the editor already shows what it stores.
class TGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TGridModel(QObject* Parent, int ColCount, int RowCount);

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

  QString Text(int ACol, int ARow) const;
  // Puts the text into the store without telling the view; false when the
  // cell already held it.
  bool Store(int ACol, int ARow, const QString& Value);
  // A program write. The cell under the open editor is reloaded at once;
  // every other visible cell joins the rectangle sent on the next flush.
  void Write(int ACol, int ARow, const QString& Value);
  // The same with the digits of a number, the cell's text being DigitsText of them.
  void WriteNumber(int ACol, int ARow, const TDecimalDigits& Digits);
  int StoredColumns(int ARow) const;

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  void SetColCount(int Count);
  void SetRowCount(int Count);

  // Sends the rectangle around every cell changed since the last flush,
  // clipped to the counts, as one update. A range update reloads every editor
  // inside it, so the editor's cell is cut out of the range.
  void Flush();

  void SetEditable(bool Editable) { FEditable = Editable; }

  TGridContents Contents() const;
  // Puts every text, count and mark back and shows them with the next flush,
  // none of them typed. The editor's cell is not reloaded: close an open
  // editor first.
  void SetContents(const TGridContents& Contents);

  // The cells the user typed into (setData) since the program last wrote
  // them (Write, WriteNumber), by row and column; Retype writes such cells
  // again as the user typed them.
  TTypedCells Typed() const;
  void ForgetTyped() { FTyped.clear(); }
  void Retype(const TTypedCells& Cells);

  TCellMarks Marks(int ACol, int ARow) const;
  void AddMark(int ACol, int ARow, TCellMark Mark);
  void ClearMarks();

  // Cells the program owns, drawn in a shade of their own; none without a predicate.
  void SetLockedCells(TCellPredicate Locked) { FLocked = std::move(Locked); }
  bool Locked(int ACol, int ARow) const { return FLocked && FLocked(ACol, ARow); }

  // The tooltip of each cell; without a function it is the cell's whole text.
  void SetToolTips(TCellTextFunction ToolTip) { FToolTip = std::move(ToolTip); }

  void SetEditorCell(int ACol, int ARow);
  int EditorCol() const { return FEditorCol; }
  int EditorRow() const { return FEditorRow; }

  // While the editor loads its text, a write into its cell must not reload it
  // from inside the load; it is noted and the load runs again.
  void BeginEditorLoad();
  bool EndEditorLoad();

 signals:
  // A flush sent cells that the program wrote or marked.
  void ProgramWritten();

 protected:
  // The queued flush.
  bool event(QEvent* Event) override;

 private:
  using TRow = TGridContents::TRow;
  static constexpr qsizetype DigitsBytes = sizeof(TDecimalDigits);

  // Inline: a tick asks them for each of 5,000 cells.
  bool Stored(int ACol, int ARow) const {
    return ACol >= 0 && ARow >= 0 && ARow < static_cast<int>(FRows.size()) &&
           ACol < FRows[static_cast<std::size_t>(ARow)].Length();
  }
  bool IsNumber(int ACol, int ARow) const {
    return Stored(ACol, ARow) && FRows[static_cast<std::size_t>(ARow)].IsNumber.at(ACol) != 0;
  }
  TDecimalDigits DigitsAt(int ACol, int ARow) const {
    TDecimalDigits Digits;
    std::memcpy(&Digits,
                FRows[static_cast<std::size_t>(ARow)].Numbers.constData() + ACol * DigitsBytes,
                DigitsBytes);
    return Digits;
  }
  // The row of the cell, grown to hold it.
  TRow& Place(int ACol, int ARow);
  // After a program write that changed the cell.
  void Written(int ACol, int ARow);
  void Invalidate(int ACol, int ARow);
  void InvalidateAll();
  // Every cell of the rectangle but the editor's.
  void EmitAroundEditor(const TCellRect& Rect);
  void Emit(const TCellRect& Rect);
  static quint64 Key(int ACol, int ARow);

  std::vector<TRow> FRows;
  QHash<quint64, TCellMarks> FMarks;
  QSet<quint64> FTyped;
  int FColCount;
  int FRowCount;
  bool FEditable = false;
  TCellPredicate FLocked;
  TCellTextFunction FToolTip;
  // Around the cells written or marked since the last flush.
  TCellRect FDirty;
  bool FDirtyAll = false;
  bool FFlushQueued = false;
  static const QEvent::Type FlushEvent;
  bool FProgramWrote = false;
  int FEditorCol = -1;
  int FEditorRow = -1;
  bool FLoadingEditor = false;
  bool FReloadPending = false;
};
