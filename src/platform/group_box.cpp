#include "platform/group_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

void TGroupBox::paintEvent(QPaintEvent* Event) {
  // A whole repaint, as when the window first shows, is drawn as a plain group
  // box draws it; the picture serves the small repaints under a changed label.
  if (QRegion(rect()).subtracted(Event->region()).isEmpty()) {
    QGroupBox::paintEvent(Event);
    return;
  }
  const qreal Ratio = devicePixelRatioF();
  if (FPicture.isNull() || FPictureTitle != title() || FPicture.devicePixelRatio() != Ratio) {
    FPicture = QPixmap(size() * Ratio);
    FPicture.setDevicePixelRatio(Ratio);
    FPicture.fill(Qt::transparent);
    // What a painter on the widget itself would start with.
    QPainter Picture(&FPicture);
    Picture.setFont(font());
    Picture.setPen(palette().color(foregroundRole()));
    Picture.setBackground(palette().brush(backgroundRole()));
    QStyleOptionGroupBox Option;
    initStyleOption(&Option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &Option, &Picture, this);
    FPictureTitle = title();
  }
  QPainter Painter(this);
  Painter.drawPixmap(0, 0, FPicture);
}

void TGroupBox::changeEvent(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
      FPicture = QPixmap();
      break;
    default:
      break;
  }
  QGroupBox::changeEvent(Event);
}

void TGroupBox::resizeEvent(QResizeEvent* Event) {
  FPicture = QPixmap();
  QGroupBox::resizeEvent(Event);
}
