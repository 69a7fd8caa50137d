#include "window/session.h"

bool AtOptimum(const TSession& Session) {
  return Session.Phase == TPhase::Optimum || Session.Phase == TPhase::AddingConstraint;
}

bool CutWanted(const TSession& Session) {
  return AtOptimum(Session) && HasFractionalValue(Session.Run, Session.Notes.Integer);
}
