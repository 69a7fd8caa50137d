#pragma once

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
