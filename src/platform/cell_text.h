#pragma once

#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QString>

// Draws a cell's text exactly as QPainter::drawText(Rect, Qt::AlignLeft |
// Qt::AlignVCenter | Qt::TextSingleLine, Text) draws it, in the painter's font
// and pen, clipped to Rect where it does not fit. A number is drawn from its
// glyphs without being laid out: a repaint of the tableau draws dozens of
// numbers, and laying each out took almost as long as drawing it.
class TCellText {
 public:
  void Draw(QPainter& Painter, const QRect& Rect, const QString& Text) const;

 private:
  // The raw font of the last fonts asked for: a grid draws in its font and
  // in the bold of the pivot cell.
  const QRawFont& RawFontOf(const QFont& Font) const;

  struct TEntry {
    QFont Font;
    QRawFont Raw;
  };
  mutable TEntry FEntries[2];
  mutable int FNext = 0;
};
