#pragma once

#include "method/exact_run.h"
#include "method/rational_text.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QSplitter;
class TStringGrid;

// The analysis of the optimum the main window stands at, in a window of its
// own (also when it has a parent), resizable: above, the dual problem and
// its solution with the checks, a line each; below, what a degenerate
// optimum means and the ranges of the costs and of the right-hand sides.
// Away from an optimum it says when it will show one. The texts are plain
// text views, which lay out only the lines in sight: the dual problem of 50
// rows runs to 50,000 characters.
class TAnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TAnalysisWindow(QWidget* Parent = nullptr);

  // The analysis of Optimum, a run at its optimum, numbers in View; with
  // none, the text that waits for one.
  void Follow(const TExactRun* Optimum, TNumberView View);

  QLabel* Waiting;
  // The texts above, the ranges below.
  QSplitter* Parts;
  QLabel* DualCaption;
  QPlainTextEdit* Dual;
  QLabel* ChecksCaption;
  QPlainTextEdit* Checks;
  QLabel* Degeneracy;
  QLabel* CostsCaption;
  TStringGrid* Costs;
  QLabel* RowsCaption;
  TStringGrid* Rows;
};
