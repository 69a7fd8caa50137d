/*
 * Turns short number texts into exact problems and runs for the tests: texts become rationals,
 * rationals become rows and problems, and a problem becomes a run that is loaded or stepped to its
 * end.
 */
#include "support/exact_problems.h"

#include "method/rational.h"
#include "support/random_problems.h"

#include <QString>

#include <stdexcept>

#include <gtest/gtest.h>

TRational Q(const std::string& Text) {
  return TextToRational(QString::fromStdString(Text));
}

std::vector<TRational> Values(std::initializer_list<const char*> Texts) {
  std::vector<TRational> Result;
  for (const char* Text : Texts) {
    Result.push_back(Q(Text));
  }
  return Result;
}

TExactRow Row(std::initializer_list<const char*> Coefficients, const char* Sign, const char* Rhs) {
  const std::string Relation = Sign;
  // Anything else, "=" and "<" included, throws, since the flag below would take it for "<=".
  if (Relation != ">=" && Relation != "<=") {
    throw std::invalid_argument("a row is \"<=\" or \">=\"");
  }
  return {Values(Coefficients), Relation == ">=", Q(Rhs)};
}

TExactProblem Lp(std::initializer_list<const char*> Costs, std::vector<TExactRow> Rows) {
  TExactProblem Result;
  Result.Costs = Values(Costs);
  Result.Rows = std::move(Rows);
  return Result;
}

TExactRun Loaded(const TExactProblem& Problem) {
  TExactRun Run;
  Run.Load(Problem);
  return Run;
}

TExactRun Solved(TExactRun Run) {
  // EXPECT and not ASSERT, which needs a void function: the run is returned even when its end is
  // not an optimum.
  EXPECT_EQ(SolveToEnd(Run), TStepOutcome::Optimal);
  return Run;
}

TExactRun Solved(const TExactProblem& Problem) {
  return Solved(Loaded(Problem));
}

TExactProblem TypicalProblem() {
  return Lp({"1", "1"}, {Row({"1", "2"}, ">=", "4"), Row({"3", "1"}, ">=", "6")});
}
