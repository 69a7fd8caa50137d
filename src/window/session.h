#pragma once

#include "history/run_log.h"
#include "history/state_history.h"
#include "history/student_record.h"
#include "method/exact_problem.h"
#include "method/exact_run.h"
#include "method/gomory_cut.h"
#include "method/problem_notes.h"
#include "method/rational_text.h"
#include "report/lab_report.h"
#include "window/phases.h"
#include "window/shown_state.h"
#include "window/window_messages.h"

#include <QString>

#include <memory>

// The cut «Сечение Гомори» proposed last, and the run it was made for: the
// same problem, added constraints and steps mean the same tableau, since
// every run is decided the same way.
struct TCutProposal {
  bool Made = false;
  TGomoryCut Cut;
  TExactProblem Problem;
  int Steps = 0;
};

// One sitting at the window: the problem being typed, the run of the method
// on it and what the window shows of them. The window owns it; every handler
// reaches it through the window, every helper by reference. Problem (the
// problem state) holds the nearest doubles of what the session decides.
struct TSession {
  // The one run of the method: it decides every step. Empty during entry.
  TExactRun Run;
  // What the run did so far; the journal, the report and the picture read it.
  TRunLog Log;
  TProblemNotes Notes;
  // How the window writes numbers: decimals or fractions.
  TNumberView View = TNumberView::Decimals;
  TPhase Phase = TPhase::Entry;
  TRunMode Mode;
  TWindowMessage Message = TWindowMessage::None;
  // A run: the entry grids as they were when it began.
  std::shared_ptr<const TEntryTexts> Entered;
  // Entry: the problem a failed start loaded into the problem state, if the
  // state's doubles are its.
  std::shared_ptr<const TExactProblem> Refused;
  TCutProposal Proposal;
  // Every state the window showed, and where it stands among them.
  TStateHistory<TShownState> History;
  // What the status line said when a batch run was held; said again on resuming.
  QString HintUnderPause;
  // «Решаю сам»: the student makes each step of a run and the method checks
  // it; with «Проверять и расчёт» the student also types the step's new values.
  bool SelfCheck = false;
  bool CheckNumbers = false;
  // The step the student is making.
  TStudentStep Student;
  // Whom the report names: asked once, kept between starts.
  TStudentData StudentData;
  // Said before the sentence of the next event: a typed number that the
  // press read as 0 although it is none (the start's, the added constraint's).
  QString NoteBeforeNextEvent;
};

// The session stands at an optimum of its run, the group of the added
// constraint open or not.
bool AtOptimum(const TSession& Session);
// At an optimum with a fractional value that must be integer: a Gomory cut applies.
bool CutWanted(const TSession& Session);
// «Решаю сам» is on and the run waits for its next step: the student makes it.
bool StudentStepping(const TSession& Session);
// The student types the step's new values.
bool StudentTyping(const TSession& Session);
