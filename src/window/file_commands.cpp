#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "window/dialog.h"
#include "window/problem_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

// Файл → Открыть… and Сохранить…: the dialogs around the problem file routines.

namespace {

const QString ProblemFilter = QStringLiteral("Задача CPLEX LP (*.lp);;Задача MPS (*.mps)");
const QString OpenFilter = QStringLiteral("Задачи ЛП (*.lp *.mps);;") + ProblemFilter;

}  // namespace

void TMainForm::OpenClick(QObject*) {
  const QString Path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Открыть задачу"), FFileFolder, OpenFilter);
  if (Path.isEmpty()) {
    return;
  }
  FFileFolder = QFileInfo(Path).absolutePath();
  OpenProblemFile(Path);
}

void TMainForm::SaveClick(QObject*) {
  QString Filter;
  const QString Chosen = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить задачу"),
      QDir(FFileFolder).filePath(QStringLiteral("задача.lp")), ProblemFilter, &Filter);
  if (Chosen.isEmpty()) {
    return;
  }
  const QString Path = PathWithFilterSuffix(Chosen, Filter);
  FFileFolder = QFileInfo(Path).absolutePath();
  SaveProblemFile(Path);
  Hint->setText(QStringLiteral("Задача сохранена в файл «%1».").arg(QFileInfo(Path).fileName()));
}
