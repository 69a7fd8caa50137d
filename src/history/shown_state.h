#pragma once

#include "history/packed_problem.h"
#include "method/problem_notes.h"
#include "method/rational_text.h"
#include "platform/grid_model.h"

#include <QString>
#include <QStringList>

#include <vector>

// One state of the history: what the window showed and the state of the
// program behind it. The window captures and shows its own part in an order
// of its own; the history only keeps and compares it.
struct TShownState {
  // The window: its grids (empty in a state that was only seen, not kept),
  // their revisions when captured or shown, the texts of its labels, its
  // switches (enabled, shown, checked) and its numbers.
  std::vector<TGridContents> Grids;
  std::vector<quint64> Revisions;
  QStringList Texts;
  std::vector<bool> Switches;
  std::vector<int> Numbers;
  // The view the grids' numbers were written in: shown again in another
  // view, they are written anew.
  TNumberView View = TNumberView::Decimals;
  QString Separator;
  TPackedProblem Problem;
  TProblemNotes Notes;
  // The exact run was the one of log Log after its first Position events;
  // none while a problem was being entered.
  bool RunLoaded = false;
  int Log = 0;
  int Position = 0;
};

// The same window and program state, grids by their revisions; the status line aside.
bool SameSeen(const TShownState& A, const TShownState& B);
