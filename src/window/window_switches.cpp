/*
 * Derives the state of the buttons, menu actions and grids from the session afresh on each call,
 * so ShowPhase can be repeated at will. PhaseSwitches and StudentSwitches work out the answers,
 * and ShowPhase applies them. Code that sets the phase without EnterPhase has to see to a
 * ShowPhase itself.
 */
#include "window/dialog.h"
#include "window/window_history.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The window's switches are set here alone, from the session.

namespace {

// A disabled QAction ignores its shortcut too, so the key and the button refuse together.
void Switch(QPushButton* Button, QAction* Twin, bool Enabled) {
  Button->setEnabled(Enabled);
  Twin->setEnabled(Enabled);
}

}  // namespace

void TMainForm::EnterPhase(TPhase Phase) {
  FSession.Phase = Phase;
  ShowPhase();
}

void TMainForm::ShowPhase() {
  const TSession& S = FSession;
  const TSwitches W = PhaseSwitches(S.Phase, S.Mode.StepMode, S.Run.Tableau().Full(), CutWanted(S));
  const TStudentSwitches Student =
      StudentSwitches(StudentStepping(S), S.CheckNumbers, S.Student.Part, S.Student.RunEnds);
  Switch(Step, ActStep, W.Step);
  Switch(Paket, ActPaket, W.Paket);
  Add->setEnabled(W.Add);
  // Both the phase and the student's step must allow it; either one alone keeps it off.
  Switch(next, ActNext, W.Next && Student.Next);
  Switch(dopogr, ActDopogr, W.Dopogr);
  Switch(Gomory, ActGomory, W.Gomory);
  dop->setVisible(W.DopShown);
  Switch(Back, ActBack, S.History.CanGoBack());
  ActForward->setEnabled(S.History.CanGoForward());
  ActPause->setEnabled(W.PauseEnabled);
  // setChecked() emits toggled() but not triggered(), so showing the phase does not count as a
  // press.
  ActPause->setChecked(W.PauseChecked);
  ActReport->setEnabled(!S.Log.Empty());
  ActPrint->setEnabled(!S.Log.Empty());
  ActPrintPreview->setEnabled(!S.Log.Empty());
  // The mode may change before a run and between steps, not while a batch run goes on.
  const bool ModeFree = S.Phase != TPhase::Batch && S.Phase != TPhase::Paused;
  ActSelfCheck->setEnabled(ModeFree);
  ActCheckNumbers->setEnabled(ModeFree);
  ActClaimOptimum->setEnabled(Student.ClaimOptimum);
  ActClaimInfeasible->setEnabled(Student.ClaimInfeasible);
  ActCheck->setEnabled(Student.Check);
  ActShowAnswer->setEnabled(Student.ShowAnswer);
  ActHintAnswer->setEnabled(Student.Hint);
  for (TStringGrid* Grid : {TableZ, TableBR}) {
    Grid->SetEditable(Student.Typing);
  }
  // The locked shade follows what the step lets the student type.
  for (TStringGrid* Grid : {TableGB, TableCP}) {
    Grid->RefreshCells();
  }
  ActAnalysis->setEnabled(AtOptimum(S));
  ActCopyAnalysis->setEnabled(AtOptimum(S));
}

void TMainForm::ShowMessage(TWindowMessage Message) {
  // The session holds the kind, not the text, and Seen() copies it from there into the history's
  // states.
  FSession.Message = Message;
  error->setText(MessageText(Message));
}
