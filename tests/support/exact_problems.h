#pragma once

#include "method/exact_problem.h"
#include "method/exact_run.h"

#include <initializer_list>
#include <string>
#include <vector>

// Problems written the way a user types them, for tables of cases: number
// texts and fractions ("0.1", "2/3", "1E-300").

TRational Q(const std::string& Text);
std::vector<TRational> Values(std::initializer_list<const char*> Texts);
// A row: coefficients, ">=" or "<=", right-hand side.
TExactRow Row(std::initializer_list<const char*> Coefficients, const char* Sign, const char* Rhs);
TExactProblem Lp(std::initializer_list<const char*> Costs, std::vector<TExactRow> Rows);

// A run loaded with the problem.
TExactRun Loaded(const TExactProblem& Problem);
// The run (or the problem's run) stepped to its end, which the test expects
// to be an optimum.
TExactRun Solved(TExactRun Run);
TExactRun Solved(const TExactProblem& Problem);

// Minimise x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6: optimal after two
// revised steps at x = (1.6, 1.2), both structural variables basic.
TExactProblem TypicalProblem();
