/*
 * Converts a linear program of doubles to exact fractions by way of each number's text, so that
 * 0.1 becomes 1/10 and not the binary fraction the double holds.
 */
#include "support/typed_problem.h"

#include "platform/number_text.h"

namespace {

TRational Typed(double Value) {
  return TextToRational(FloatToText(Value));
}

}  // namespace

TExactProblem TypedProblem(const TLinearProgram& Lp) {
  TExactProblem Problem;
  for (double C : Lp.Costs) {
    Problem.Costs.push_back(Typed(C));
  }
  for (const TLinearProgram::TRow& Row : Lp.Rows) {
    TExactRow Exact{{}, Row.GreaterEqual, Typed(Row.Rhs)};
    for (double A : Row.Coefficients) {
      Exact.Coefficients.push_back(Typed(A));
    }
    Problem.Rows.push_back(Exact);
  }
  return Problem;
}
