/*
 * Remembers the bases visited at the current Z, each with its step; a change of Z empties the list
 * and switches the anti-cycling rule off.
 */
#include "method/anti_cycling.h"

void TCyclingGuard::Start(const TBasis& Basis, int Step) {
  FVisited.clear();
  FVisited.emplace(Basis, Step);
  FSince = 0;
}

void TCyclingGuard::Visit(const TBasis& Basis, int Step, bool ZChanged, bool AntiCyclingStep) {
  if (ZChanged) {
    Start(Basis, Step);
    return;
  }
  if (AntiCyclingStep && FSince == 0) {
    FSince = Step;
  }
  // A basis already listed keeps its earlier step.
  FVisited.emplace(Basis, Step);
}

int TCyclingGuard::VisitedAfter(const TBasis& Basis) const {
  const auto Found = FVisited.find(Basis);
  return Found == FVisited.end() ? -1 : Found->second;
}
