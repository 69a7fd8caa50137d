#pragma once

#include <QString>

#include <functional>

enum class BoxKind { Message, Error };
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

// The boundary around every handler that a control, the timer or the window
// calls: an error ends the handler, shows the error box and the event loop goes
// on. Nothing the handler changed before the error is undone.
void RunHandler(const std::function<void()>& Handler);
