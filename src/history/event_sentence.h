#pragma once

#include "history/run_log.h"

#include <QString>

// The sentence of event Index (from 0) of the log, numbers in View, from the run as it stood before
// the event (after it, for an added constraint), replayed from the log, with the log's remark
// (CutRemark): for the status line when the view changes, and for the history.
QString ExplainEvent(const TRunLog& Log, int Index, TNumberView View);
// The same from the run after the event, when it is at hand: a step that is
// not a pivot leaves the run as it found it, and a pivot is said from its
// record alone.
QString ExplainEvent(const TRunEvent& Event, const TExactRun& After, TNumberView View);

// What the log adds to the sentence of event Index: where no feasible solution
// is left after a Gomory cut added last, that the integer problem has none,
// since a cut keeps every integer point. Empty otherwise.
QString CutRemark(const TRunLog& Log, int Index);
