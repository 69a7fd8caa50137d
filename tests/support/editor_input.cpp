/*
 * Drives a grid's cell editor through simulated key events and the clipboard, so test input passes
 * through the widget's own key handling. Open the editor first, and pass the others only a
 * non-null result.
 */
#include "support/editor_input.h"

#include "platform/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

QLineEdit* OpenCellEditor(TStringGrid* Grid, int Col, int Row) {
  const QModelIndex Index = Grid->model()->index(Row, Col);
  Grid->window()->activateWindow();
  Grid->setFocus();
  Grid->setCurrentIndex(Index);
  Grid->edit(Index);
  // The cast gives null both when no widget sits on the index and when it is not a QLineEdit.
  return qobject_cast<QLineEdit*>(Grid->indexWidget(Index));
}

void TypeKeys(QLineEdit* Editor, const QString& Text) {
  for (const QChar Ch : Text) {
    if (Ch.unicode() < 128) {
      QTest::keyClick(Editor, static_cast<char>(Ch.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, Editor, Qt::Key_unknown, QString(Ch), Qt::NoModifier);
    }
  }
}

void ApplyEditorInput(QLineEdit* Editor, TEditorInput Kind, const QString& Text) {
  switch (Kind) {
    case TEditorInput::Type:
      TypeKeys(Editor, Text);
      break;
    case TEditorInput::Paste:
      QApplication::clipboard()->setText(Text);
      QTest::keyClick(Editor, Qt::Key_V, Qt::ControlModifier);
      break;
    case TEditorInput::Backspace:
      // Moving the cursor without marking drops any selection; otherwise Backspace would remove
      // the selected text, not just the last character.
      Editor->end(false);
      QTest::keyClick(Editor, Qt::Key_Backspace);
      break;
    case TEditorInput::Delete:
      Editor->home(false);
      QTest::keyClick(Editor, Qt::Key_Delete);
      break;
    case TEditorInput::Cut:
      Editor->selectAll();
      QTest::keyClick(Editor, Qt::Key_X, Qt::ControlModifier);
      break;
  }
}
