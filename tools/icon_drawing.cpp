/*
 * Paints the icon in layers on a fixed 64 by 64 grid, scaled to the requested size.
 */
#include "icon_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

QImage DrawAppIcon(int Size) {
  QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, and the card leaves the corners uncovered.
  Image.fill(Qt::transparent);
  QPainter P(&Image);
  P.setRenderHint(QPainter::Antialiasing);
  // Pen widths scale too: at Size 16 the factor is 0.25, so a 2.5 pen covers 0.625 pixel.
  P.scale(Size / 64.0, Size / 64.0);

  QPainterPath Card;
  Card.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  P.fillPath(Card, QColor(255, 250, 205));
  P.setPen(QPen(QColor(0, 0, 128), 2.5));
  P.drawPath(Card);

  // Axes and a feasible region bounded below by ">=" rows.
  P.setPen(QPen(QColor(0, 0, 128), 2.5, Qt::SolidLine, Qt::RoundCap));
  P.drawLine(QPointF(12, 54), QPointF(56, 54));
  P.drawLine(QPointF(12, 54), QPointF(12, 8));
  const QPolygonF Region({QPointF(12, 14), QPointF(22, 34), QPointF(42, 48), QPointF(56, 54),
                          QPointF(56, 8), QPointF(12, 8)});
  // Without a pen the fill gets no outline; the polyline below strokes just the constraint edges.
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(0, 0, 128, 70));
  P.drawPolygon(Region);
  P.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.drawPolyline(QPolygonF({QPointF(12, 14), QPointF(22, 34), QPointF(42, 48), QPointF(56, 54)}));
  // The objective's level line touches the region at the optimal vertex.
  P.setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
  // Slope 38.4 / 32 = 1.2 gives y = 17.2 + 14 * 1.2 = 34 at x = 22, and lies between the adjoining
  // edges' slopes, 2 and 0.7.
  P.drawLine(QPointF(8, 17.2), QPointF(40, 55.6));
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(220, 0, 0));
  P.drawEllipse(QPointF(22, 34), 5, 5);
  return Image;
}
