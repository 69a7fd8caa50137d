#pragma once

#include <QLabel>

// A label of a fixed size whose text is never cut off: a text too large for
// the label is drawn in a smaller font, just small enough to fit. Without
// word wrap the text is one line and must fit the width; with it the text
// wraps and its lines must fit the height. The text and the font the label
// reports stay as they were set. The text is plain text: a name in it that
// looks like markup shows as it is.
class TFitLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TFitLabel(QWidget* Parent = nullptr);

  // The font the text is drawn in now.
  QFont ShownFont() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  // Inside the frame and the margin.
  QRect Room() const;
  int DrawFlags() const;
  bool Fits(const QFont& Font) const;
};
