#include "platform/file_names.h"

#include <QFileInfo>
#include <QRegularExpression>

QString PathWithFilterSuffix(const QString& Path, const QString& SelectedFilter) {
  if (Path.isEmpty() || !QFileInfo(Path).suffix().isEmpty()) {
    return Path;
  }
  static const QRegularExpression Pattern(QStringLiteral("\\*(\\.[^ )]+)"));
  const QRegularExpressionMatch Match = Pattern.match(SelectedFilter);
  return Match.hasMatch() ? Path + Match.captured(1) : Path;
}
