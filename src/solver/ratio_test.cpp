/*
 * Keeps the smallest ratio so far as candidates are offered one by one.
 */
#include "solver/ratio_test.h"

#include "platform/errors.h"
#include "solver/tolerances.h"

#include <cmath>

void TRatioTest::Offer(int Candidate, double Entry, double ReducedCost) {
  if (Entry >= CandidateEntryBelow) {
    return;
  }
  const double Ratio = CheckedDivide(ReducedCost, std::fabs(Entry));
  // The first candidate enters whatever FBest holds.
  if (FChosen == 0 || FBest > Ratio) {
    FChosen = Candidate;
    FBest = Ratio;
  }
}
