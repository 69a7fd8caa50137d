#include "support/problem_entry.h"

#include "platform/number_text.h"
#include "window/dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <random>

void EnterProblem(TMainForm& Form, const TLinearProgram& Lp) {
  for (const TLinearProgram::TRow& Row : Lp.Rows) {
    const int r = Problem.ConCount;
    for (int j = 0; j < Lp.VarCount(); ++j) {
      Form.TableGB->SetCell(j, r, FloatToText(Row.Coefficients[j]));
    }
    Form.TableB->SetCell(0, r, FloatToText(Row.Rhs));
    (Row.GreaterEqual ? Form.Big : Form.Small)->click();
    Form.Add->click();
  }
  for (int j = 0; j < Lp.VarCount(); ++j) {
    Form.TableCP->SetCell(j, 0, FloatToText(Lp.Costs[j]));
  }
}

TLinearProgram LargestProblem(unsigned Seed) {
  std::mt19937_64 Random(Seed);
  return RandomFeasibleProblem(Random, MaxVariables, MaxConstraints);
}
