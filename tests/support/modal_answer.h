#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

// Runs Answer on the first modal window or popup that opens within five
// seconds; the caller then does what opens it.
void WhenModal(std::function<void(QWidget*)> Answer);

// What a real message box showed, read while it was open.
struct TShownBox {
  bool Shown = false;
  bool Modal = false;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Caption;
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
  std::vector<QMessageBox::StandardButton> Buttons;
  bool ClosedByOk = false;
};

// Reads the message box that Open opens and closes it with a real click on
// its OK button (or, when it has none, rejects it); Shown is false when none
// opened.
TShownBox AnswerMessageBox(const std::function<void()>& Open);

// The same for a question: Press is the button clicked (ClosedByOk then
// tells that the click closed the box).
TShownBox AnswerQuestionBox(const std::function<void()>& Open, QMessageBox::StandardButton Press);

// Runs Answer on the file dialog that Open opens; false (and the dialog
// closed) when none opened or it stayed open after the answer.
bool AnswerFileDialog(const std::function<void()>& Open,
                      const std::function<void(QFileDialog&)>& Answer);

// Puts the path into the dialog's file name field and presses its accept
// ("Save" or "Open") button. The dialog fills the field in again while it
// reads the folder, unless the field has the focus, so it gets the focus first
// (in a window made active: the offscreen platform leaves the parent active);
// the text is set rather than typed, as typing opens the completer's popup
// over the button.
void EnterFileName(QFileDialog& Dialog, const QString& Path);
