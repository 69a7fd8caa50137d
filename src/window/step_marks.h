#pragma once

class TMainForm;

// The marks of the run's last event on the tableau grids, with the row the
// next step will take, as the session's log and run give them; the marks
// the grids had go.
void MarkRun(TMainForm& Form);
