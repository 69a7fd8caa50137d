#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "window/app_settings.h"
#include "window/dialog.h"
#include "window/problem_files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

// Файл → Открыть… and Сохранить…: the dialogs around the problem file routines.

namespace {

const QString ProblemFilter = QStringLiteral("Задача CPLEX LP (*.lp);;Задача MPS (*.mps)");
const QString OpenFilter = QStringLiteral("Задачи ЛП (*.lp *.mps);;") + ProblemFilter;

}  // namespace

void TMainForm::OpenClick(QObject*) {
  const QString Path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть задачу"),
                                                    StoredFolder(TFolderKind::Files), OpenFilter);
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
  QString Folder = StoredFolder(TFolderKind::Files);
  const QString Path = AskSavePath(this, QStringLiteral("Сохранить задачу"), Folder,
                                   QStringLiteral("задача.lp"), ProblemFilter);
  if (Path.isEmpty()) {
    return;
  }
  StoreFolder(TFolderKind::Files, Folder);
  SaveProblemFile(Path);
  AddRecentFile(Path);
  Hint->setText(QStringLiteral("Задача сохранена в файл «%1».").arg(QFileInfo(Path).fileName()));
}
