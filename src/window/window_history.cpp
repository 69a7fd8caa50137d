/*
 * Builds states from the session and the window's fields and passes them to the session's history,
 * which judges what has changed. The two guard classes bracket a handler: the constructor calls
 * BeginAction, the destructor EndAction or EndActionPast, so FActions rises and falls in pairs.
 * Holding a batch run saves its status text in HintUnderPause, from which resuming puts it back.
 */
#include "window/window_history.h"

#include "window/dialog.h"
#include "window/entry_texts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <exception>
#include <utility>

namespace {

// The status line of a batch run held by Пауза, and of one held because a
// state of it was shown again: the same keys go on with it.
QString HeldHint(const QString& Hint, bool ShownAgain) {
  // EndAction rebuilds this text to recognise it in the label, so wording and spacing must be made
  // here alone.
  const QString Held =
      ShownAgain ? QCoreApplication::translate(
                       "WindowHistory",
                       "Решение остановлено на этом состоянии: F9, Pause или «Пакетный режим» "
                       "продолжат его отсюда.")
                 : QCoreApplication::translate("WindowHistory",
                                               "Пауза: F9 или Pause — продолжить решение.");
  return Hint.isEmpty() ? Held : Held + QLatin1Char(' ') + Hint;
}

}  // namespace

TWindowHistory::TWindowHistory(TMainForm& Form) : F(Form) {}

const TStateHistory<TShownState>& TWindowHistory::States() const {
  return F.Session().History;
}

bool TWindowHistory::Paused() const {
  return F.Session().Phase == TPhase::Paused;
}

TShownState TWindowHistory::Seen() const {
  const TSession& S = F.Session();
  TShownState State;
  State.Phase = S.Phase;
  State.Mode = S.Mode;
  State.Message = S.Message;
  State.Notes = S.Notes;
  State.Log = S.History.LiveLog();
  State.Position = S.Log.Position();
  if (S.Phase == TPhase::Entry) {
    // What did not change since the window came where it stands is held once.
    const TShownState* Last = S.History.ShownLast();
    TEntryTexts Entry = EntryTextsOf(F);
    State.Entry = Last && Last->Entry && *Last->Entry == Entry
                      ? Last->Entry
                      : std::make_shared<const TEntryTexts>(std::move(Entry));
    State.Refused = S.Refused;
  } else {
    // Outside entry the problem comes from the session's shared texts, not from the grids; only
    // the cells typed by hand are read from them.
    State.Entry = S.Entered;
    State.Typed = {F.TableZ->TypedCells(), F.TableB->TypedCells(), F.TableCP->TypedCells(),
                   F.TableGB->TypedCells(), F.TableBR->TypedCells()};
  }
  State.AddedRow = F.stringDop->Contents();
  State.AddedRhs = F.b->Contents();
  State.GreaterEqualChosen = F.Big->isChecked();
  State.SavedCellText = Problem.SavedCellText;
  State.Student = S.Student;
  return State;
}

// An empty history gets nothing here, whereas RecordIfChanged does record into one. Always counts
// only while H.Past() holds; otherwise an unchanged window is not kept twice.
void TWindowHistory::KeepSeen(bool Always) {
  TStateHistory<TShownState>& H = F.Session().History;
  if (H.Empty()) {
    return;
  }
  TShownState State = Seen();
  if ((Always && H.Past()) || H.Changed(State)) {
    H.Keep(std::move(State));
  }
}

void TWindowHistory::RecordIfChanged() {
  TStateHistory<TShownState>& H = F.Session().History;
  TShownState State = Seen();
  if (H.Empty() || H.Changed(State)) {
    H.Record(std::move(State));
  }
}

// The old count decides: the outermost action finds 0 and keeps the state, one nested in it finds
// 1 and records.
void TWindowHistory::BeginAction() {
  if (FActions++ > 0) {
    RecordIfChanged();
  } else {
    KeepSeen(false);
  }
}

