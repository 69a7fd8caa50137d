#pragma once

#include "platform/string_grid.h"
#include "platform/text_table.h"

#include <vector>

// Copying tables out: tab-separated text for a spreadsheet and an HTML table
// for a word processor, the texts as the cells show them.

// The selected rectangle of the grid with its texts and marks, or the current
// cell when nothing is selected.
TTextTable SelectedCells(const TStringGrid& Grid);

// Puts the table on the clipboard in both forms.
void CopyTable(const TTextTable& Table);
// The tables one after another in both forms; in the text one empty line
// parts them, as a spreadsheet pastes two blocks.
void CopyTables(const std::vector<TTextTable>& Tables);

// Ctrl+C (the platform's copy key) on the grid copies its selected rectangle;
// an open cell editor keeps the key for its own text.
void CopySelectionOnKey(TStringGrid* Grid);
