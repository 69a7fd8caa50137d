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

// Text names the file as %1 and the reason as %2.
[[noreturn]] void Raise(const QString& Text, const QString& Path, const QString& Why) {
  throw EProgramError(Text.arg(FileLabel(Path), Why));
}

// Text begins with Failure (%1: what was not saved) and names the file as %2.
[[noreturn]] void RaiseFailure(const QString& Text, const QString& Failure, const QString& Path) {
  throw EProgramError(Text.arg(Failure, FileLabel(Path)));
}

// The same with the reason as %3.
[[noreturn]] void RaiseFailure(const QString& Text, const QString& Failure, const QString& Path,
                               const QString& Why) {
  throw EProgramError(Text.arg(Failure, FileLabel(Path), Why));
}

// Why a file could not be opened, read or written, in the user's words.
QString Reason(QFileDevice::FileError Error) {
  switch (Error) {
    case QFileDevice::PermissionsError:
      return QCoreApplication::translate("FileAccess", "нет доступа");
    case QFileDevice::ResourceError:
      return QCoreApplication::translate("FileAccess", "не хватает места на диске");
    case QFileDevice::WriteError:
      return QCoreApplication::translate("FileAccess", "ошибка записи на диск");
    case QFileDevice::ReadError:
      return QCoreApplication::translate("FileAccess", "ошибка чтения с диска");
    default:
      return QCoreApplication::translate("FileAccess", "нет доступа или файл занят");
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
    //: %2 is the name of the folder that may not be looked into
    throw EProgramError(QCoreApplication::translate(
                            "FileAccess", "Файл %1 не открывается: нет доступа к папке «%2»")
                            .arg(FileLabel(Path), QFileInfo(Path).absoluteDir().dirName()));
  }
  if (Error == std::errc::too_many_symbolic_link_levels) {
    Raise(QCoreApplication::translate("FileAccess",
                                      "%1 — ссылка, которая ведёт по кругу, а не файл задачи"),
          Path);
  }
  switch (Status.type()) {
    case fs::file_type::regular:
      return;
    case fs::file_type::directory:
      Raise(QCoreApplication::translate("FileAccess", "%1 — это папка, а не файл задачи"), Path);
    case fs::file_type::fifo:
      Raise(QCoreApplication::translate("FileAccess", "%1 — это канал (FIFO), а не файл задачи"),
            Path);
    case fs::file_type::socket:
      Raise(QCoreApplication::translate("FileAccess", "%1 — это сокет, а не файл задачи"), Path);
    case fs::file_type::block:
    case fs::file_type::character:
      Raise(QCoreApplication::translate("FileAccess", "%1 — это устройство, а не файл задачи"),
            Path);
    case fs::file_type::not_found:
      Raise(QCoreApplication::translate("FileAccess", "Файл %1 не найден"), Path);
    default:
      break;
  }
  if (Error) {
    Raise(QCoreApplication::translate("FileAccess",
                                      "Файл %1 не открывается: нет доступа или файл занят"),
          Path);
  }
  Raise(QCoreApplication::translate("FileAccess", "%1 — особый файл системы, а не файл задачи"),
        Path);
}

}  // namespace

QByteArray ReadWholeFile(const QString& Path) {
  RefuseAllButRegularFile(Path);
  const QString TooLarge =
      QCoreApplication::translate("FileAccess", "Файл %1 слишком велик для задачи: больше 1 МБ");
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) {
    //: %2 is why, e.g. "нет доступа"
    Raise(QCoreApplication::translate("FileAccess", "Файл %1 не открывается: %2"), Path,
          Reason(OpenFailure(File.error(), QFileInfo(Path).isReadable())));
  }
  if (File.size() > MaxProblemFileBytes) {
    Raise(TooLarge, Path);
  }
  // One byte more than the limit tells a file that grew after the size check.
  QByteArray Bytes = File.read(MaxProblemFileBytes + 1);
  if (File.error() != QFileDevice::NoError) {
    //: %2 is why, e.g. "ошибка чтения с диска"
    Raise(QCoreApplication::translate("FileAccess", "Файл %1 не читается: %2"), Path,
          Reason(File.error()));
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
    //: %1 is what was not saved, e.g. "Задача не сохранена"; %2 the file's name
    RaiseFailure(QCoreApplication::translate("FileAccess", "%1: %2 — это папка"), Failure, Path);
  }
  if (!Info.absoluteDir().exists()) {
    //: %1 is what was not saved, e.g. "Задача не сохранена"; %2 the file's name
    RaiseFailure(
        QCoreApplication::translate("FileAccess", "%1: нет папки, в которой должен лежать файл %2"),
        Failure, Path);
  }
  QSaveFile File(Path);
  // Unbuffered: a buffered write that fails only when commit flushes it is
  // committed all the same (Qt 6.4), which would put a cut-off file in place.
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    //: %1 is what was not saved, e.g. "Задача не сохранена"; %2 the file's name; %3 why
    RaiseFailure(QCoreApplication::translate("FileAccess", "%1: файл %2 не создаётся — %3"),
                 Failure, Path,
                 Reason(OpenFailure(File.error(), QFileInfo(Info.absolutePath()).isWritable())));
  }
  const bool Written = Write(File) && File.error() == QFileDevice::NoError;
  if (!Written || !File.commit()) {
    // A short write without an error is a full disk (or a file size limit).
    const QFileDevice::FileError Error =
        File.error() == QFileDevice::NoError ? QFileDevice::ResourceError : File.error();
    //: %1 is what was not saved, e.g. "Задача не сохранена"; %2 the file's name; %3 why
    const QString Kept = QCoreApplication::translate(
        "FileAccess", "%1: файл %2 не записан — %3; прежний файл остался как был");
    //: %1 is what was not saved, e.g. "Задача не сохранена"; %2 the file's name; %3 why
    const QString Lost = QCoreApplication::translate("FileAccess", "%1: файл %2 не записан — %3");
    RaiseFailure(Existed ? Kept : Lost, Failure, Path, Reason(Error));
  }
}
