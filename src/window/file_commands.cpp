#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "window/dialog.h"
#include "window/problem_files.h"

#include <QFileInfo>
#include <QLabel>

// Файл → Открыть… and Сохранить…: the dialogs around the problem file routines.

namespace {

const QString ProblemFilter = QStringLiteral("Задача CPLEX LP (*.lp);;Задача MPS (*.mps)");
const QString OpenFilter = QStringLiteral("Задачи ЛП (*.lp *.mps);;") + ProblemFilter;

}  // namespace

void TMainForm::OpenClick(QObject*) {
  const QString Path = AskOpenPath(this, QStringLiteral("Открыть задачу"), FFileFolder, OpenFilter);
  if (Path.isEmpty()) {
    return;
  }
  OpenProblemFile(Path);
}

void TMainForm::SaveClick(QObject*) {
  SaveProblem();
}

bool TMainForm::SaveProblem() {
  const QString Path = AskSavePath(this, QStringLiteral("Сохранить задачу"), FFileFolder,
                                   QStringLiteral("задача.lp"), ProblemFilter);
  if (Path.isEmpty()) {
    return false;
  }
  SaveProblemFile(Path);
  Hint->setText(QStringLiteral("Задача сохранена в файл «%1».").arg(QFileInfo(Path).fileName()));
  return true;
}
