#include "platform/string_grid.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace {

constexpr int DefaultColWidth = 50;
constexpr int DefaultRowHeight = 30;
constexpr int CellMargin = 2;

// A rectangle of cells, empty while Left > Right.
struct TCellRect {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;

  bool Empty() const { return Left > Right || Top > Bottom; }
  bool Contains(int ACol, int ARow) const {
    return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
  }
  void Include(int ACol, int ARow) {
    if (Empty()) {
      *this = {ACol, ARow, ACol, ARow};
      return;
    }
    Left = std::min(Left, ACol);
    Top = std::min(Top, ARow);
    Right = std::max(Right, ACol);
    Bottom = std::max(Bottom, ARow);
  }
};

}  // namespace

// The cell texts, the counts, and the batching of view updates. The store
// grows as cells are written and ignores the counts, so texts outside them
// survive a shrink and show again when a count grows.
class TGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TGridModel(QObject* Parent, int ColCount, int RowCount)
      : QAbstractTableModel(Parent), FColCount(ColCount), FRowCount(RowCount) {}

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override {
    return Parent.isValid() ? 0 : FRowCount;
  }
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override {
    return Parent.isValid() ? 0 : FColCount;
  }

  QVariant data(const QModelIndex& Index, int Role) const override {
    // The tooltip shows the whole text of a cell too narrow for it.
    if (!Index.isValid() ||
        (Role != Qt::DisplayRole && Role != Qt::EditRole && Role != Qt::ToolTipRole))
      return QVariant();
    return Text(Index.column(), Index.row());
  }

  Qt::ItemFlags flags(const QModelIndex& Index) const override {
    if (!Index.isValid())
      return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FEditable)
      Flags |= Qt::ItemIsEditable;
    return Flags;
  }

  const QString& Text(int ACol, int ARow) const {
    static const QString Blank;
    if (ACol < 0 || ARow < 0 || ARow >= static_cast<int>(FCells.size()))
      return Blank;
    const std::vector<QString>& Row = FCells[ARow];
    return ACol < static_cast<int>(Row.size()) ? Row[ACol] : Blank;
  }

  // Puts the text into the store without telling the view; false when the
  // cell already held it.
  bool Store(int ACol, int ARow, const QString& Value) {
    if (ACol < 0 || ARow < 0 || Text(ACol, ARow) == Value)
      return false;
    if (ARow >= static_cast<int>(FCells.size()))
      FCells.resize(ARow + 1);
    std::vector<QString>& Row = FCells[ARow];
    if (ACol >= static_cast<int>(Row.size()))
      Row.resize(ACol + 1);
    Row[ACol] = Value;
    return true;
  }

  // A program write. The cell under the open editor is reloaded at once;
  // every other visible cell joins the rectangle sent on the next flush.
  void Write(int ACol, int ARow, const QString& Value) {
    if (!Store(ACol, ARow, Value) || ACol >= FColCount || ARow >= FRowCount)
      return;
    if (ACol == FEditorCol && ARow == FEditorRow) {
      if (FLoadingEditor) {
        FReloadPending = true;
      } else {
        const QModelIndex Cell = index(ARow, ACol);
        emit dataChanged(Cell, Cell, {Qt::DisplayRole, Qt::EditRole});
      }
      return;
    }
    FDirty.Include(ACol, ARow);
    if (!FFlushQueued) {
      FFlushQueued = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            FFlushQueued = false;
            Flush();
          },
          Qt::QueuedConnection);
    }
  }

  int StoredColumns(int ARow) const {
    return ARow < static_cast<int>(FCells.size()) ? static_cast<int>(FCells[ARow].size()) : 0;
  }

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }

  void SetColCount(int Count) {
    if (Count > FColCount) {
      beginInsertColumns(QModelIndex(), FColCount, Count - 1);
      FColCount = Count;
      endInsertColumns();
    } else if (Count < FColCount) {
      beginRemoveColumns(QModelIndex(), Count, FColCount - 1);
      FColCount = Count;
      endRemoveColumns();
    }
  }

  void SetRowCount(int Count) {
    if (Count > FRowCount) {
      beginInsertRows(QModelIndex(), FRowCount, Count - 1);
      FRowCount = Count;
      endInsertRows();
    } else if (Count < FRowCount) {
      beginRemoveRows(QModelIndex(), Count, FRowCount - 1);
      FRowCount = Count;
      endRemoveRows();
    }
  }

  // Sends the dirty rectangle, clipped to the counts. A range update reloads
  // every editor inside it, so the editor's cell is cut out of the range.
  void Flush() {
    TCellRect Rect = FDirty;
    FDirty = TCellRect();
    Rect.Right = std::min(Rect.Right, FColCount - 1);
    Rect.Bottom = std::min(Rect.Bottom, FRowCount - 1);
    if (Rect.Empty())
      return;
    if (!Rect.Contains(FEditorCol, FEditorRow)) {
      Emit(Rect);
      return;
    }
    Emit({Rect.Left, Rect.Top, Rect.Right, FEditorRow - 1});
    Emit({Rect.Left, FEditorRow, FEditorCol - 1, FEditorRow});
    Emit({FEditorCol + 1, FEditorRow, Rect.Right, FEditorRow});
    Emit({Rect.Left, FEditorRow + 1, Rect.Right, Rect.Bottom});
  }

  void SetEditable(bool Editable) { FEditable = Editable; }

  void SetEditorCell(int ACol, int ARow) {
    FEditorCol = ACol;
    FEditorRow = ARow;
  }
  int EditorCol() const { return FEditorCol; }
  int EditorRow() const { return FEditorRow; }

  // While the editor loads its text, a write into its cell must not reload it
  // from inside the load; it is noted and the load runs again.
  void BeginEditorLoad() {
    FLoadingEditor = true;
    FReloadPending = false;
  }
  bool EndEditorLoad() {
    FLoadingEditor = false;
    return FReloadPending;
  }

 private:
  void Emit(const TCellRect& Rect) {
    if (!Rect.Empty())
      emit dataChanged(index(Rect.Top, Rect.Left), index(Rect.Bottom, Rect.Right),
                       {Qt::DisplayRole, Qt::EditRole});
  }

  std::vector<std::vector<QString>> FCells;  // [row][column]
  int FColCount;
  int FRowCount;
  bool FEditable = false;
  TCellRect FDirty;
  bool FFlushQueued = false;
  int FEditorCol = -1;
  int FEditorRow = -1;
  bool FLoadingEditor = false;
  bool FReloadPending = false;
};

