#pragma once

#include <QColor>
#include <QFlags>

// What a mark on a tableau cell says. A cell may carry several: the pivot
// element lies in the pivot row and in the entering column, and the row the
// next step takes may be the one the last step took.
enum class TCellMark : unsigned char {
  PivotRow = 1,        // the row that left the basis in the step just made
  EnteringColumn = 2,  // the column of the variable that entered
  PivotCell = 4,       // the pivot element
  NextPivotRow = 8,    // the row the next step will take
  Chosen = 16,         // a student's choice of the row or the column («Решаю сам»)
  Right = 32,          // a value the student typed, checked right
  Wrong = 64,          // a value the student typed, checked wrong
};
Q_DECLARE_FLAGS(TCellMarks, TCellMark)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCellMarks)

// The colours the grids draw. The fills differ in lightness as well as in
// hue, so that they stay apart on a grey-scale print: pivot row 76 %, entering
// column 66 %, pivot cell 56 % (with a dark frame and bold text), a locked cell
// 92 %, a value checked right 86 % and one checked wrong 62 %; the next pivot
// row is a dark red dashed frame over whatever fill the cell has, a student's
// choice a dark blue dotted one. None is near the pale yellow of the panel
// around the grids, and black text reads on every one.
namespace CellColours {
const QColor PivotRow(0xA6, 0xC8, 0xF2);
const QColor EnteringColumn(0x8C, 0xC4, 0x7A);
const QColor PivotCell(0xE6, 0x7A, 0x14);
const QColor PivotCellFrame(0x20, 0x20, 0x20);
const QColor NextPivotRow(0xB4, 0x00, 0x00);
const QColor Locked(0xEA, 0xEA, 0xEA);
const QColor Right(0xC2, 0xEE, 0xC0);
const QColor Wrong(0xF0, 0x7C, 0x7C);
const QColor Chosen(0x10, 0x30, 0xA0);
const QColor Divider(0x30, 0x30, 0x30);
}  // namespace CellColours

// The fill that tells a cell's part in the step, strongest first (a checked
// value before the step's marks); the lock shade only where no mark lies; an
// invalid colour for none. The next pivot row and a choice are frames, not fills.
inline QColor MarkFill(TCellMarks Marks, bool Locked = false) {
  if (Marks.testFlag(TCellMark::Wrong))
    return CellColours::Wrong;
  if (Marks.testFlag(TCellMark::Right))
    return CellColours::Right;
  if (Marks.testFlag(TCellMark::PivotCell))
    return CellColours::PivotCell;
  if (Marks.testFlag(TCellMark::EnteringColumn))
    return CellColours::EnteringColumn;
  if (Marks.testFlag(TCellMark::PivotRow))
    return CellColours::PivotRow;
  return Locked ? CellColours::Locked : QColor();
}
