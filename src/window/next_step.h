#pragma once

#include "window/session.h"

#include <QString>

// The status line describes the state the window shows and says what to do
// next there.

// What the line adds to the sentence of the event the window stands after:
// after the reset that followed «БДР не существует!!!», that the problem was
// erased and Назад brings it back. Empty elsewhere. ConCount is the count of
// the rows entered, as the problem state holds it.
QString StateNote(const TSession& S, int ConCount);

// What to do next, for a state whose line has nothing else to say: which
// press goes on from here, with the counts of the problem being entered and
// whether the timer is about to tick (a step by step run's first step comes
// at once, and then the line waits for its sentence).
QString NextStepHint(const TSession& S, int VarCount, int ConCount, bool TimerActive);
