/*
 * Stores the last proposed cut with its run's problem and step count, and gives its derivation
 * back only while all of that and the row still match.
 */
#include "additional/gomory_proposal.h"

#include "method/rational_text.h"
#include "sentences/gomory_explanation.h"
#include "window/session.h"

namespace {

bool MadeFor(const TCutProposal& Proposal, const TExactRun& Run) {
  // Made comes first: before any proposal the other fields describe no cut.
  return Proposal.Made && Proposal.Steps == Run.Steps() && Proposal.Problem == Run.Problem();
}

}  // namespace

void KeepProposal(TSession& Session, const TGomoryCut& Cut) {
  Session.Proposal = {true, Cut, Session.Run.Problem(), Session.Run.Steps()};
}

QString ProposalOrigin(const TSession& Session, const TExactRow& Row) {
  if (!MadeFor(Session.Proposal, Session.Run) || Row != Session.Proposal.Cut.Proposal) {
    return QString();
  }
  return CutDerivation(Session.Proposal.Cut, TNumberView::Fractions);
}
