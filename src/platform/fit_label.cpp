#include "platform/fit_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Below this height a text is no longer read; it is drawn clipped rather than smaller.
constexpr int SmallestHeight = 7;

}  // namespace

QRect TFitLabel::Room() const {
  const int Margin = margin();
  return contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
}

int TFitLabel::DrawFlags() const {
  return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
}

bool TFitLabel::Fits(const QFont& Font) const {
  const QRect Inside = Room();
  const QFontMetrics Metrics(Font);
  if (!wordWrap())
    return Metrics.horizontalAdvance(text()) <= Inside.width();
  return Metrics.boundingRect(Inside, DrawFlags(), text()).height() <= Inside.height();
}

QFont TFitLabel::ShownFont() const {
  QFont Font = font();
  for (int Height = Font.pixelSize(); Height > SmallestHeight && !Fits(Font);)
    Font.setPixelSize(--Height);
  return Font;
}

TFitLabel::TFitLabel(QWidget* Parent) : QLabel(Parent) {
  setTextFormat(Qt::PlainText);
}

void TFitLabel::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  drawFrame(&Painter);
  Painter.setFont(ShownFont());
  Painter.setPen(palette().color(foregroundRole()));
  // drawText clips what still does not fit at the smallest height.
  Painter.drawText(Room(), DrawFlags(), text());
}
