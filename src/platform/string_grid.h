#pragma once

#include "platform/cell_marks.h"
#include "platform/grid_model.h"

#include <QString>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class TGridDelegate;

enum class TScrollStyle { None, Horizontal, Vertical, Both };

// A grid of text cells. The texts live in a sparse store addressed
// (column, row) from 0 that is independent of the row and column counts: a
// cell written outside the counts keeps its text and shows again once a count
// grows to include it. Program writes are batched into one view update, and
// drop the selection (the current cell stays), so that no highlighted cell is
// taken for a mark.
//
// Editor events: OnGetEditText when an editor opens (before it shows text) and
// whenever the program writes the cell under an open editor (the editor then
// reloads, whole text selected); OnSetEditText after every change the user
// makes (the cell takes the editor text first) and once more when the editor
// closes. Program writes raise neither, apart from that reload. Escape puts
// back the text the cell had when the editor last loaded, as a change of the
// user's, and closes the editor.
//
// A click on the cell that is already current and selected opens its editor
// at once, so that every key typed after the click reaches the cell.
class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  using GetEditTextEvent = std::function<void(int ACol, int ARow, QString& Value)>;
  using SetEditTextEvent = std::function<void(int ACol, int ARow, const QString& Value)>;

  TStringGrid(QWidget* Parent, int ColCount, int RowCount);
  ~TStringGrid() override;

  QString Cell(int ACol, int ARow) const;
  void SetCell(int ACol, int ARow, const QString& Text);
  // The cell shows DigitsText of the digits; they are written out only when
  // the cell is drawn or read.
  void SetNumber(int ACol, int ARow, const TDecimalDigits& Digits) {
    FModel->WriteNumber(ACol, ARow, Digits);
  }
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
  // Every column's width and every row's height, in pixels.
  void SetCellSize(int Width, int Height);

  // Marks on cells, drawn with the colours of cell_marks.h; the window
  // decides which cells carry them. Marks stay until cleared.
  void SetMark(int ACol, int ARow, TCellMark Mark);
  TCellMarks Marks(int ACol, int ARow) const;
  void ClearMarks();

  // Every text, count and mark, to be put back later as it was. Putting them
  // back closes an open editor first without storing it or raising an event:
  // every change the user made is in its cell already.
  TGridContents Contents() const;
  void SetContents(const TGridContents& Contents);

  // The cells the user typed into since the program last wrote them, and
  // the same cells typed again (see TGridModel).
  TTypedCells TypedCells() const;
  void ForgetTyped();
  void Retype(const TTypedCells& Cells);

  // Cells that belong to the program, drawn in the locked shade. The grid asks
  // at every paint; call RefreshCells() when the answers change.
  void SetLockedCells(TCellPredicate Locked);
  bool Locked(int ACol, int ARow) const;
  void RefreshCells();

  // A stronger grid line right of the column, setting blocks of columns apart; -1 for none.
  void SetDividerAfter(int ACol);
  int DividerAfter() const { return FDividerAfter; }

  // The tooltip of each cell (empty for none); without a function the tooltip
  // is the cell's whole text.
  void SetToolTips(TCellTextFunction ToolTip);

  // Scrolls back to the top-left corner and makes (0, 0) the current cell, with nothing selected.
  void ScrollHome();
  // Scrolls the least that brings the cell wholly into view (the partners
  // follow); with ACol < 0 only its row, the columns staying as they are.
  void ShowCell(int ACol, int ARow);

  // The grids scroll as one in that direction: the same offset, and a range
  // that reaches the end of the longest, so that rows (or columns) of the same
  // number stay side by side. The grids need the same cell sizes.
  static void ScrollTogether(Qt::Orientation Orientation, const std::vector<TStringGrid*>& Grids);

  // The editor that is open on a cell, or null.
  QLineEdit* OpenEditor() const;

  // Sends the batched view update at once instead of on the next event loop pass.
  void FlushUpdates();

  GetEditTextEvent OnGetEditText;
  SetEditTextEvent OnSetEditText;

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void updateGeometries() override;

 private:
  using TScrollGroup = std::vector<TStringGrid*>;

  QScrollBar* ScrollBar(int Direction) const;

  TGridModel* FModel;
  TGridDelegate* FDelegate;
  bool FEditable = false;
  int FDividerAfter = -1;
  bool FPressedOnSelected = false;
  // Per direction, 0 horizontal and 1 vertical: the grids that scroll with
  // this one, and the range this grid's own content needs.
  std::shared_ptr<TScrollGroup> FScrollGroups[2];
  int FOwnMaximum[2] = {0, 0};
  bool FUpdatingGeometry = false;
};
