#include "window/zoom.h"

#include "platform/fit_label.h"
#include "platform/string_grid.h"
#include "window/dialog.h"
#include "window/window_design.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

int Scaled(int Length, int Percent) {
  // The 50 rounds a half up for lengths from zero on: 26 at 125 % gives (3250 + 50) / 100 = 33.
  return (Length * Percent + 50) / 100;
}

void ScaleFont(QWidget* Control, int Height, int Percent) {
  QFont Font = Control->font();
  const int Pixels = Scaled(Height, Percent);
  // The same font set again would still be handed down to every child.
  if (Font.pixelSize() == Pixels)
    return;
  Font.setPixelSize(Pixels);
  Control->setFont(Font);
}

QRect ScaledRect(const QRect& Design, int Percent) {
  const int Left = Scaled(Design.left(), Percent);
  const int Top = Scaled(Design.top(), Percent);
  // The edge is one past the last pixel, which is where a touching neighbour begins. At 125 % a
  // control at 10 of width 10 runs from 13 to 25, so its width is 12; scaling the width itself
  // would give 13 and overlap the neighbour.
  const int Right = Scaled(Design.left() + Design.width(), Percent);
  const int Bottom = Scaled(Design.top() + Design.height(), Percent);
  return QRect(Left, Top, Right - Left, Bottom - Top);
}

void TMainForm::RecordDesign(QWidget* Parent) {
  for (QObject* Child : Parent->children()) {
    auto* Control = qobject_cast<QWidget*>(Child);
    if (!Control)
      continue;
    FDesign.push_back({Control, Control->geometry(), Control->font().pixelSize()});
    // Geometry is relative to the parent, so a group's children scale correctly inside their
    // scaled group.
    if (qobject_cast<QGroupBox*>(Control))
      RecordDesign(Control);
  }
}

void TMainForm::SetZoom(int Percent) {
  Percent = std::clamp(Percent, MinZoom, MaxZoom);
  FZoom = Percent;
  for (const TDesignedControl& Designed : FDesign) {
    ScaleFont(Designed.Control, Designed.FontHeight, Percent);
    Designed.Control->setGeometry(ScaledRect(Designed.Geometry, Percent));
    // A label sizes itself to its caption, which does not grow exactly with the zoom.
    if (auto* Label = qobject_cast<QLabel*>(Designed.Control);
        Label && !qobject_cast<TFitLabel*>(Label))
      Label->adjustSize();
    if (auto* Grid = qobject_cast<TStringGrid*>(Designed.Control))
      Grid->SetCellSize(Scaled(CellWidth, Percent), Scaled(CellHeight, Percent));
  }
  ScaleFont(Menu, FormTextHeight, Percent);
  for (QMenu* Popup : Menu->findChildren<QMenu*>())
    ScaleFont(Popup, FormTextHeight, Percent);
  ScaleFont(Hint, HintTextHeight, Percent);
  Panel1->setFixedSize(Scaled(PanelWidth, Percent), Scaled(PanelHeight, Percent));
  Hint->setFixedHeight(Scaled(HintHeight, Percent));
  if (FHelp)
    ScaleFont(FHelp, HelpTextHeight, Percent);
  ActZoomIn->setEnabled(Percent < MaxZoom);
  ActZoomOut->setEnabled(Percent > MinZoom);
  FitScreen();
}

void TMainForm::FitScreen() {
  // The window's own size: the menu bar, the whole panel and the status line.
  const QSize Whole(Panel1->width(),
                    Menu->heightForWidth(Panel1->width()) + Panel1->height() + Hint->height());
  setMaximumSize(Whole);
  const QScreen* Screen = screen();
  if (!Screen) {
    resize(Whole);
    return;
  }
  // The room the screen leaves, less the frame the window manager draws around it.
  const QRect Room = Screen->availableGeometry();
  const QSize Frame = isVisible() ? frameGeometry().size() - size() : QSize();
  resize(Whole.boundedTo(Room.size() - Frame));
  layout()->activate();
  // The window grows to the right and downwards; what would leave the screen moves back onto it.
  if (isVisible()) {
    const QRect Placed = frameGeometry();
    const int Left =
        std::max(Room.left(), std::min(Placed.left(), Room.right() - Placed.width() + 1));
    const int Top =
        std::max(Room.top(), std::min(Placed.top(), Room.bottom() - Placed.height() + 1));
    move(pos() + QPoint(Left, Top) - Placed.topLeft());
  }
}
