/*
 * Starts from the main window's frame corner, then clamps to the screen's available area.
 */
#include "window/beside.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceBeside(const QWidget& Main, QWidget& Window) {
  QPoint Place = Main.frameGeometry().topRight() + QPoint(8, 0);
  if (const QScreen* Screen = Main.screen()) {
    const QRect Room = Screen->availableGeometry();
    // The left edge wins when the window is too wide.
    Place.setX(std::max(Room.left(), std::min(Place.x(), Room.right() - Window.width())));
    Place.setY(std::max(Room.top(), Place.y()));
  }
  Window.move(Place);
}
