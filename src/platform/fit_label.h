#pragma once

#include <QLabel>

// A one-line label of a fixed size that is never clipped: a text wider than
// the label is drawn in a smaller font, just small enough to fit. The text and
// the font the label reports stay as they were set.
class TFitLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The font the text is drawn in now.
  QFont ShownFont() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};
