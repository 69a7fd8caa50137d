#include "window/app_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <array>

namespace {

// The sizes drawn at build time and kept in the resources.
constexpr std::array<int, 7> DrawnSizes = {16, 24, 32, 48, 64, 128, 256};
// What the window system gets with the window: the title bar, the task bar
// and the switcher use these. Desktops take larger pictures from the
// installed icon theme; here they are read only when something asks for them.
constexpr int LargestOffered = 64;

QString DrawnFile(int Size) {
  return QStringLiteral(":/icons/%1x%1/apps/dualsimplex.png").arg(Size);
}

// The drawn size that serves a request: the smallest at least as large, else the largest.
int DrawnSizeFor(const QSize& Requested) {
  const int Wanted = std::max(Requested.width(), Requested.height());
  for (int Size : DrawnSizes) {
    if (Size >= Wanted)
      return Size;
  }
  return DrawnSizes.back();
}

// Reads a drawn size on first use and keeps it; a request between two sizes is scaled down.
class TAppIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
    const int Index = IndexOf(DrawnSizeFor(Size));
    QPixmap& Drawn = FDrawn[Index];
    if (Drawn.isNull()) {
      // The format is known: no image plugin needs to be asked about the file.
      QImageReader Reader(DrawnFile(DrawnSizes[Index]), "png");
      Reader.setAutoDetectImageFormat(false);
      Drawn = QPixmap::fromImage(Reader.read());
    }
    if (Drawn.isNull() || Drawn.size() == Size)
      return Drawn;
    return Drawn.scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
    Painter->drawPixmap(Rect, pixmap(Rect.size(), Mode, State));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> Sizes;
    for (int Size : DrawnSizes) {
      if (Size <= LargestOffered)
        Sizes.append(QSize(Size, Size));
    }
    return Sizes;
  }

  QIconEngine* clone() const override { return new TAppIconEngine(*this); }

 private:
  static int IndexOf(int Size) {
    return int(std::find(DrawnSizes.begin(), DrawnSizes.end(), Size) - DrawnSizes.begin());
  }

  std::array<QPixmap, DrawnSizes.size()> FDrawn;
};

}  // namespace

QIcon AppIcon() {
  return QIcon(new TAppIconEngine);
}
