#pragma once

#include "platform/text_table.h"

#include <QString>

// The two forms a table leaves the program in.

// Tab-separated text, a line a row, as spreadsheets paste it; a tab or a line
// break inside a text becomes a space.
QString TableText(const TTextTable& Table);

// An HTML table: header cells as th, each mark as the fill of the window's
// grids (the pivot element bold and framed), the divider as a stronger line.
// Well-formed XML, so that a browser, a word processor and QTextDocument read it alike.
QString TableHtml(const TTextTable& Table);
