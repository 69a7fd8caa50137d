#pragma once

#include "method/exact_problem.h"

#include <QStringList>

#include <vector>

// A problem as a file brings it to this program: the rows to enter in file
// order, with their signs and exact values; the costs; as Added, the
// constraints that the file adds after optima (rows dop1, dop2 …), in order.
struct TProblemFile {
  TExactProblem Problem;
  // Integer marks of x_1..x_n, as the file gives them.
  std::vector<bool> Integer;
  // What reading changed or wants the user to know (an equality written as
  // two rows, a bound written as a row), one sentence each.
  QStringList Remarks;
};
