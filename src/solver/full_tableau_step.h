#pragma once

// One dual simplex step on the whole tableau; true when it pivoted, false when
// no variable could enter (reported and reset).
bool FullTableauStep();
