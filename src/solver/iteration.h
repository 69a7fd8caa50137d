#pragma once

// One dual simplex step of the run: the revised step while no constraint has
// been added, the full-tableau step after. The run knows which kind its next
// step is, so both names take the same step; each returns true when it
// pivoted and false when no variable could enter (reported, then the problem
// is reset) or the basis is optimal already.
bool RevisedStep();
bool FullTableauStep();
