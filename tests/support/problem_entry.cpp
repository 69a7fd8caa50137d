/*
 * Drives the window's own tables and buttons to enter a problem, and generates the largest one
 * from a seeded generator. Only Rows and Costs are entered.
 */
#include "support/problem_entry.h"

#include "method/rational_text.h"
#include "window/dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <random>

void EnterProblem(TMainForm& Form, const TExactProblem& Entered) {
  for (const TExactRow& Row : Entered.Rows) {
    // The entry cells lie at the current row count, so it is read again after the previous click
    // on Add.
    const int r = Problem.ConCount;
    for (int j = 0; j < Entered.VarCount(); ++j) {
      Form.TableGB->SetCell(j, r, EntryText(Row.Coefficients[j], Form.NumberView()));
    }
    Form.TableB->SetCell(0, r, EntryText(Row.Rhs, Form.NumberView()));
    (Row.GreaterEqual ? Form.Big : Form.Small)->click();
    Form.Add->click();
  }
  for (int j = 0; j < Entered.VarCount(); ++j) {
    Form.TableCP->SetCell(j, 0, EntryText(Entered.Costs[j], Form.NumberView()));
  }
}

TExactProblem LargestProblem(unsigned Seed, TDataKind Kind) {
  std::mt19937_64 Random(Seed);
  return RandomFeasibleProblem(Random, MaxVariables, MaxConstraints, Kind);
}
