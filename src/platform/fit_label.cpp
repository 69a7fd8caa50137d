#include "platform/fit_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <cmath>

namespace {

// Below this height a text is no longer read; it is drawn clipped rather than smaller.
constexpr int SmallestHeight = 6;

// Characters that drawText treats as more than text.
bool PlainText(const QString& Text) {
  for (const QChar Char : Text) {
    const char16_t Unit = Char.unicode();
    if (Unit == u'\t' || Unit == u'\r' || Unit == u'\n' || Unit == u'\x9c')
      return false;
  }
  return true;
}

}  // namespace

QRect TFitLabel::Room() const {
  const int Margin = margin();
  return contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
}

int TFitLabel::DrawFlags() const {
  return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
}

std::optional<TFitLabel::TLaidOut> TFitLabel::LayOut(const QFont& Font) const {
  const Qt::Alignment Align = alignment();
  if (!wordWrap() || text().isEmpty() || layoutDirection() != Qt::LeftToRight ||
      (Align & (Qt::AlignRight | Qt::AlignJustify)) || !PlainText(text()))
    return std::nullopt;
  // As drawText does: lines a leading apart, each on a whole pixel, left
  // aligned while laid out; the block and each line are placed afterwards.
  const QRectF Inside(Room());
  auto Layout = std::make_shared<QTextLayout>(text(), Font, this);
  QTextOption Option;
  Option.setAlignment(Qt::AlignLeft);
  Option.setTextDirection(Qt::LeftToRight);
  Layout->setTextOption(Option);
  Layout->setCacheEnabled(true);
  const qreal Leading = QFontMetricsF(QFont(Font, this)).leading();
  qreal Height = -Leading;
  qreal Width = 0.0;
  Layout->beginLayout();
  for (QTextLine Line = Layout->createLine(); Line.isValid(); Line = Layout->createLine()) {
    Line.setLineWidth(std::max<qreal>(0.0, Inside.width()));
    Height = std::ceil(Height + Leading);
    Line.setPosition(QPointF(0.0, Height));
    Height += Line.ascent() + Line.descent();
    Width = std::max(Width, Line.naturalTextWidth());
  }
  Layout->endLayout();
  qreal Y = 0.0;
  if (Align & Qt::AlignBottom)
    Y = Inside.height() - Height;
  else if (Align & Qt::AlignVCenter)
    Y = (Inside.height() - Height) / 2;
  const qreal X = (Align & Qt::AlignHCenter) ? (Inside.width() - Width) / 2 : 0.0;
  return TLaidOut{std::move(Layout), QRectF(Inside.x() + X, Inside.y() + Y, Width, Height)};
}

bool TFitLabel::Fits(const QFont& Font) const {
  const QRect Inside = Room();
  const QFontMetrics Metrics(Font);
  if (!wordWrap())
    return Metrics.horizontalAdvance(text()) <= Inside.width();
  return Metrics.boundingRect(Inside, DrawFlags(), text()).height() <= Inside.height();
}

QFont TFitLabel::ShownFont() const {
  const QRect Inside = Room();
  const int Flags = DrawFlags();
  if (FFound && FFound->Text == text() && FFound->Room == Inside && FFound->Flags == Flags &&
      FFound->Font == font() && FFound->Direction == layoutDirection())
    return FFound->Shown;
  QFont Font = font();
  std::optional<TLaidOut> Lines;
  for (int Height = Font.pixelSize(); Height > SmallestHeight; --Height) {
    Font.setPixelSize(Height);
    Lines = LayOut(Font);
    // drawText's own measure gives the same height as the lines laid out.
    if (Lines ? Lines->Bounds.height() <= Inside.height() : Fits(Font))
      break;
    Lines.reset();
  }
  FFound = TFound{text(), Inside, font(), Flags, layoutDirection(), Font, std::move(Lines)};
  return Font;
}

void TFitLabel::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  // A new text repaints the inside alone; the frame would only be clipped away.
  if (!contentsRect().contains(Event->rect()))
    drawFrame(&Painter);
  Painter.setFont(ShownFont());
  Painter.setPen(palette().color(foregroundRole()));
  // What the font was found for: the room, the flags and the text.
  const TFound& Found = *FFound;
  if (!Found.Lines) {
    if (Found.Flags == (Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine))
      FLine.Draw(Painter, Found.Room, Found.Text);
    else
      Painter.drawText(Found.Room, Found.Flags, Found.Text);
    return;
  }
  const TLaidOut& Lines = *Found.Lines;
  const QRectF Inside(Found.Room);
  // A word longer than the line still overflows it, and is clipped as drawText clips it.
  if (!Inside.contains(Lines.Bounds))
    Painter.setClipRect(Inside, Qt::IntersectClip);
  const qreal Y = Lines.Bounds.y() - Inside.y();
  for (int k = 0; k < Lines.Layout->lineCount(); ++k) {
    const QTextLine Line = Lines.Layout->lineAt(k);
    const qreal X =
        (alignment() & Qt::AlignHCenter) ? (Inside.width() - Line.horizontalAdvance()) / 2 : 0.0;
    Line.draw(&Painter, QPointF(Inside.x() + X, Inside.y() + Y));
  }
}
