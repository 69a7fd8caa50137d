#include "files/file_access.h"

#include "files/file_format.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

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

// Qt 6.4 reports an open that the system refused as OpenError, not as
// PermissionsError; whether the user may do it at all tells the two apart
// (root may, so root is told as before).
QFileDevice::FileError OpenFailure(QFileDevice::FileError Error, bool Allowed) {
  return Error == QFileDevice::OpenError && !Allowed ? QFileDevice::PermissionsError : Error;
}

// Only a regular file is read. Anything else is refused by its kind before it
// is opened: opening a FIFO waits for a writer, and reading a device or a
// socket may never end.
void RefuseAllButRegularFile(const QString& Path) {
  namespace fs = std::filesystem;
  std::error_code Error;
  const fs::file_status Status = fs::status(QFileInfo(Path).filesystemFilePath(), Error);
  if (Error == std::errc::permission_denied) {
    throw EProgramError(QStringLiteral("Файл %1 не открывается: нет доступа к папке «%2»")
                            .arg(FileLabel(Path), QFileInfo(Path).absoluteDir().dirName()));
  }
  if (Error == std::errc::too_many_symbolic_link_levels) {
    Raise(QStringLiteral("%1 — ссылка, которая ведёт по кругу, а не файл задачи"), Path);
  }
  switch (Status.type()) {
    case fs::file_type::regular:
      return;
    case fs::file_type::directory:
      Raise(QStringLiteral("%1 — это папка, а не файл задачи"), Path);
    case fs::file_type::fifo:
      Raise(QStringLiteral("%1 — это канал (FIFO), а не файл задачи"), Path);
    case fs::file_type::socket:
      Raise(QStringLiteral("%1 — это сокет, а не файл задачи"), Path);
    case fs::file_type::block:
    case fs::file_type::character:
      Raise(QStringLiteral("%1 — это устройство, а не файл задачи"), Path);
    case fs::file_type::not_found:
      Raise(QStringLiteral("Файл %1 не найден"), Path);
    default:
      break;
  }
  if (Error) {
    Raise(QStringLiteral("Файл %1 не открывается: нет доступа или файл занят"), Path);
  }
  Raise(QStringLiteral("%1 — особый файл системы, а не файл задачи"), Path);
}

}  // namespace

QByteArray ReadWholeFile(const QString& Path) {
  RefuseAllButRegularFile(Path);
  const QString TooLarge = QStringLiteral("Файл %1 слишком велик для задачи: больше 1 МБ");
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) {
    Raise(QStringLiteral("Файл %1 не открывается: ") +
              Reason(OpenFailure(File.error(), QFileInfo(Path).isReadable())),
          Path);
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

QString UnreadableReason(const QString& Path) {
  namespace fs = std::filesystem;
  std::error_code Error;
  const fs::file_status Status = fs::status(QFileInfo(Path).filesystemFilePath(), Error);
  // A folder on the way that may not be looked into hides the file: it is there, out of reach.
  if (Error == std::errc::permission_denied) {
    return QCoreApplication::translate("FileAccess", "нет доступа");
  }
  if (!fs::is_regular_file(Status)) {
    return QCoreApplication::translate("FileAccess", "файл не найден");
  }
  return QFileInfo(Path).isReadable() ? QString()
                                      : QCoreApplication::translate("FileAccess", "нет доступа");
}

void WriteWholeFile(const QString& Path, const QByteArray& Bytes, const QString& Failure) {
  WriteFileAsItGoes(
      Path, [&Bytes](QIODevice& File) { return File.write(Bytes) == Bytes.size(); }, Failure);
}

void WriteFileAsItGoes(const QString& Path, const std::function<bool(QIODevice& File)>& Write,
                       const QString& Failure) {
  const QFileInfo Info(Path);
  const bool Existed = Info.exists();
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
    Raise(Failure + QStringLiteral(": файл %1 не создаётся — ") +
              Reason(OpenFailure(File.error(), QFileInfo(Info.absolutePath()).isWritable())),
          Path);
  }
  const bool Written = Write(File) && File.error() == QFileDevice::NoError;
  if (!Written || !File.commit()) {
    // A short write without an error is a full disk (or a file size limit).
    const QFileDevice::FileError Error =
        File.error() == QFileDevice::NoError ? QFileDevice::ResourceError : File.error();
    Raise(Failure + QStringLiteral(": файл %1 не записан — ") + Reason(Error) +
              (Existed ? QStringLiteral("; прежний файл остался как был") : QString()),
          Path);
  }
}
