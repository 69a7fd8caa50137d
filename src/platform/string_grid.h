#pragma once

#include <QString>
#include <QTableView>

#include <functional>

class QLineEdit;
class TGridModel;
class TGridDelegate;

enum class TScrollStyle { None, Horizontal, Vertical, Both };

// A grid of text cells. The texts live in a sparse store addressed
// (column, row) from 0 that is independent of the row and column counts: a
// cell written outside the counts keeps its text and shows again once a count
// grows to include it. Program writes are batched into one view update.
//
// Editor events: OnGetEditText when an editor opens (before it shows text) and
// whenever the program writes the cell under an open editor (the editor then
// reloads, whole text selected); OnSetEditText after every change the user
// makes (the cell takes the editor text first) and once more when the editor
// closes. Program writes raise neither, apart from that reload.
class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  using GetEditTextEvent = std::function<void(int ACol, int ARow, QString& Value)>;
  using SetEditTextEvent = std::function<void(int ACol, int ARow, const QString& Value)>;

  TStringGrid(QWidget* Parent, int ColCount, int RowCount);
  ~TStringGrid() override;

  QString Cell(int ACol, int ARow) const;
  void SetCell(int ACol, int ARow, const QString& Text);
  int RowCount() const;
  void SetRowCount(int Count);
  int ColCount() const;
  void SetColCount(int Count);
  // Empties rows 0 .. RowCount() - 1 of the column.
  void ClearColumn(int ACol);
  // Empties every stored cell of the row, whatever the column count.
  void ClearRow(int ARow);

  void SetEditable(bool Editable);
  bool Editable() const;
  void SetScrollBars(TScrollStyle Style);

  // The editor that is open on a cell, or null.
  QLineEdit* OpenEditor() const;

  // Sends the batched view update at once instead of on the next event loop pass.
  void FlushUpdates();

  GetEditTextEvent OnGetEditText;
  SetEditTextEvent OnSetEditText;

 private:
  friend class TGridDelegate;
  TGridModel* FModel;
  TGridDelegate* FDelegate;
  bool FEditable = false;
};
