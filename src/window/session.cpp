/*
 * Answers which commands apply now from the session's phase, switches and run, without changing
 * any of them.
 */
#include "window/session.h"

bool AtOptimum(const TSession& Session) {
  return Session.Phase == TPhase::Optimum || Session.Phase == TPhase::AddingConstraint;
}

bool StudentStepping(const TSession& Session) {
  return Session.SelfCheck && Session.Phase == TPhase::StepByStep;
}

bool StudentTyping(const TSession& Session) {
  return StudentStepping(Session) && Session.CheckNumbers &&
         Session.Student.Part == TStudentPart::Numbers && !Session.Student.RunEnds;
}

bool CutWanted(const TSession& Session) {
  // The phase is tested first, so fractional values are sought only at an optimum.
  return AtOptimum(Session) && HasFractionalValue(Session.Run, Session.Notes.Integer);
}
