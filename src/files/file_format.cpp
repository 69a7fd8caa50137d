/*
 * Judges a file by its path alone, without opening it; for an unknown suffix HasProblemFileSuffix
 * answers false where FileFormatOf throws, so both must know the same suffixes.
 */
#include "files/file_format.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QFileInfo>

bool HasProblemFileSuffix(const QString& Path) {
  // Only what follows the last dot counts: "a.LP" gives "lp", but "a.lp.bak" gives "bak" and is
  // refused.
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  return Suffix == QLatin1String("lp") || Suffix == QLatin1String("mps");
}

TFileFormat FileFormatOf(const QString& Path) {
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix == QLatin1String("lp")) {
    return TFileFormat::Lp;
  }
  if (Suffix == QLatin1String("mps")) {
    return TFileFormat::Mps;
  }
  throw EProgramError(
      QCoreApplication::translate("FileMessages",
                                  "Файл %1: неизвестный формат. Программа работает с "
                                  "форматами CPLEX LP и MPS, файлами .lp и .mps")
          .arg(FileLabel(Path)));
}

QString FileLabel(const QString& Path) {
  //: A file's name in quotation marks
  return QCoreApplication::translate("FileMessages", "«%1»").arg(QFileInfo(Path).fileName());
}
