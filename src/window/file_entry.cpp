#include "window/file_entry.h"

#include "method/rational_text.h"
#include "window/dialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

void EnterProblemFile(TMainForm& Form, const TProblemFile& File) {
  const TExactProblem& Entered = File.Problem;
  // What follows the window (its switches, the journal, the picture) follows
  // the whole problem once, not each row as it is added: a journal open on a
  // long run would be drawn again fifty times.
  QSignalBlocker Quiet(&Form);
  ResetProblem();
  for (const TExactRow& Row : Entered.Rows) {
    const int m = Problem.ConCount;
    for (int j = 0; j < Entered.VarCount(); ++j) {
      Form.TableGB->SetCell(j, m, EntryText(Row.Coefficients[j], Form.NumberView()));
    }
    Form.TableB->SetCell(0, m, EntryText(Row.Rhs, Form.NumberView()));
    (Row.GreaterEqual ? Form.Big : Form.Small)->setChecked(true);
    Form.AddClick(Form.Add);
  }
  for (int j = 0; j < Entered.VarCount(); ++j) {
    Form.TableCP->SetCell(j, 0, EntryText(Entered.Costs[j], Form.NumberView()));
  }
  // A file without integer marks leaves the notes as a typed problem has them.
  TProblemNotes& Notes = Form.Session().Notes;
  if (std::find(File.Integer.begin(), File.Integer.end(), true) != File.Integer.end()) {
    Notes.Integer = File.Integer;
  }
  Notes.Pending = Entered.Added;
  Quiet.unblock();
  emit Form.RunChanged();
}
