#pragma once

#include "method/problem_notes.h"

class TMainForm;

// Writes Row into the additional-constraint grids exactly, ready for
// "Добавить ограничение".
void WriteAddedConstraint(TMainForm& Form, const TExactRow& Row);

// At an optimum: writes the next constraint that the opened file adds after
// optima into the additional-constraint grids, so that "Добавить ограничение"
// appends it and a run replays the file's; nothing when none is pending.
void OfferPendingConstraint(TMainForm& Form, const TProblemNotes& Notes);

// After a constraint has been appended: the next one is offered next time.
void TakePendingConstraint(TProblemNotes& Notes);
