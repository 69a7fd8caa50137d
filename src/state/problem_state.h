#pragma once

#include <QString>

#include <cstdint>

// Sizes the problem state holds: rows 1..50, structural variables 1..50,
// variables (structural and slack) 1..100.
constexpr int MaxConstraints = 50;
constexpr int MaxVariables = 50;
constexpr int MaxColumns = 100;

// The numbers that every handler of the window shares. Row 0 of Tab is the
// cost row and column 0 the right-hand sides (Tab[0][0] = -Z); rows 1..m are
// the constraints, columns 1..n the structural variables and n+1..n+m the
// slack block. NF[1..n] and NB[1..m] hold variable numbers; index 0 is unused.
// During a run Tab and Orig hold the nearest doubles of the exact run's
// values. GreaterEqual[i] tells that row i was typed with ">=" (the grids and
// Tab hold it negated).
struct TProblemState {
  bool DopAdded = false;
  std::int32_t VarCount = 0;
  std::int32_t ConCount = 0;
  QString SavedCellText;
  std::int32_t StepMode = 0;
  double Tab[MaxConstraints + 1][MaxColumns + 1] = {};
  std::int32_t NF[MaxVariables + 1] = {};
  std::int32_t NB[MaxConstraints + 1] = {};
  double Orig[MaxConstraints + 1][MaxVariables + 1] = {};
  bool GreaterEqual[MaxConstraints + 1] = {};
};
