// Writes the program's icon as PNG files in the hicolor layout, for
// installation and for the program's resources.
#include "icon_drawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication App(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_icon FOLDER\n");
    return 2;
  }
  const QDir Root(QString::fromLocal8Bit(argv[1]));
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString Folder = QStringLiteral("%1x%1/apps").arg(Size);
    if (!Root.mkpath(Folder) ||
        !DrawAppIcon(Size).save(Root.filePath(Folder + QStringLiteral("/dualsimplex.png")))) {
      std::fprintf(stderr, "cannot write the %d pixel icon\n", Size);
      return 1;
    }
  }
  return 0;
}
