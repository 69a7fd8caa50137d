/*
 * Renders a scene through PaintPicture as a raster image or as SVG, and saves it in two stages:
 * all bytes are built in memory, then written to the target through QSaveFile. The failures it
 * checks for end in an exception from RaiseSaveError.
 */
#include "picture/picture_export.h"

#include "picture/picture_painter.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

const QString PngFilter = QStringLiteral("Рисунок PNG (*.png)");
const QString SvgFilter = QStringLiteral("Рисунок SVG (*.svg)");
const QString WriteFailure = QStringLiteral("ошибка записи, возможно, нет места на диске");

[[noreturn]] void RaiseSaveError(const QString& Path, const QString& Reason) {
  throw EProgramError(QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2")
                          .arg(QDir::toNativeSeparators(Path), Reason));
}

void SaveSvg(const TPictureScene& Scene, QIODevice& Device, const QSize& Size) {
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Device);
  Generator.setSize(Size);
  // The view box has the same size as the picture, so one painter unit is one pixel of Size.
  Generator.setViewBox(QRect(QPoint(0, 0), Size));
  Generator.setResolution(96);
  Generator.setTitle(QStringLiteral("График задачи"));
  // Declared after the generator, the painter is destroyed first and finishes the SVG while the
  // generator and its device still exist.
  QPainter P(&Generator);
  PaintPicture(P, Scene, QRectF(QPointF(0, 0), Size));
}

}  // namespace

QImage PictureImage(const TPictureScene& Scene, const QSize& Size) {
  // A new QImage holds uninitialized pixels, so the painting must fill all of it.
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  QPainter P(&Image);
  PaintPicture(P, Scene, QRectF(QPointF(0, 0), Size));
  return Image;
}

void SavePicture(const TPictureScene& Scene, const QString& Path, const QSize& Size) {
  // Only the part after the last dot counts: "a.b.PNG" gives "png".
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix != QLatin1String("png") && Suffix != QLatin1String("svg")) {
    RaiseSaveError(Path, QStringLiteral("рисунок сохраняется только в форматах PNG и SVG, с "
                                        "расширением .png или .svg"));
  }
  // Drawn whole first, then written unbuffered: a buffered write that fails
  // only when commit flushes it is committed all the same (Qt 6.4).
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  if (Suffix == QLatin1String("svg")) {
    SaveSvg(Scene, Buffer, Size);
  } else if (!PictureImage(Scene, Size).save(&Buffer, "PNG")) {
    RaiseSaveError(Path, WriteFailure);
  }
  QSaveFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    RaiseSaveError(Path, QStringLiteral("файл не открывается для записи: нет такой папки или нет "
                                        "прав на запись"));
  }
  // A short write skips the commit; the exception then destroys File uncommitted, which discards
  // the new data and leaves an existing target untouched.
  if (File.write(Bytes) != Bytes.size() || !File.commit()) {
    RaiseSaveError(Path, WriteFailure);
  }
}

QString PictureFileFilter() {
  // Qt's file dialogs split the filter list at the double semicolon.
  return PngFilter + QStringLiteral(";;") + SvgFilter;
}
