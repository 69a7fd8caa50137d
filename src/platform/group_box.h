#pragma once

#include <QGroupBox>
#include <QPixmap>

// A group box that draws its frame and title once into a picture, and repaints
// a part of itself from that picture; a whole repaint is drawn as a plain group
// box draws it. A label inside it changes on every tick of a run, and each time
// the style would lay out the title and look up the frame's image again for the
// few pixels under the label.
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QPixmap FPicture;
  // The title the picture shows: setTitle sends no event.
  QString FPictureTitle;
};
