#pragma once

#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/gomory_cut.h"

#include <QString>

// The cut that "Сечение Гомори" proposed last, and the run it was made for,
// so that "Добавить ограничение" can tell the run log where a row came from.

void KeepProposal(const TGomoryCut& Cut, const TExactRun& Run);

// The derivation of the proposal, in fractions, when Row is that proposal
// unchanged and Run is still the run it was made for; otherwise empty.
QString ProposalOrigin(const TExactRow& Row, const TExactRun& Run);
