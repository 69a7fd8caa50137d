#pragma once

#include "method/exact_problem.h"

#include <vector>

// What the entered problem carries beyond the texts of its cells. Every reset
// clears it; a typed problem has no integer marks and nothing pending.
struct TProblemNotes {
  // Integer marks of x_1..x_n, as an opened file gives them.
  std::vector<bool> Integer;
  // The constraints that an opened file adds after optima and that the button
  // adding a constraint has still to offer, in order.
  std::vector<TExactRow> Pending;
};
