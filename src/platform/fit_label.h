#pragma once

#include "platform/cell_text.h"

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <optional>

// A label of a fixed size that is never clipped: a text too large for the
// label is drawn in a smaller font, just small enough to fit. Without word
// wrap the text is one line and must fit the width; with it the text wraps
// and its lines must fit the height. The text and the font the label reports
// stay as they were set.
class TFitLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The font the text is drawn in now.
  QFont ShownFont() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  // A wrapped text laid out once, both to tell whether it fits and to be
  // drawn: the status line takes a new sentence on every tick.
  struct TLaidOut {
    std::shared_ptr<QTextLayout> Layout;
    QRectF Bounds;  // of its lines, placed in the room
  };

  // Inside the frame and the margin.
  QRect Room() const;
  int DrawFlags() const;
  bool Fits(const QFont& Font) const;
  // The text laid out in Font exactly as QPainter::drawText lays it out in
  // the room with DrawFlags; none where that takes more than lines of text
  // (tabs, line breaks, a right or justified alignment, right to
  // left), which are then measured and drawn by drawText itself.
  std::optional<TLaidOut> LayOut(const QFont& Font) const;

  // The last font found and what it was found for: a label is repainted far
  // more often than its text, size or font change.
  struct TFound {
    QString Text;
    QRect Room;
    QFont Font;
    int Flags = 0;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
    QFont Shown;
    std::optional<TLaidOut> Lines;  // the text laid out in Shown, when it fits that way
  };
  mutable std::optional<TFound> FFound;
  // A left-aligned single line, such as Z, is drawn as a cell draws its number:
  // Z takes a new value on every tick.
  TCellText FLine;
};
