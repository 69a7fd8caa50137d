/*
 * Paints mark frames over the grid's cells and carries text between the in-place editor, the model
 * and the grid's get and set events. createEditor records the open editor here and its cell in the
 * model; typing goes through UserEdited, and closing through destroyEditor, which stores the text
 * once more. Forget clears both records together. The const overrides change this state, hence the
 * mutable members.
 */
#include "platform/grid_delegate.h"

#include "platform/cell_marks.h"
#include "platform/grid_model.h"
#include "platform/string_grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// Frames grow with the cell, so they keep their weight when the window is zoomed.
int FrameWidth(const QRect& Cell) {
  // A cell 45 high gets a frame of 3; below 45 the minimum of 2 holds.
  return std::max(2, Cell.height() / 15);
}

void DrawFrame(QPainter* Painter, const QRect& Cell, const QColor& Colour, Qt::PenStyle Style) {
  const int Width = FrameWidth(Cell);
  QPen Pen(Colour, Width, Style);
  Pen.setJoinStyle(Qt::MiterJoin);
  Painter->setPen(Pen);
  Painter->setBrush(Qt::NoBrush);
  // The pen straddles the path: inset by half its width so the whole line lies inside the cell.
  const QRectF Inside = QRectF(Cell).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0);
  Painter->drawRect(Inside);
}

}  // namespace

TGridDelegate::TGridDelegate(TStringGrid* Grid, TGridModel* Model)
    : QStyledItemDelegate(Grid), FGrid(Grid), FModel(Model) {}

QWidget* TGridDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                                     const QModelIndex& Index) const {
  auto* Line = new QLineEdit(Parent);
  Line->setFrame(false);
  // textEdited comes only from the user's typing, not from setText, so loading the editor does not
  // call UserEdited.
  connect(Line, &QLineEdit::textEdited, this,
          [this, Line](const QString& Value) { UserEdited(Line, Value); });
  FEditor = Line;
  FModel->SetEditorCell(Index.column(), Index.row());
  return Line;
}

void TGridDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const {
  // No focus frame on the current cell: the style's tint would read as a mark.
  QStyleOptionViewItem Cell = Option;
  Cell.state &= ~QStyle::State_HasFocus;
  // The cell is painted first, or its fill would cover the frames; where a cell has several marks,
  // the later frame lies over the earlier.
  QStyledItemDelegate::paint(Painter, Cell, Index);
  const TCellMarks Marks = FModel->Marks(Index.column(), Index.row());
  if (Marks.testFlag(TCellMark::PivotCell))
    DrawFrame(Painter, Option.rect, CellColours::PivotCellFrame, Qt::SolidLine);
  if (Marks.testFlag(TCellMark::NextPivotRow))
    DrawFrame(Painter, Option.rect, CellColours::NextPivotRow, Qt::DashLine);
  if (Marks.testFlag(TCellMark::Chosen))
    DrawFrame(Painter, Option.rect, CellColours::Chosen, Qt::DotLine);
}

void TGridDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const {
  auto* Line = qobject_cast<QLineEdit*>(Editor);
  if (!Line || !FGrid)
    return;
  QString Value;
  bool Again;
  // The model's text is read anew in each round, and the rounds go on until EndEditorLoad no
  // longer asks for another. FLoadedText keeps the text from before the get handler ran, which is
  // what Escape later restores.
  do {
    Value = FModel->Text(Index.column(), Index.row());
    FLoadedText = Value;
    FModel->BeginEditorLoad();
    const TStringGrid::GetEditTextEvent Handler = FGrid->OnGetEditText;
    if (Handler)
      Handler(Index.column(), Index.row(), Value);
    Again = FModel->EndEditorLoad();
  } while (Again);
  Line->setText(Value);
  Line->selectAll();
}

void TGridDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model,
                                 const QModelIndex& Index) const {
  if (auto* Line = qobject_cast<QLineEdit*>(Editor))
    Model->setData(Index, Line->text(), Qt::EditRole);
}

void TGridDelegate::destroyEditor(QWidget* Editor, const QModelIndex& Index) const {
  if (Editor != FEditor) {
    QStyledItemDelegate::destroyEditor(Editor, Index);
    return;
  }
  // Text and cell are read before Forget, which resets the cell to (-1, -1). The store and the set
  // event come last, so a handler already finds Editor() null. They run on each close, typed in or
  // not, except while discarding or once the grid is detached.
  const QString Value = FEditor->text();
  const int Col = FModel->EditorCol();
  const int Row = FModel->EditorRow();
  Forget();
  QStyledItemDelegate::destroyEditor(Editor, Index);
  if (FDiscarding || !FGrid)
    return;
  FModel->setData(FModel->index(Row, Col), Value, Qt::EditRole);
  const TStringGrid::SetEditTextEvent Handler = FGrid->OnSetEditText;
  if (Handler)
    Handler(Col, Row, Value);
}

void TGridDelegate::Discard() {
  if (!FEditor)
    return;
  // The flag is up only while closeEditor is emitted: the view answers by calling destroyEditor,
  // which then skips the store and the set event.
  FDiscarding = true;
  emit closeEditor(FEditor.data(), QAbstractItemDelegate::NoHint);
  FDiscarding = false;
  // The view ignores an editor it has not registered yet (one closed from
  // inside its opening get event); it must stop counting as open all the same.
  Forget();
}

bool TGridDelegate::eventFilter(QObject* Object, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress && Object == FEditor && FGrid &&
      static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && FEditor->text() != FLoadedText) {
    // The handler run by UserEdited may close the editor or load it again. The QPointer shows
    // whether it was deleted, and the copy of FLoadedText stays the same under the reference
    // passed on.
    const QPointer<QLineEdit> Line = FEditor.data();
    const QString Loaded = FLoadedText;
    Line->setText(Loaded);
    // setText does not emit textEdited, so the change is reported by hand.
    UserEdited(Line, Loaded);
    if (!Line)
      return true;
  }
  // With the editor still alive, Escape goes on to the base class, which closes it.
  return QStyledItemDelegate::eventFilter(Object, Event);
}

void TGridDelegate::Forget() const {
  FEditor = nullptr;
  FModel->SetEditorCell(-1, -1);
}

void TGridDelegate::UserEdited(QLineEdit* Editor, const QString& Value) const {
  // An editor that is no longer the current one is ignored, since the model's editor cell would
  // not be its own.
  if (Editor != FEditor || !FGrid)
    return;
  const int Col = FModel->EditorCol();
  const int Row = FModel->EditorRow();
  FModel->setData(FModel->index(Row, Col), Value, Qt::EditRole);
  const TStringGrid::SetEditTextEvent Handler = FGrid->OnSetEditText;
  if (Handler)
    Handler(Col, Row, Value);
}
