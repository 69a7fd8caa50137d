#pragma once

#include "method/gomory_cut.h"
#include "method/problem_text.h"

#include <QString>

// Where a Gomory cut comes from, in the program's language, the numbers written in View.

// For the status line: the row, the fractional parts and the cut in them, the
// slacks of a short cut written through x, the rows scaled to integer data,
// and what to press next.
QString CutHint(const TGomoryCut& Cut, TNumberView View);

// In full, for the journal and the report: the row in integer terms, the
// cut, each slack's row substituted and the proposal with its multiplier.
QString CutDerivation(const TGomoryCut& Cut, TNumberView View);
