/*
 * Builds the captions, tables and sentences that describe one event, for display elsewhere. The
 * log overload replays the run up to the event and hands it to the main one, which branches on the
 * event's kind. The state after an event is made by applying it to a copy of the run before it, so
 * no state is kept between calls. Parts that do not apply stay empty.
 */
#include "history/journal_entry.h"

#include "history/student_line.h"
#include "history/tableau_table.h"
#include "method/problem_text.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>

QString RatioTestCaption() {
  return QCoreApplication::translate(
      "JournalEntry", "Отношения оценок к модулям отрицательных элементов ведущей строки:");
}

QString EntryTitle(const TRunEvent& Event, TNumberView View) {
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    //: %1 is the constraint as written, e.g. "x1 + x2 <= 4"
    return QCoreApplication::translate("JournalEntry", "Добавлено ограничение %1")
        .arg(ConstraintText(Event.Added, View));
  }
  const TPackedRecord& Step = Event.Step;
  switch (Step.Outcome()) {
    // The number fills %1 first, then both names go in together as %2 and %3: step 1 with x4
    // leaving and x1 entering gives "Шаг 1: выходит x4, входит x1".
    case TStepOutcome::Pivot:
      //: %1 is the step's number, %2 the variable that leaves the basis, %3 the one that enters
      return QCoreApplication::translate("JournalEntry", "Шаг %1: выходит %2, входит %3")
          .arg(Step.Number())
          .arg(VariableName(Step.LeavingVariable()), VariableName(Step.EnteringVariable()));
    case TStepOutcome::NoFeasibleSolution:
      return QCoreApplication::translate("JournalEntry", "Шаг %1: допустимого решения нет")
          .arg(Step.Number());
    case TStepOutcome::Optimal:
      break;
  }
  return QCoreApplication::translate("JournalEntry", "Оптимум");
}

TJournalEntry JournalEntry(const TRunEvent& Event, const TExactRun& Before, TEntryTableaux Tableaux,
                           TNumberView View) {
  const bool WithBefore = Tableaux != TEntryTableaux::None;
  const bool WithAfter = Tableaux == TEntryTableaux::BeforeAndAfter;
  TJournalEntry Entry;
  Entry.Title = EntryTitle(Event, View);
  Entry.Origin = Event.Origin;
  if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
    // ApplyEvent changes the run it is given, so it works on a copy; Before is still needed for
    // its own tableau. The copy is made even when no tableaux are wanted, because the sentence is
    // told from the run with the constraint in it.
    TExactRun After = Before;
    ApplyEvent(After, Event);
    if (WithBefore) {
      Entry.BeforeCaption =
          QCoreApplication::translate("JournalEntry", "Таблица перед добавлением:");
      Entry.Before = TableauTable(Before, View);
    }
    Entry.Sentence = ExplainAddedConstraint(Event.Added, After, View);
    if (WithAfter) {
      Entry.AfterCaption =
          QCoreApplication::translate("JournalEntry", "Таблица с добавленным ограничением:");
      Entry.After = TableauTable(After, View);
    }
    return Entry;
  }
  const TStepRecord Record = Event.Record();
  if (WithBefore) {
    Entry.BeforeCaption =
        Record.Outcome == TStepOutcome::Optimal
            ? QCoreApplication::translate("JournalEntry", "Оптимальная таблица:")
            : QCoreApplication::translate("JournalEntry", "Таблица перед шагом %1:")
                  .arg(Record.Number);
    // The record goes along so that the table can carry the step's marks; the tables without a
    // step omit it.
    Entry.Before = TableauTable(Before, View, &Record);
  }
  Entry.Ratios = RatioTable(Record, View);
  Entry.Sentence = ExplainStep(Record, Before, View);
  Entry.Student = StudentLine(Event.Student, Before.VarCount(), Before.ConCount());
  // Only a pivot makes a new tableau. After an optimum or an infeasible outcome the caption and
  // table stay empty even for BeforeAndAfter.
  if (WithAfter && Record.Outcome == TStepOutcome::Pivot) {
    TExactRun After = Before;
    ApplyEvent(After, Event);
    Entry.AfterCaption =
        QCoreApplication::translate("JournalEntry", "Таблица после шага %1:").arg(Record.Number);
    Entry.After = TableauTable(After, View);
  }
  return Entry;
}

TJournalEntry JournalEntry(const TRunLog& Log, int k, TNumberView View) {
  // k events come before event k, so RunAfter(k) is the run it found; for k = 0 no event has been
  // applied yet.
  return JournalEntry(Log.Events()[static_cast<std::size_t>(k)], Log.RunAfter(k),
                      TEntryTableaux::BeforeAndAfter, View);
}
