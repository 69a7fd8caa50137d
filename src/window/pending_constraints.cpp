/*
 * Feeds the constraints waiting in the notes into the entry grids one at a time: offering writes
 * the front one and leaves it queued, so a repeated offer writes it again until taking removes it.
 */
#include "window/pending_constraints.h"

#include "method/rational_text.h"
#include "window/dialog.h"

void WriteAddedConstraint(TMainForm& Form, const TExactRow& Row) {
  for (int j = 0; j < static_cast<int>(Row.Coefficients.size()); ++j) {
    Form.stringDop->SetCell(j, 0, EntryText(Row.Coefficients[j], Form.NumberView()));
  }
  Form.b->SetCell(0, 0, EntryText(Row.Rhs, Form.NumberView()));
}

void OfferPendingConstraint(TMainForm& Form, const TProblemNotes& Notes) {
  if (!Notes.Pending.empty()) {
    WriteAddedConstraint(Form, Notes.Pending.front());
  }
}

void TakePendingConstraint(TProblemNotes& Notes) {
  if (!Notes.Pending.empty()) {
    Notes.Pending.erase(Notes.Pending.begin());
  }
}
