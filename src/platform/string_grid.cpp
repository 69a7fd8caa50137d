#include "platform/string_grid.h"

#include "platform/grid_delegate.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

constexpr int DefaultColWidth = 50;
constexpr int DefaultRowHeight = 30;

constexpr int Horizontal = 0;
constexpr int Vertical = 1;

}  // namespace

TStringGrid::TStringGrid(QWidget* Parent, int ColCount, int RowCount)
    : QTableView(Parent),
      FModel(new TGridModel(this, std::max(1, ColCount), std::max(1, RowCount))),
      FDelegate(new TGridDelegate(this, FModel)) {
  // The headers are hidden and sized before the model comes: a visible header
  // measures its sections' labels, and every later size change walks all of them.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  SetCellSize(DefaultColWidth, DefaultRowHeight);
  setModel(FModel);
  setItemDelegate(FDelegate);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // A number too long for its cell shows its first digits, cut off at the
  // edge as a classic grid shows it; its tooltip holds the whole text.
  setTextElideMode(Qt::ElideNone);
  // Cells keep the system's window colour (white), whatever colour the parent has.
  QPalette Colours = palette();
  const QPalette System = QGuiApplication::palette();
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    Colours.setColor(Group, QPalette::Base, System.color(Group, QPalette::Base));
  setPalette(Colours);
  SetEditable(false);
  connect(FModel, &TGridModel::ProgramWritten, this,
          [this] { selectionModel()->clearSelection(); });
}

TStringGrid::~TStringGrid() {
  // An editor still open closes without an event, and nothing reaches the handlers after.
  FDelegate->Discard();
  FDelegate->Detach();
  // The partners share the list, and an entry left in it would have them call a grid that is gone.
  for (const std::shared_ptr<TScrollGroup>& Group : FScrollGroups) {
    if (Group)
      Group->erase(std::remove(Group->begin(), Group->end(), this), Group->end());
  }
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
  // At least one row stays. An editor in row 4 closes when Count is 4, since rows 0 to 3 remain,
  // and it goes before the model shrinks.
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
  // The stored width is read once, before the first write, so the loop covers the whole row even
  // if emptying cells shortens it.
  for (int Col = FModel->StoredColumns(ARow) - 1; Col >= 0; --Col)
    FModel->Write(Col, ARow, QString());
}

