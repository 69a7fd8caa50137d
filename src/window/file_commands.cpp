#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "window/app_settings.h"
#include "window/dialog.h"
#include "window/problem_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

// Файл → Открыть… and Сохранить…: the dialogs around the problem file routines.

namespace {

// Made when a dialog opens, in the language of the window.
QString ProblemFilter() {
  return QCoreApplication::translate("WindowFileDialogs", "Задача CPLEX LP (*.lp)") +
         QStringLiteral(";;") +
         QCoreApplication::translate("WindowFileDialogs", "Задача MPS (*.mps)");
}

QString OpenFilter() {
  return QCoreApplication::translate("WindowFileDialogs", "Задачи ЛП (*.lp *.mps)") +
         QStringLiteral(";;") + ProblemFilter();
}

}  // namespace

void TMainForm::OpenClick(QObject*) {
  QString Folder = StoredFolder(TFolderKind::Files);
  const QString Path = AskOpenPath(this, tr("Открыть задачу"), Folder, OpenFilter());
  if (Path.isEmpty()) {
    return;
  }
  OpenFile(Path);
}

void TMainForm::OpenFile(const QString& Path) {
  // The folder is where the user looked, also when the file is refused.
  StoreFolder(TFolderKind::Files, QFileInfo(Path).absolutePath());
  OpenProblemFile(Path);
  AddRecentFile(Path);
}

void TMainForm::SaveClick(QObject*) {
  SaveProblem();
}

bool TMainForm::SaveProblem() {
  QString Folder = StoredFolder(TFolderKind::Files);
  const QString Path =
      AskSavePath(this, tr("Сохранить задачу"), Folder, tr("задача.lp"), ProblemFilter());
  if (Path.isEmpty()) {
    return false;
  }
  StoreFolder(TFolderKind::Files, Folder);
  SaveProblemFile(Path);
  AddRecentFile(Path);
  Hint->setText(tr("Задача сохранена в файл «%1».").arg(QFileInfo(Path).fileName()));
  return true;
}
