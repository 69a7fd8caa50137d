#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class TGridModel;
class TStringGrid;

// Draws the frames of the marks over the cells and runs the in-place editor
// with its two events. The view
// calls setEditorData when an editor opens and when its cell changes;
// destroyEditor runs once on every way an editor closes, after the view has
// let go of it. Handlers are called through a copy, so that one may replace
// itself while it runs.
class TGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TGridDelegate(TStringGrid* Grid, TGridModel* Model);

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const override;
  // The cell as the style draws it, with the fill and font the model gives,
  // and the frames of the pivot cell and of the next pivot row over it.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Model,
                    const QModelIndex& Index) const override;
  void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override;

  QLineEdit* Editor() const { return FEditor; }

  // Closes the open editor without storing its text or raising an event.
  void Discard();

  // The grid is going away: nothing may reach it or its handlers any more.
  void Detach() { FGrid = nullptr; }

 protected:
  // Escape puts back the text the cell had when the editor last loaded, as a
  // change of the user's, so the set event sees it before the editor closes.
  bool eventFilter(QObject* Object, QEvent* Event) override;

 private:
  void Forget() const;
  // The user changed the text: the cell takes it without reloading the
  // editor, then the handler sees it.
  void UserEdited(QLineEdit* Editor, const QString& Value) const;

  TStringGrid* FGrid;
  TGridModel* FModel;
  mutable QPointer<QLineEdit> FEditor;
  mutable QString FLoadedText;
  bool FDiscarding = false;
};
