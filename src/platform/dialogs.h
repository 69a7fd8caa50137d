#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

enum class BoxKind { Message, Error, Question };
using BoxHook = std::function<void(BoxKind Kind, const QString& Text, const QString& Caption)>;

// Every box goes through this hook; an empty hook shows the real modal boxes.
void SetBoxHook(BoxHook Hook);

// Modal box with the text, the caption, one OK button and no icon.
void ShowMessageBox(const QString& Text, const QString& Caption);

// The text of the error box: the message, with a full stop added when its last
// character is above "." in code order.
QString ErrorBoxText(const QString& Message);

// Modal error box: application title as caption, stop icon, one OK button.
void ShowErrorBox(const QString& Message);

// A modal question with the desktop's standard buttons (their order and
// captions are the platform's), Default pressed by Return; gives the button
// pressed, Escape and closing the box giving Cancel or No. With a box hook
// set the question goes to the hook (BoxKind::Question) and is answered by
// the answer hook, or as by Escape when there is none.
using AnswerHook = std::function<QMessageBox::StandardButton(const QString& Text)>;
void SetAnswerHook(AnswerHook Hook);
QMessageBox::StandardButton AskQuestion(const QString& Text, const QString& Caption,
                                        QMessageBox::StandardButtons Buttons,
                                        QMessageBox::StandardButton Default);

// The boundary around every handler that a control, the timer or the window
// calls: an error ends the handler, shows the error box and the event loop goes
// on. Nothing the handler changed before the error is undone.
void RunHandler(const std::function<void()>& Handler);
