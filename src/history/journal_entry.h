#pragma once

#include "history/run_log.h"
#include "platform/text_table.h"

#include <QString>

// One entry of the journal and of the report: an event of the run, the
// tableau it found and the one it made, and why.
struct TJournalEntry {
  QString Title;  // "Шаг 1: выходит x4, входит x1"
  QString BeforeCaption;
  TTextTable Before;  // the tableau the event found, with the step's marks
  TTextTable Ratios;  // the ratio test of a step; empty without candidates
  QString Sentence;   // what happened and why
  QString Origin;     // where a proposed constraint came from; empty when typed
  QString Student;    // how a student made the step (StudentLine); empty when the program did
  QString AfterCaption;
  TTextTable After;  // the tableau it made; empty after an optimum or no feasible solution
};

// What the table of the ratio test shows.
QString RatioTestCaption();

// The line of the event in the journal's list; needs no replay.
QString EntryTitle(const TRunEvent& Event, TNumberView View);

// Which tableaux an entry holds: none (the short report's), the one the
// event found (the full report's), or that and the one it made (the journal's).
enum class TEntryTableaux { None, Before, BeforeAndAfter };

// Event from the run before it, numbers in View, with the tableaux given.
TJournalEntry JournalEntry(const TRunEvent& Event, const TExactRun& Before, TEntryTableaux Tableaux,
                           TNumberView View);
// Event k (0-based) of the log, the run before it replayed.
TJournalEntry JournalEntry(const TRunLog& Log, int k, TNumberView View);
