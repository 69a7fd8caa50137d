#pragma once

class QLabel;
class QLayout;
class QWidget;
class TStringGrid;

// The parts of a page of texts and tables, as the journal and the analysis
// windows lay them out one under another.

// A label of plain text that wraps and can be selected, bold or not.
QLabel* AddTextLabel(QWidget* Parent, QLayout* Layout, bool Bold);

// A grid without scroll bars at the left, for ShowTable to fill.
TStringGrid* AddTableGrid(QWidget* Parent, QLayout* Layout);
