#include "platform/cell_text.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

namespace {

// The characters of a number text with an ASCII separator: one glyph each,
// left to right, nothing for a shaper to join or reorder; the grids' font
// kerns no pair of them (the test compares every size with drawText).
bool NumberCharacters(const QString& Text) {
  for (const QChar Char : Text) {
    const char16_t Unit = Char.unicode();
    const bool Digit = Unit >= u'0' && Unit <= u'9';
    if (!Digit && Unit != u'-' && Unit != u'+' && Unit != u'.' && Unit != u',' && Unit != u'E' &&
        Unit != u'e')
      return false;
  }
  return !Text.isEmpty();
}

}  // namespace

const QRawFont& TCellText::RawFontOf(const QFont& Font) const {
  for (const TEntry& Entry : FEntries) {
    if (Entry.Raw.isValid() && Entry.Font == Font)
      return Entry.Raw;
  }
  TEntry& Entry = FEntries[FNext];
  FNext = (FNext + 1) % 2;
  Entry = {Font, QRawFont::fromFont(Font)};
  return Entry.Raw;
}

void TCellText::Draw(QPainter& Painter, const QRect& Rect, const QString& Text) const {
  const int Flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  if (!NumberCharacters(Text) || Painter.layoutDirection() == Qt::RightToLeft) {
    Painter.drawText(Rect, Flags, Text);
    return;
  }
  const QRawFont& Raw = RawFontOf(Painter.font());
  const QList<quint32> Glyphs = Raw.glyphIndexesForString(Text);
  if (!Raw.isValid() || Glyphs.size() != Text.size() || Glyphs.contains(0)) {
    Painter.drawText(Rect, Flags, Text);
    return;
  }
  // As drawText places its one line: the glyphs at their advances, the line
  // centred by its ascent and descent, clipped when it leaves the rectangle.
  const QList<QPointF> Advances = Raw.advancesForGlyphIndexes(Glyphs);
  QList<QPointF> Positions;
  Positions.reserve(Advances.size());
  qreal Width = 0.0;
  for (const QPointF& Advance : Advances) {
    Positions.append(QPointF(Width, 0.0));
    Width += Advance.x();
  }
  const QRectF Room(Rect);
  // A 15-digit number in a narrow cell shows its first few digits: the
  // glyphs whose ink begins beyond the cell would only be clipped away.
  qsizetype Shown = Glyphs.size();
  while (Shown > 0 && Positions.at(Shown - 1).x() + Raw.boundingRect(Glyphs.at(Shown - 1)).left() >=
                          Room.width())
    --Shown;
  QGlyphRun Run;
  Run.setRawFont(Raw);
  Run.setGlyphIndexes(Glyphs.first(Shown));
  Run.setPositions(Positions.first(Shown));
  const qreal Height = Raw.ascent() + Raw.descent();
  const qreal Top = Room.y() + (Room.height() - Height) / 2;
  const bool Clip = !Room.contains(QRectF(Room.x(), Top, Width, Height));
  if (Clip) {
    Painter.save();
    Painter.setClipRect(Room, Qt::IntersectClip);
  }
  Painter.drawGlyphRun(QPointF(Room.x(), Top + Raw.ascent()), Run);
  if (Clip)
    Painter.restore();
}
