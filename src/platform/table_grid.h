#pragma once

#include "platform/string_grid.h"
#include "platform/text_table.h"

// Shows the table in the grid: its texts and marks, the header cells in the
// locked shade, the divider, and every column as wide as its widest text, so
// that no value is cut. The grid takes the size of the whole table and
// leaves scrolling to what holds it.
void ShowTable(TStringGrid& Grid, const TTextTable& Table);
