#include "platform/file_names.h"

#include <QDir>
#include <QFileDialog>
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

QString AskSavePath(QWidget* Parent, const QString& Caption, QString& Folder, const QString& Name,
                    const QString& Filters, QString* ChosenFilter) {
  QString Filter;
  const QString Chosen =
      QFileDialog::getSaveFileName(Parent, Caption, QDir(Folder).filePath(Name), Filters, &Filter);
  if (Chosen.isEmpty()) {
    return Chosen;
  }
  const QString Path = PathWithFilterSuffix(Chosen, Filter);
  Folder = QFileInfo(Path).absolutePath();
  if (ChosenFilter) {
    *ChosenFilter = Filter;
  }
  return Path;
}
