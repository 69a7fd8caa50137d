#include "additional/gomory_proposal.h"

#include "method/rational_text.h"
#include "sentences/gomory_explanation.h"

namespace {

struct TProposal {
  bool Made = false;
  TGomoryCut Cut;
  // The run it was made for: the same problem, constraints added and steps
  // mean the same tableau, since every run is decided the same way.
  TExactProblem Problem;
  int Steps = 0;
};

TProposal Last;

bool MadeFor(const TExactRun& Run) {
  const TExactProblem& P = Run.Problem();
  return Last.Made && Last.Steps == Run.Steps() && Last.Problem.Costs == P.Costs &&
         Last.Problem.Rows == P.Rows && Last.Problem.Added == P.Added;
}

}  // namespace

void KeepProposal(const TGomoryCut& Cut, const TExactRun& Run) {
  Last = {true, Cut, Run.Problem(), Run.Steps()};
}

QString ProposalOrigin(const TExactRow& Row, const TExactRun& Run) {
  if (!MadeFor(Run) || Row != Last.Cut.Proposal) {
    return QString();
  }
  return CutDerivation(Last.Cut, TNumberView::Fractions);
}
