#pragma once

#include "method/exact_problem.h"
#include "method/gomory_cut.h"

#include <QString>

struct TSession;

// The cut that "Сечение Гомори" proposed last is kept in the session with the
// run it was made for, so that "Добавить ограничение" can tell the run log
// where a row came from.

void KeepProposal(TSession& Session, const TGomoryCut& Cut);

// The derivation of the proposal, in fractions, when Row is that proposal
// unchanged and the session's run is still the run it was made for;
// otherwise empty.
QString ProposalOrigin(const TSession& Session, const TExactRow& Row);
