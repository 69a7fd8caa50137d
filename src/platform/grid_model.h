#pragma once

#include "platform/cell_marks.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <functional>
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

using TCellPredicate = std::function<bool(int ACol, int ARow)>;
using TCellTextFunction = std::function<QString(int ACol, int ARow)>;

// The cells of a grid: their texts, marks and locks, the counts, and the
// batching of view updates. The store grows as cells are written and ignores
// the counts, so texts outside them survive a shrink and show again when a
// count grows.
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

  const QString& Text(int ACol, int ARow) const;
  // Puts the text into the store without telling the view; false when the
  // cell already held it.
  bool Store(int ACol, int ARow, const QString& Value);
  // A program write. The cell under the open editor is reloaded at once;
  // every other visible cell joins the rectangle sent on the next flush.
  void Write(int ACol, int ARow, const QString& Value);
  int StoredColumns(int ARow) const;

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  void SetColCount(int Count);
  void SetRowCount(int Count);

  // Sends the dirty rectangle, clipped to the counts. A range update reloads
  // every editor inside it, so the editor's cell is cut out of the range.
  void Flush();

  void SetEditable(bool Editable) { FEditable = Editable; }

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

 private:
  void Invalidate(int ACol, int ARow);
  void Emit(const TCellRect& Rect);
  static quint64 Key(int ACol, int ARow);

  std::vector<std::vector<QString>> FCells;  // [row][column]
  QHash<quint64, TCellMarks> FMarks;
  int FColCount;
  int FRowCount;
  bool FEditable = false;
  TCellPredicate FLocked;
  TCellTextFunction FToolTip;
  TCellRect FDirty;
  bool FFlushQueued = false;
  bool FProgramWrote = false;
  int FEditorCol = -1;
  int FEditorRow = -1;
  bool FLoadingEditor = false;
  bool FReloadPending = false;
};