void TWindowHistory::EndAction(bool Record) {
  --FActions;
  if (Record) {
    // Whatever the action did, a batch run it left is no longer held, and
    // the status line stops saying so.
    TSession& S = F.Session();
    // Both wordings are tried, since the run may have been held either way; a text written over
    // them matches neither and stays.
    if (S.Phase != TPhase::Paused && (F.Hint->text() == HeldHint(S.HintUnderPause, false) ||
                                      F.Hint->text() == HeldHint(S.HintUnderPause, true))) {
      F.Hint->clear();
    }
    RecordIfChanged();
  }
  F.ShowPhase();
  F.SayNextStep();
}

void TWindowHistory::EndActionPast() {
  --FActions;
  TSession& S = F.Session();
  S.History.Leave(Seen());
  F.ShowPhase();
  F.SayNextStep();
}

int TWindowHistory::SetAsideLog() {
  TSession& S = F.Session();
  return S.History.SetAsideLog(S.Log);
}

void TWindowHistory::TakeBackLog(int Log) {
  TSession& S = F.Session();
  S.History.TakeBackLog(Log, S.Log);
}

// Sets the phase without EnterPhase, so the switches are not refreshed here. A run already paused
// keeps its HintUnderPause: the label then shows the held wording, which must not replace the
// run's own text.
void TWindowHistory::Halt() {
  TSession& S = F.Session();
  if (S.Phase == TPhase::Batch) {
    S.Phase = TPhase::Paused;
    S.HintUnderPause = F.Hint->text();
  }
  F.Timer->stop();
}

const TShownState* TWindowHistory::Back() {
  return Go(false);
}

const TShownState* TWindowHistory::Forward() {
  return Go(true);
}

const TShownState* TWindowHistory::Go(bool Forward) {
  TStateHistory<TShownState>& H = F.Session().History;
  if (Forward ? !H.CanGoForward() : !H.CanGoBack()) {
    return nullptr;
  }
  // Held before the window is kept, so the kept state says Paused, not Batch. The check above
  // comes first: a move that is not possible must not stop the run.
  Halt();
  KeepSeen(true);
  return &(Forward ? H.Forward() : H.Back());
}

void TWindowHistory::PauseOrResume() {
  TSession& S = F.Session();
  if (S.Phase == TPhase::Paused) {
    F.EnterPhase(TPhase::Batch);
    F.Hint->setText(S.HintUnderPause);
    F.Timer->start();
  } else if (S.Phase == TPhase::Batch) {
    F.Timer->stop();
    F.EnterPhase(TPhase::Paused);
    SayPaused(F.Hint->text());
  }
}

void TWindowHistory::SayPaused(const QString& Said) {
  F.Session().HintUnderPause = Said;
  F.Hint->setText(HeldHint(Said, false));
}

void TWindowHistory::SayHeld(const QString& Said) {
  F.Session().HintUnderPause = Said;
  F.Hint->setText(HeldHint(Said, true));
}

TRecordedAction::TRecordedAction() : FExceptions(std::uncaught_exceptions()) {
  MainForm->History().BeginAction();
}

TRecordedAction::~TRecordedAction() {
  // An equal count means the scope was left normally. A higher one means an exception is passing
  // through, and nothing is recorded; comparing with the count at construction keeps this right
  // even inside another unwinding.
  MainForm->History().EndAction(std::uncaught_exceptions() == FExceptions);
}

// FNewRun is settled before the press runs, and the destructor relies on the same answer: only a
// log set aside here may be taken back. BeginAction goes first because Seen() reads the position
// from the log still in place.
TRecordedStart::TRecordedStart()
    : FExceptions(std::uncaught_exceptions()), FNewRun(!Problem.DopAdded) {
  TWindowHistory& History = MainForm->History();
  History.BeginAction();
  if (FNewRun) {
    FAsideLog = History.SetAsideLog();
  }
}

TRecordedStart::~TRecordedStart() {
  TWindowHistory& History = MainForm->History();
  const bool Failed = std::uncaught_exceptions() > FExceptions;
  // A new run that left the log empty counts as not started, though nothing was thrown. The old
  // log returns before EndAction, whose ShowPhase enables report and printing by whether the log
  // is empty.
  if (Failed || (FNewRun && MainForm->Session().Log.Empty())) {
    if (FNewRun) {
      History.TakeBackLog(FAsideLog);
    }
    History.EndAction(false);
    return;
  }
  History.EndActionPast();
}
