// Saves pictures of the real window in its main states, for looking at the design.
#include "picture/picture_window.h"
#include "support/problem_entry.h"
#include "support/typical_picture.h"
#include "window/dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void Save(QWidget& Form, const QString& Folder, const QString& Name) {
  QApplication::processEvents();
  const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".png"));
  if (!Form.grab().save(Path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
  }
}

void Tick(TMainForm& Form) {
  Form.Timer->stop();
  Form.TimerTimer(Form.Timer);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  TMainForm Form;
  Form.show();
  Form.activateWindow();
  Save(Form, Folder, QStringLiteral("entry"));
  // A press that does not apply: the status line says why.
  Form.Add->click();
  Save(Form, Folder, QStringLiteral("refused"));

  // Minimise x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6.
  EnterProblem(Form, {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}});
  Save(Form, Folder, QStringLiteral("two_rows"));

  Form.Step->click();
  Tick(Form);
  Tick(Form);
  Save(Form, Folder, QStringLiteral("running"));
  Tick(Form);
  Save(Form, Folder, QStringLiteral("optimum"));

  Form.dopogr->click();
  Form.stringDop->SetCell(0, 0, QStringLiteral("1"));
  Form.b->SetCell(0, 0, QStringLiteral("1"));
  Form.dopogr->click();
  Save(Form, Folder, QStringLiteral("added_constraint"));
  Form.Step->click();
  Tick(Form);
  Tick(Form);
  Save(Form, Folder, QStringLiteral("added_optimum"));
  Form.SetZoom(150);
  Save(Form, Folder, QStringLiteral("zoom150"));
  Form.SetZoom(200);
  Save(Form, Folder, QStringLiteral("zoom200"));
  Form.SetZoom(100);

  // "С начала" undone by "Назад"; then a batch run held by Пауза.
  Form.ButRepeat->click();
  Form.Back->click();
  Save(Form, Folder, QStringLiteral("reset_undone"));
  Form.ButRepeat->click();
  EnterProblem(Form, {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}});
  Form.Paket->click();
  // A batch tick leaves the timer running.
  Form.TimerTimer(Form.Timer);
  Form.ActPause->trigger();
  Save(Form, Folder, QStringLiteral("paused"));

  // The picture of the same run at its optimum, then after x1 <= 1 was added.
  TPictureWindow Picture(&Form);
  Picture.SetModel(TypicalPicture());
  Picture.show();
  Picture.activateWindow();
  Save(Picture, Folder, QStringLiteral("picture_optimum"));
  Picture.SetModel(TypicalPictureWithAddedRow());
  Save(Picture, Folder, QStringLiteral("picture_added_constraint"));
  return 0;
}
