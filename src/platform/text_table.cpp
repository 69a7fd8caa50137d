/*
 * Holds a table's cells and cuts a table too wide for its room into narrower ones. SplitColumns
 * fills each piece from the left with as many columns as fit, and Piece copies them behind the
 * repeated header columns. Widths needs an entry for every column, in the unit of Width.
 */
#include "platform/text_table.h"

#include <numeric>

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
      Part.At(Row, Col) = Table.At(Row, Col < Headers ? Col : First + Col - Headers);
    }
  }
  const int Divider = Table.DividerAfter();
  if (Divider >= 0 && Divider < Headers) {
    Part.SetDividerAfter(Divider);
  } else if (Divider >= First && Divider <= Last) {
    // With 1 header column and First 4, a divider after column 5 lands after 1 + 5 - 4 = 2.
    Part.SetDividerAfter(Headers + Divider - First);
  }
  return Part;
}

}  // namespace

std::vector<TTablePiece> SplitColumns(const TTextTable& Table, const std::vector<double>& Widths,
                                      double Width) {
  const int Headers = Table.HeaderColumns();
  const auto HeaderEnd = Widths.begin() + Headers;
  const double HeaderWidth = std::accumulate(Widths.begin(), HeaderEnd, 0.0);
  std::vector<TTablePiece> Pieces;
  int First = Headers;
  while (First < Table.ColCount()) {
    // The first column is taken unchecked, so one wider than the room still gets a piece and the
    // loop advances. Headers of 20, columns of 30, 30, 30 and Width 80 give pieces of two columns
    // and one.
    double Used = HeaderWidth + Widths[static_cast<std::size_t>(First)];
    int Last = First;
    while (Last + 1 < Table.ColCount() &&
           Used + Widths[static_cast<std::size_t>(Last + 1)] <= Width) {
      ++Last;
      Used += Widths[static_cast<std::size_t>(Last)];
    }
    if (First == Headers && Last + 1 == Table.ColCount()) {
      Pieces.push_back({Table, Widths});
    } else {
      std::vector<double> PieceWidths(Widths.begin(), HeaderEnd);
      PieceWidths.insert(PieceWidths.end(), Widths.begin() + First, Widths.begin() + Last + 1);
      Pieces.push_back({Piece(Table, First, Last), std::move(PieceWidths)});
    }
    First = Last + 1;
  }
  // A table of header columns alone skips the loop and comes back whole.
  if (Pieces.empty()) {
    Pieces.push_back({Table, Widths});
  }
  return Pieces;
}