// The in-place editor and its two events. The view calls setEditorData when
// an editor opens and when its cell changes; destroyEditor runs once on every
// way an editor closes, after the view has let go of it. Handlers are called
// through a copy, so that one may replace itself while it runs.
class TGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TGridDelegate(TStringGrid* Grid, TGridModel* Model)
      : QStyledItemDelegate(Grid), FGrid(Grid), FModel(Model) {}

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                        const QModelIndex& Index) const override {
    auto* Editor = new QLineEdit(Parent);
    Editor->setFrame(false);
    connect(Editor, &QLineEdit::textEdited, this,
            [this, Editor](const QString& Value) { UserEdited(Editor, Value); });
    FEditor = Editor;
    FModel->SetEditorCell(Index.column(), Index.row());
    return Editor;
  }

  // Plain text clipped to the cell, as a classic grid draws it: the style's item
  // painting lays every cell out afresh and makes a repaint of the tableau slow.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override {
    const bool Selected = Option.state & QStyle::State_Selected;
    const QPalette::ColorGroup Group = !(Option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (Option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    if (Selected)
      Painter->fillRect(Option.rect, Option.palette.brush(Group, QPalette::Highlight));
    Painter->setFont(Option.font);
    Painter->setPen(
        Option.palette.color(Group, Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(Option.rect.adjusted(CellMargin, 0, -CellMargin, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      FModel->Text(Index.column(), Index.row()));
  }

  void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
    auto* Line = qobject_cast<QLineEdit*>(Editor);
    if (!Line || !FGrid)
      return;
    QString Value;
    bool Again;
    do {
      Value = FModel->Text(Index.column(), Index.row());
      FModel->BeginEditorLoad();
      const TStringGrid::GetEditTextEvent Handler = FGrid->OnGetEditText;
      if (Handler)
        Handler(Index.column(), Index.row(), Value);
      Again = FModel->EndEditorLoad();
    } while (Again);
    Line->setText(Value);
    Line->selectAll();
  }

  void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const override {
    if (auto* Line = qobject_cast<QLineEdit*>(Editor))
      FModel->Store(Index.column(), Index.row(), Line->text());
  }

  void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override {
    if (Editor != FEditor) {
      QStyledItemDelegate::destroyEditor(Editor, Index);
      return;
    }
    const QString Value = FEditor->text();
    const int Col = FModel->EditorCol();
    const int Row = FModel->EditorRow();
    Forget();
    QStyledItemDelegate::destroyEditor(Editor, Index);
    if (FDiscarding || !FGrid)
      return;
    FModel->Write(Col, Row, Value);
    const TStringGrid::SetEditTextEvent Handler = FGrid->OnSetEditText;
    if (Handler)
      Handler(Col, Row, Value);
  }

  QLineEdit* Editor() const { return FEditor; }

  // Closes the open editor without storing its text or raising an event.
  void Discard() {
    if (!FEditor)
      return;
    FDiscarding = true;
    FGrid->closeEditor(FEditor, QAbstractItemDelegate::NoHint);
    FDiscarding = false;
    // The view ignores an editor it has not registered yet (one closed from
    // inside its opening get event); it must stop counting as open all the same.
    Forget();
  }

  // The grid is going away: nothing may reach it or its handlers any more.
  void Detach() { FGrid = nullptr; }

 private:
  void Forget() const {
    FEditor = nullptr;
    FModel->SetEditorCell(-1, -1);
  }

  // The user changed the text: the cell takes it without reloading the
  // editor, then the handler sees it.
  void UserEdited(QLineEdit* Editor, const QString& Value) const {
    if (Editor != FEditor || !FGrid)
      return;
    const int Col = FModel->EditorCol();
    const int Row = FModel->EditorRow();
    FModel->Store(Col, Row, Value);
    const TStringGrid::SetEditTextEvent Handler = FGrid->OnSetEditText;
    if (Handler)
      Handler(Col, Row, Value);
  }

  TStringGrid* FGrid;
  TGridModel* FModel;
  mutable QPointer<QLineEdit> FEditor;
  bool FDiscarding = false;
};

TStringGrid::TStringGrid(QWidget* Parent, int ColCount, int RowCount)
    : QTableView(Parent),
      FModel(new TGridModel(this, std::max(1, ColCount), std::max(1, RowCount))),
      FDelegate(new TGridDelegate(this, FModel)) {
  setModel(FModel);
  setItemDelegate(FDelegate);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
  verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // Cells keep the system's window colour (white), whatever colour the parent has.
  QPalette Colours = palette();
  const QPalette System = QGuiApplication::palette();
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    Colours.setColor(Group, QPalette::Base, System.color(Group, QPalette::Base));
  setPalette(Colours);
  SetEditable(false);
}

TStringGrid::~TStringGrid() {
  // An editor still open closes without an event, and nothing reaches the handlers after.
  FDelegate->Discard();
  FDelegate->Detach();
}

QString TStringGrid::Cell(int ACol, int ARow) const {
  return FModel->Text(ACol, ARow);
}

void TStringGrid::SetCell(int ACol, int ARow, const QString& Text) {
  FModel->Write(ACol, ARow, Text);
}

int TStringGrid::RowCount() const {
  return FModel->RowCount();
}

void TStringGrid::SetRowCount(int Count) {
  Count = std::max(1, Count);
  if (FModel->EditorRow() >= Count)
    FDelegate->Discard();
  FModel->SetRowCount(Count);
}

int TStringGrid::ColCount() const {
  return FModel->ColCount();
}

void TStringGrid::SetColCount(int Count) {
  Count = std::max(1, Count);
  if (FModel->EditorCol() >= Count)
    FDelegate->Discard();
  FModel->SetColCount(Count);
}

void TStringGrid::ClearColumn(int ACol) {
  for (int Row = 0; Row < FModel->RowCount(); ++Row)
    FModel->Write(ACol, Row, QString());
}

void TStringGrid::ClearRow(int ARow) {
  for (int Col = FModel->StoredColumns(ARow) - 1; Col >= 0; --Col)
    FModel->Write(Col, ARow, QString());
}

void TStringGrid::SetEditable(bool Editable) {
  FEditable = Editable;
  FModel->SetEditable(Editable);
  setEditTriggers(Editable
                      ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                      : QAbstractItemView::NoEditTriggers);
}

bool TStringGrid::Editable() const {
  return FEditable;
}

void TStringGrid::SetScrollBars(TScrollStyle Style) {
  const bool Horizontal = Style == TScrollStyle::Horizontal || Style == TScrollStyle::Both;
  const bool Vertical = Style == TScrollStyle::Vertical || Style == TScrollStyle::Both;
  setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QLineEdit* TStringGrid::OpenEditor() const {
  return FDelegate->Editor();
}

void TStringGrid::FlushUpdates() {
  FModel->Flush();
}

#include "string_grid.moc"
