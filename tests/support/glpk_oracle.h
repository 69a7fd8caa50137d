#pragma once

#include <vector>

// A problem as the user enters it: minimise Costs . x subject to the rows, x >= 0.
struct TLinearProgram {
  struct TRow {
    std::vector<double> Coefficients;
    bool GreaterEqual = false;
    double Rhs = 0.0;
  };
  std::vector<double> Costs;
  std::vector<TRow> Rows;

  int VarCount() const { return static_cast<int>(Costs.size()); }
  int ConCount() const { return static_cast<int>(Rows.size()); }
};

enum class TLpStatus { Optimal, Infeasible };

struct TLpResult {
  TLpStatus Status;
  double Z;  // the optimum; 0 when infeasible
};

// Solves the problem with GLPK's simplex method, messages off. Any outcome but
// an optimum or proven infeasibility throws std::runtime_error.
TLpResult SolveWithGlpk(const TLinearProgram& Problem);
