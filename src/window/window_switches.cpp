#include "window/dialog.h"
#include "window/window_history.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The window's switches are set here alone, from the session.

namespace {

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
  Switch(Step, ActStep, W.Step);
  Switch(Paket, ActPaket, W.Paket);
  Add->setEnabled(W.Add);
  Switch(next, ActNext, W.Next);
  Switch(dopogr, ActDopogr, W.Dopogr);
  Switch(Gomory, ActGomory, W.Gomory);
  dop->setVisible(W.DopShown);
  Switch(Back, ActBack, S.History.CanGoBack());
  ActForward->setEnabled(S.History.CanGoForward());
  ActPause->setEnabled(W.PauseEnabled);
  ActPause->setChecked(W.PauseChecked);
  ActReport->setEnabled(!S.Log.Empty());
  ActAnalysis->setEnabled(AtOptimum(S));
  ActCopyAnalysis->setEnabled(AtOptimum(S));
}

void TMainForm::ShowMessage(TWindowMessage Message) {
  FSession.Message = Message;
  error->setText(MessageText(Message));
}
