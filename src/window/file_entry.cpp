#include "window/file_entry.h"

#include "method/rational_text.h"
#include "window/dialog.h"

#include <QPushButton>
#include <QRadioButton>

void EnterProblemFile(TMainForm& Form, const TProblemFile& File) {
  const TExactProblem& Entered = File.Problem;
  ResetProblem();
  for (const TExactRow& Row : Entered.Rows) {
    const int m = Problem.ConCount;
    for (int j = 0; j < Entered.VarCount(); ++j) {
      Form.TableGB->SetCell(j, m, EntryText(Row.Coefficients[j]));
    }
    Form.TableB->SetCell(0, m, EntryText(Row.Rhs));
    (Row.GreaterEqual ? Form.Big : Form.Small)->setChecked(true);
    Form.AddClick(Form.Add);
  }
  for (int j = 0; j < Entered.VarCount(); ++j) {
    Form.TableCP->SetCell(j, 0, EntryText(Entered.Costs[j]));
  }
  Notes.Integer = File.Integer;
  Notes.Pending = Entered.Added;
}
