#include "window/pending_constraints.h"

#include "method/rational_text.h"
#include "window/dialog.h"

void OfferPendingConstraint(TMainForm& Form, const TProblemNotes& Notes) {
  if (Notes.Pending.empty()) {
    return;
  }
  const TExactRow& Next = Notes.Pending.front();
  for (int j = 0; j < static_cast<int>(Next.Coefficients.size()); ++j) {
    Form.stringDop->SetCell(j, 0, EntryText(Next.Coefficients[j]));
  }
  Form.b->SetCell(0, 0, EntryText(Next.Rhs));
}

void TakePendingConstraint(TProblemNotes& Notes) {
  if (!Notes.Pending.empty()) {
    Notes.Pending.erase(Notes.Pending.begin());
  }
}
