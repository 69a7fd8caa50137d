#include "files/file_access.h"

#include "files/file_format.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void Raise(const QString& Text, const QString& Path) {
  throw EProgramError(Text.arg(FileLabel(Path)));
}

// Why a file could not be opened, read or written, in the user's words.
QString Reason(QFileDevice::FileError Error) {
  switch (Error) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("нет доступа");
    case QFileDevice::ResourceError:
      return QStringLiteral("не хватает места на диске");
    case QFileDevice::WriteError:
      return QStringLiteral("ошибка записи на диск");
    case QFileDevice::ReadError:
      return QStringLiteral("ошибка чтения с диска");
    default:
      return QStringLiteral("нет доступа или файл занят");
  }
}

}  // namespace

QByteArray ReadWholeFile(const QString& Path) {
  const QFileInfo Info(Path);
  if (Info.isDir()) {
    Raise(QStringLiteral("%1 — это папка, а не файл задачи"), Path);
  }
  if (!Info.exists()) {
    Raise(QStringLiteral("Файл %1 не найден"), Path);
  }
  const QString TooLarge = QStringLiteral("Файл %1 слишком велик для задачи: больше 16 МБ");
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) {
    Raise(QStringLiteral("Файл %1 не открывается: ") + Reason(File.error()), Path);
  }
  if (File.size() > MaxProblemFileBytes) {
    Raise(TooLarge, Path);
  }
  // One byte more than the limit tells a file that grew after the size check.
  QByteArray Bytes = File.read(MaxProblemFileBytes + 1);
  if (File.error() != QFileDevice::NoError) {
    Raise(QStringLiteral("Файл %1 не читается: ") + Reason(File.error()), Path);
  }
  if (Bytes.size() > MaxProblemFileBytes) {
    Raise(TooLarge, Path);
  }
  return Bytes;
}

void WriteWholeFile(const QString& Path, const QByteArray& Bytes, const QString& Failure) {
  const QFileInfo Info(Path);
  if (Info.isDir()) {
    Raise(Failure + QStringLiteral(": %1 — это папка"), Path);
  }
  if (!Info.absoluteDir().exists()) {
    Raise(Failure + QStringLiteral(": нет папки, в которой должен лежать файл %1"), Path);
  }
  QSaveFile File(Path);
  // Unbuffered: a buffered write that fails only when commit flushes it is
  // committed all the same (Qt 6.4), which would put a cut-off file in place.
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Raise(Failure + QStringLiteral(": файл %1 не создаётся — ") + Reason(File.error()), Path);
  }
  const bool Written = File.write(Bytes) == Bytes.size();
  if (!Written || !File.commit()) {
    // A short write without an error is a full disk (or a file size limit).
    const QFileDevice::FileError Error =
        File.error() == QFileDevice::NoError ? QFileDevice::ResourceError : File.error();
    Raise(Failure + QStringLiteral(": файл %1 не записан — ") + Reason(Error) +
              QStringLiteral("; прежний файл остался как был"),
          Path);
  }
}
