/*
 * Keeps its own scene and paints it into the widget's current rectangle on each paint event.
 */
#include "picture/picture_canvas.h"

#include "picture/picture_painter.h"

#include <QPainter>

#include <utility>

TPictureCanvas::TPictureCanvas(QWidget* Parent) : QWidget(Parent) {
  // Qt then skips erasing the background, so PaintPicture has to cover the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(480, 320);
}

void TPictureCanvas::SetScene(TPictureScene Scene) {
  FScene = std::move(Scene);
  update();
}

void TPictureCanvas::paintEvent(QPaintEvent*) {
  QPainter P(this);
  PaintPicture(P, FScene, rect());
}
