#pragma once

#include "platform/cell_marks.h"

#include <QString>

#include <vector>

// A table of cell texts as the program shows it outside its grids: the
// journal, the report and the clipboard show the same one. The first
// HeaderRows rows name the columns and the first HeaderColumns columns name
// the rows; marks tell a cell's part in a step, as on the window's grids.
struct TTableCell {
  QString Text;
  TCellMarks Marks;
};

class TTextTable {
 public:
  TTextTable() = default;
  TTextTable(int RowCount, int ColCount, int HeaderRows = 0, int HeaderColumns = 0);

  int RowCount() const { return FRowCount; }
  int ColCount() const { return FColCount; }
  bool Empty() const { return FRowCount == 0 || FColCount == 0; }
  int HeaderRows() const { return FHeaderRows; }
  int HeaderColumns() const { return FHeaderColumns; }
  bool Header(int Row, int Col) const { return Row < FHeaderRows || Col < FHeaderColumns; }

  TTableCell& At(int Row, int Col) { return FCells[Index(Row, Col)]; }
  const TTableCell& At(int Row, int Col) const { return FCells[Index(Row, Col)]; }

  // A stronger line right of the column, setting blocks of columns apart; -1 for none.
  int DividerAfter() const { return FDividerAfter; }
  void SetDividerAfter(int Col) { FDividerAfter = Col; }

 private:
  std::size_t Index(int Row, int Col) const {
    return static_cast<std::size_t>(Row) * static_cast<std::size_t>(FColCount) +
           static_cast<std::size_t>(Col);
  }

  int FRowCount = 0;
  int FColCount = 0;
  int FHeaderRows = 0;
  int FHeaderColumns = 0;
  int FDividerAfter = -1;
  std::vector<TTableCell> FCells;
};

// A piece of a table across the page, with the widths its columns need.
struct TTablePiece {
  TTextTable Table;
  std::vector<double> Widths;
};

// The table in pieces no wider than Width where possible: each piece has the
// header columns and then as many of the following columns as fit, at least
// one. Widths[c] is the width column c needs. A table that fits comes back whole.
std::vector<TTablePiece> SplitColumns(const TTextTable& Table, const std::vector<double>& Widths,
                                      double Width);
