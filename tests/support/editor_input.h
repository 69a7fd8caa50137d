#pragma once

#include <QString>

class QLineEdit;
class TStringGrid;

// Makes the cell current and opens the grid's real editor on it, as a user who
// starts editing does; null when no editor opens.
QLineEdit* OpenCellEditor(TStringGrid* Grid, int Col, int Row);

// Types the text key by key. QTest types ASCII only, so any other character
// comes as a key event that carries its text.
void TypeKeys(QLineEdit* Editor, const QString& Text);

// One change a user makes in an open editor: typing or pasting Text over the
// selection, Backspace at the end, Delete at the start, or cutting everything.
enum class TEditorInput { Type, Paste, Backspace, Delete, Cut };
void ApplyEditorInput(QLineEdit* Editor, TEditorInput Kind, const QString& Text = QString());
