#pragma once

#include "picture/convex_polygon.h"
#include "picture/picture_scene.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// Where the parts of the picture go in the area it is painted into.
struct TPictureLayout {
  QRectF Plot;    // the x1-x2 plane, the view filling it
  QRectF Legend;  // the problem, the level of Z and the path in words, on the right
};

TPictureLayout PictureLayout(const QRectF& Area);

// The pixel of a point inside the view: the exact position within the view,
// rounded to a double only at the end.
QPointF PlotPoint(const QRectF& Plot, const TExactRect& View, const TExactPoint& Point);

// The whole picture: what to draw comes from the scene, the doubles only place it.
// A scene too large for doubles paints the error's message instead.
void PaintPicture(QPainter& P, const TPictureScene& Scene, const QRectF& Area);
