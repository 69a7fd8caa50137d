/*
 * Runs the save and open dialogs and gives back one path, empty when cancelled. Both take the
 * caller's folder by reference and change it only after acceptance, so cancelling leaves it alone.
 * A save path passes through PathWithFilterSuffix before it is returned.
 */
#include "platform/file_names.h"

#include "platform/file_dialog_texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString PathWithFilterSuffix(const QString& Path, const QString& SelectedFilter) {
  // Whatever follows the last dot of the name counts as a suffix, so "plan.v2" gets nothing added.
  if (Path.isEmpty() || !QFileInfo(Path).suffix().isEmpty()) {
    return Path;
  }
  // Captures the first suffix of the filter: "(*.jpg *.jpeg)" gives ".jpg", while "(*)" does not
  // match and leaves the path as it is.
  static const QRegularExpression Pattern(QStringLiteral("\\*(\\.[^ )]+)"));
  const QRegularExpressionMatch Match = Pattern.match(SelectedFilter);
  return Match.hasMatch() ? Path + Match.captured(1) : Path;
}

QString AskSavePath(QWidget* Parent, const QString& Caption, QString& Folder, const QString& Name,
                    const QString& Filters, QString* ChosenFilter) {
  QFileDialog Dialog(Parent, Caption, QDir(Folder).filePath(Name), Filters);
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  PrepareFileDialog(Dialog);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
    return QString();
  }
  const QString Filter = Dialog.selectedNameFilter();
  const QString Path = PathWithFilterSuffix(Dialog.selectedFiles().front(), Filter);
  Folder = QFileInfo(Path).absolutePath();
  if (ChosenFilter) {
    *ChosenFilter = Filter;
  }
  return Path;
}

QString AskOpenPath(QWidget* Parent, const QString& Caption, QString& Folder,
                    const QString& Filters) {
  QFileDialog Dialog(Parent, Caption, Folder, Filters);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  PrepareFileDialog(Dialog);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
    return QString();
  }
  const QString Path = Dialog.selectedFiles().front();
  Folder = QFileInfo(Path).absolutePath();
  return Path;
}