void TStringGrid::SetEditable(bool Editable) {
  FEditable = Editable;
  FModel->SetEditable(Editable);
  // A click on the selected cell is handled here, not by Qt's SelectedClicked,
  // which waits for the double-click interval and drops the keys typed meanwhile.
  setEditTriggers(Editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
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

void TStringGrid::SetCellSize(int Width, int Height) {
  // The minimum comes first: a style's own minimum section size could otherwise keep cells larger
  // than asked for.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(Width);
  verticalHeader()->setDefaultSectionSize(Height);
}

void TStringGrid::SetMark(int ACol, int ARow, TCellMark Mark) {
  FModel->AddMark(ACol, ARow, Mark);
}

TCellMarks TStringGrid::Marks(int ACol, int ARow) const {
  return FModel->Marks(ACol, ARow);
}

void TStringGrid::ClearMarks() {
  FModel->ClearMarks();
}

TGridContents TStringGrid::Contents() const {
  return FModel->Contents();
}

void TStringGrid::SetContents(const TGridContents& Contents) {
  FDelegate->Discard();
  FModel->SetContents(Contents);
}

TTypedCells TStringGrid::TypedCells() const {
  return FModel->Typed();
}

void TStringGrid::ForgetTyped() {
  FModel->ForgetTyped();
}

void TStringGrid::Retype(const TTypedCells& Cells) {
  FModel->Retype(Cells);
}

void TStringGrid::SetLockedCells(TCellPredicate Locked) {
  FModel->SetLockedCells(std::move(Locked));
  RefreshCells();
}

bool TStringGrid::Locked(int ACol, int ARow) const {
  return FModel->Locked(ACol, ARow);
}

void TStringGrid::RefreshCells() {
  viewport()->update();
}

void TStringGrid::SetDividerAfter(int ACol) {
  ACol = std::max(-1, ACol);
  if (ACol == FDividerAfter)
    return;
  FDividerAfter = ACol;
  viewport()->update();
}

void TStringGrid::SetToolTips(TCellTextFunction ToolTip) {
  FModel->SetToolTips(std::move(ToolTip));
}

void TStringGrid::ScrollHome() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  // Clear moves the current cell without selecting it and drops the selection there was.
  selectionModel()->setCurrentIndex(FModel->index(0, 0), QItemSelectionModel::Clear);
}

void TStringGrid::ShowCell(int ACol, int ARow) {
  // The range must know rows and columns just added.
  executeDelayedItemsLayout();
  const int Col = ACol >= 0 ? ACol : std::max(0, columnAt(0));
  scrollTo(FModel->index(ARow, Col), QAbstractItemView::EnsureVisible);
  // Partners show the same offset in viewports of their own sizes: the cell's
  // row (column) must fit the smallest of them.
  for (int Direction : {Horizontal, Vertical}) {
    const std::shared_ptr<TScrollGroup>& Group = FScrollGroups[Direction];
    if (!Group || (Direction == Horizontal && ACol < 0)) {
      continue;
    }
    const QHeaderView* Header = Direction == Horizontal ? horizontalHeader() : verticalHeader();
    const int Index = Direction == Horizontal ? Col : ARow;
    const int Start = Header->sectionPosition(Index);
    const int End = Start + Header->sectionSize(Index);
    int Extent = std::numeric_limits<int>::max();
    for (const TStringGrid* Partner : *Group) {
      const QSize Room = Partner->viewport()->size();
      Extent = std::min(Extent, Direction == Horizontal ? Room.width() : Room.height());
    }
    QScrollBar* Bar = ScrollBar(Direction);
    int Offset = Bar->value();
    Offset = std::max(Offset, End - Extent);
    Offset = std::min(Offset, Start);
    Bar->setValue(Offset);
  }
}

// Gives the grids one shared list and links their bars. The two directions are kept apart, so a
// grid can share its rows with one set of grids and its columns with another.
void TStringGrid::ScrollTogether(Qt::Orientation Orientation,
                                 const std::vector<TStringGrid*>& Grids) {
  const int Direction = Orientation == Qt::Horizontal ? Horizontal : Vertical;
  auto Group = std::make_shared<TScrollGroup>(Grids);
  for (TStringGrid* Grid : Grids) {
    Grid->FScrollGroups[Direction] = Group;
    // By pixel, so that a range longer than the grid's own content still scrolls it.
    if (Direction == Horizontal)
      Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    else
      Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(Grid->ScrollBar(Direction), &QScrollBar::valueChanged, Grid,
            [Grid, Direction](int Value) {
              // A range change inside the grid's own layout may clamp it for a
              // moment; updateGeometries puts the offset back.
              if (Grid->FUpdatingGeometry)
                return;
              // Setting a partner's bar fires its own signal, which comes back here; this ends
              // because setValue emits nothing when the value is unchanged.
              for (TStringGrid* Partner : *Grid->FScrollGroups[Direction])
                Partner->ScrollBar(Direction)->setValue(Value);
            });
    // Each call records one grid's own range and widens the group's, so after the last grid all
    // the bars reach equally far.
    Grid->updateGeometries();
  }
}

QLineEdit* TStringGrid::OpenEditor() const {
  return FDelegate->Editor();
}

void TStringGrid::FlushUpdates() {
  FModel->Flush();
}

void TStringGrid::mousePressEvent(QMouseEvent* Event) {
  const QModelIndex Index = indexAt(Event->position().toPoint());
  // Judged before the base class handles the press, because that makes the clicked cell current
  // and selected, and a first click would then look like a second one.
  FPressedOnSelected = FEditable && Event->button() == Qt::LeftButton &&
                       Event->modifiers() == Qt::NoModifier && Index.isValid() &&
                       Index == currentIndex() && selectionModel()->isSelected(Index) &&
                       !OpenEditor();
  QTableView::mousePressEvent(Event);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event) {
  QTableView::mouseReleaseEvent(Event);
  // The release must be on the current cell, so a drag that ends elsewhere opens nothing; an
  // editor already open by now is left alone.
  const bool Open =
      FPressedOnSelected && indexAt(Event->position().toPoint()) == currentIndex() && !OpenEditor();
  FPressedOnSelected = false;
  if (Open)
    edit(currentIndex());
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
  QTableView::paintEvent(Event);
  if (FDividerAfter < 0 || FDividerAfter >= ColCount() - 1)
    return;
  // Over the grid line at the right edge of the column, as wide as a mark's frame.
  const int Line = columnViewportPosition(FDividerAfter) + columnWidth(FDividerAfter) - 1;
  // A row of 60 pixels gives a width of 4; with Line at 149 the bar covers 146 to 149 and stays
  // inside its column.
  const int Width = std::max(2, rowHeight(0) / 15);
  QPainter Painter(viewport());
  Painter.fillRect(QRect(Line - Width + 1, 0, Width, viewport()->height()), CellColours::Divider);
}

void TStringGrid::updateGeometries() {
  // The base class sets the ranges from this grid's content alone and may clamp the values. With
  // an own maximum of 200, a partner's of 500 and an offset of 450, the value drops to 200, the
  // range goes back to 500, and setValue restores 450.
  const int Offsets[2] = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
  FUpdatingGeometry = true;
  QTableView::updateGeometries();
  FUpdatingGeometry = false;
  for (int Direction : {Horizontal, Vertical}) {
    const std::shared_ptr<TScrollGroup>& Group = FScrollGroups[Direction];
    if (!Group)
      continue;
    QScrollBar* Bar = ScrollBar(Direction);
    Bar->setSingleStep(Direction == Horizontal ? horizontalHeader()->defaultSectionSize()
                                               : verticalHeader()->defaultSectionSize());
    // Read before the loop below raises the bar to the group's maximum; after it, the value would
    // no longer tell what this grid needs by itself.
    FOwnMaximum[Direction] = Bar->maximum();
    int Maximum = 0;
    for (const TStringGrid* Partner : *Group)
      Maximum = std::max(Maximum, Partner->FOwnMaximum[Direction]);
    for (TStringGrid* Partner : *Group)
      Partner->ScrollBar(Direction)->setMaximum(Maximum);
    Bar->setValue(Offsets[Direction]);
  }
}

QScrollBar* TStringGrid::ScrollBar(int Direction) const {
  return Direction == Horizontal ? horizontalScrollBar() : verticalScrollBar();
}
