#include "platform/fit_label.h"

#include <QPainter>

namespace {

// Below this height a text is no longer read; it is drawn clipped rather than smaller.
constexpr int SmallestHeight = 6;

}  // namespace

QFont TFitLabel::ShownFont() const {
  QFont Font = font();
  const int Room = contentsRect().width();
  for (int Height = Font.pixelSize(); Height > SmallestHeight; --Height) {
    Font.setPixelSize(Height);
    if (QFontMetrics(Font).horizontalAdvance(text()) <= Room)
      break;
  }
  return Font;
}

void TFitLabel::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  Painter.setFont(ShownFont());
  Painter.setPen(palette().color(foregroundRole()));
  Painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}
