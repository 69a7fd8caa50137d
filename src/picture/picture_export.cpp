/*
 * Turns a scene into a PNG or SVG file, or into an image in memory. Both formats go through
 * PaintPicture with an area that starts at (0, 0), so they carry the same drawing. SavePicture
 * checks the suffix, builds all the bytes in a buffer and only then opens the target, so a PNG
 * that fails to encode never reaches the file.
 */
#include "picture/picture_export.h"

#include "picture/picture_painter.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

QString WriteFailure() {
  return QCoreApplication::translate("PictureExport",
                                     "ошибка записи, возможно, нет места на диске");
}

[[noreturn]] void RaiseSaveError(const QString& Path, const QString& Reason) {
  //: %1 is the file's path, %2 why it was not saved
  throw EProgramError(
      QCoreApplication::translate("PictureExport", "Не удалось сохранить рисунок в файл «%1»: %2")
          .arg(QDir::toNativeSeparators(Path), Reason));
}

// The view box equals the size, so one drawing unit is one pixel. The painter is declared after
// the generator and so destroyed first, which ends the document while the generator and its device
// still exist.
void SaveSvg(const TPictureScene& Scene, QIODevice& Device, const QSize& Size) {
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Device);
  Generator.setSize(Size);
  Generator.setViewBox(QRect(QPoint(0, 0), Size));
  Generator.setResolution(96);
  Generator.setTitle(QCoreApplication::translate("PictureExport", "График задачи"));
  QPainter P(&Generator);
  PaintPicture(P, Scene, QRectF(QPointF(0, 0), Size));
}

}  // namespace

QImage PictureImage(const TPictureScene& Scene, const QSize& Size) {
  // The pixels start uninitialised; the fill of the whole area that opens PaintPicture gives them
  // their first value.
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  QPainter P(&Image);
  PaintPicture(P, Scene, QRectF(QPointF(0, 0), Size));
  return Image;
}

void SavePicture(const TPictureScene& Scene, const QString& Path, const QSize& Size) {
  // Only the part after the last dot counts: "plan.v2.SVG" gives "svg", and a name without a dot
  // is refused.
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix != QLatin1String("png") && Suffix != QLatin1String("svg")) {
    RaiseSaveError(Path,
                   QCoreApplication::translate("PictureExport",
                                               "рисунок сохраняется только в форматах PNG и SVG, с "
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
    RaiseSaveError(Path, WriteFailure());
  }
  QSaveFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    RaiseSaveError(
        Path, QCoreApplication::translate("PictureExport",
                                          "файл не открывается для записи: нет такой папки или нет "
                                          "прав на запись"));
  }
  // A short write counts as a failure, and commit runs only after a full one. Without a commit
  // QSaveFile drops what was written, so an existing file keeps its content.
  if (File.write(Bytes) != Bytes.size() || !File.commit()) {
    RaiseSaveError(Path, WriteFailure());
  }
}

QString PictureFileFilter() {
  return QCoreApplication::translate("PictureExport", "Рисунок PNG (*.png)") +
         QStringLiteral(";;") + QCoreApplication::translate("PictureExport", "Рисунок SVG (*.svg)");
}
