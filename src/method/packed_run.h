#pragma once

#include "method/anti_cycling.h"
#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/packed_integers.h"

#include <array>
#include <vector>

// A run kept for later in a few blocks of memory: every integer of its
// tableau as its signed size and its limbs, the doubles, the bases and the
// cycling guard as they are. Keeping a 50 x 50 run so makes a handful of
// allocations instead of one for each of its thousands of integers, and
// takes a fraction of the memory; it comes back exactly when it is needed.
//
// The problem is not kept: the runs kept of one problem share it, and who
// keeps them gives it back on unpacking.
class TPackedRun {
 public:
  TPackedRun() = default;
  explicit TPackedRun(const TExactRun& Run);

  // The run as it was packed, on its problem (the entered problem with the
  // constraints added to the run before it was packed): equal in every
  // value, denominator and scale, basis, double, step count and visited
  // basis; only the plan is made anew. Raises std::logic_error when the
  // problem has another shape than the run's.
  TExactRun Unpack(TExactProblem Problem) const;

  // The bytes the packed run holds besides itself.
  std::size_t HeldBytes() const;

 private:
  // Every integer of the tableau, in the one order packing and unpacking use.
  template <class Tableau, class Visit>
  static void ForEachInteger(Tableau& T, Visit&& Do);

  // The shape of the problem the run was on.
  int FEnteredRows = 0;
  int FAddedRows = 0;

  int FVarCount = 0;
  int FConCount = 0;
  bool FFull = false;
  std::array<int, MaxVariables + 1> FNF{};
  std::array<int, MaxConstraints + 1> FNB{};
  std::array<int, MaxColumns + 1> FBasicRow{};
  std::array<int, MaxColumns + 1> FNfPosition{};
  TPackedIntegers FIntegers;
  std::size_t FScaledCount = 0;
  std::size_t FShownCount = 0;
  // The rows 0..m of the tableau's doubles and of the entered problem's.
  std::vector<double> FTab;
  std::vector<double> FOrig;

  TCyclingGuard FGuard;
  int FSteps = 0;
};
