#pragma once

#include "state/problem_state.h"

// Every right-hand side Tab[1..m][0] is at least NegativeRhsBelow (true for m = 0).
bool IsOptimal(const TProblemState& S);

// The first row 1..m with the smallest right-hand side (strict comparison).
int PivotRow(const TProblemState& S);

// Raises EMathError when an entry of Tab[0..m][0..n+m] is not finite: "Floating
// point overflow" when any is infinite, else the invalid operation for NaN. Both
// kinds of pivot check their result with it once, after the arithmetic.
void CheckTableauFinite(const TProblemState& S);

// Target[j] -= Factor * Source[j] for j = 0..Count-1: the row operation of both
// kinds of pivot. The two ranges must not overlap.
void SubtractMultiple(double* Target, const double* Source, double Factor, int Count);

// The ratio test of both kinds of step. An entry is a candidate only below
// CandidateEntryBelow; the smallest ratio reduced cost / |entry| wins, and of
// equal ratios the candidate offered first stays. Raises EMathError when a
// ratio overflows.
class TRatioTest {
 public:
  void Offer(int Candidate, double Entry, double ReducedCost);
  // 0 while no candidate has been offered.
  int Chosen() const { return FChosen; }

 private:
  int FChosen = 0;
  double FBest = 0.0;
};
