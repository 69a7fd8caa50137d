#pragma once

class TMainForm;

// The marks of the run's last event on the tableau grids, with the row the
// next step will take, as the session's log and run give them; the marks
// the grids had go.
void MarkRun(TMainForm& Form);

// After a step, an added row, a start and a state shown again: the grids
// scroll as partners so that the pivot cell (or the added row) and the frame
// of the next step's row are in view, the pivot first when both do not fit.
void ShowMarksInView(TMainForm& Form);
