#include "window/app_icon.h"

#include <QSize>
#include <QString>

QIcon AppIcon() {
  // Each size is read only when something asks for it.
  QIcon Icon;
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    Icon.addFile(QStringLiteral(":/icons/%1x%1/apps/dualsimplex.png").arg(Size), QSize(Size, Size));
  }
  return Icon;
}
