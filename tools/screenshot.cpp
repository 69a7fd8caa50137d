// Saves pictures of the real window in its main states, for looking at the design.
#include "platform/string_grid.h"
#include "window/dialog.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

void Save(TMainForm& Form, const QString& Folder, const QString& Name) {
  QApplication::processEvents();
  const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".png"));
  if (!Form.grab().save(Path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
  }
}

void EnterRow(TMainForm& Form, const QStringList& Coefficients, const QString& Rhs, bool Greater) {
  const int Row = Problem.ConCount;
  for (int Col = 0; Col < Coefficients.size(); ++Col) {
    Form.TableGB->SetCell(Col, Row, Coefficients[Col]);
  }
  Form.TableB->SetCell(0, Row, Rhs);
  (Greater ? Form.Big : Form.Small)->click();
  Form.Add->click();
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

  EnterRow(Form, {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("4"), true);
  EnterRow(Form, {QStringLiteral("3"), QStringLiteral("1")}, QStringLiteral("6"), true);
  Save(Form, Folder, QStringLiteral("two_rows"));

  Form.TableCP->SetCell(0, 0, QStringLiteral("1"));
  Form.TableCP->SetCell(1, 0, QStringLiteral("1"));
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
  return 0;
}
