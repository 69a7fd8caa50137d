/*
 * Holds a table as one row-major block of cells and cuts a wide one into column ranges, each
 * copied together with the header columns so that a piece can be read alone.
 */
#include "platform/text_table.h"

TTextTable::TTextTable(int RowCount, int ColCount, int HeaderRows, int HeaderColumns)
    : FRowCount(RowCount),
      FColCount(ColCount),
      FHeaderRows(HeaderRows),
      FHeaderColumns(HeaderColumns),
      FCells(static_cast<std::size_t>(RowCount) * static_cast<std::size_t>(ColCount)) {}

namespace {

// The header columns and the columns First..Last of the table.
TTextTable Piece(const TTextTable& Table, int First, int Last) {
  const int Headers = Table.HeaderColumns();
  TTextTable Part(Table.RowCount(), Headers + Last - First + 1, Table.HeaderRows(), Headers);
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    for (int Col = 0; Col < Part.ColCount(); ++Col) {
      // With 2 header columns and First = 5, column 3 of the piece is column 5 + 3 - 2 = 6 of the
      // table.
      Part.At(Row, Col) = Table.At(Row, Col < Headers ? Col : First + Col - Headers);
    }
  }
  // A divider that falls outside the copied columns is left out of the piece.
  const int Divider = Table.DividerAfter();
  if (Divider >= 0 && Divider < Headers) {
    Part.SetDividerAfter(Divider);
  } else if (Divider >= First && Divider <= Last) {
    Part.SetDividerAfter(Headers + Divider - First);
  }
  return Part;
}

}  // namespace

std::vector<TTextTable> SplitColumns(const TTextTable& Table, const std::vector<double>& Widths,
                                     double Width) {
  const int Headers = Table.HeaderColumns();
  double HeaderWidth = 0;
  for (int Col = 0; Col < Headers; ++Col) {
    HeaderWidth += Widths[static_cast<std::size_t>(Col)];
  }
  std::vector<TTextTable> Pieces;
  int First = Headers;
  while (First < Table.ColCount()) {
    // Column First is taken whether it fits or not, so each round moves on and the loop ends.
    double Used = HeaderWidth + Widths[static_cast<std::size_t>(First)];
    int Last = First;
    while (Last + 1 < Table.ColCount() &&
           Used + Widths[static_cast<std::size_t>(Last + 1)] <= Width) {
      ++Last;
      Used += Widths[static_cast<std::size_t>(Last)];
    }
    Pieces.push_back(First == Headers && Last + 1 == Table.ColCount() ? Table
                                                                      : Piece(Table, First, Last));
    First = Last + 1;
  }
  // Happens when no columns follow the headers: the table itself is then the only piece.
  if (Pieces.empty()) {
    Pieces.push_back(Table);
  }
  return Pieces;
}
