#pragma once

#include "method/step_record.h"

class TMainForm;

// The marks of the run's last event on the tableau grids, with the row the
// next step will take, from the plan of that step (which the run keeps for
// the tick that takes it). Each call replaces the marks the grids had.

// A run has just begun.
void MarkStart(TMainForm& Form);
// The tick carried out Made.
void MarkPivot(TMainForm& Form, const TStepRecord& Made);
// A constraint was added as the last row.
void MarkAddedRow(TMainForm& Form);
