// Saves pictures of the real window in its main states, for looking at the design.
#include "analysis/analysis_window.h"
#include "history/journal_window.h"
#include "picture/picture_window.h"
#include "platform/language.h"
#include "support/problem_entry.h"
#include "support/typical_picture.h"
#include "window/dialog.h"
#include "window/report_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void SaveImage(const QImage& Image, const QString& Folder, const QString& Name) {
  const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".png"));
  if (!Image.save(Path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
  }
}

void Save(QWidget& Form, const QString& Folder, const QString& Name) {
  QApplication::processEvents();
  SaveImage(Form.grab().toImage(), Folder, Name);
}

// The same in grey, as a black-and-white print shows the marks.
void SaveWithGrey(QWidget& Form, const QString& Folder, const QString& Name) {
  Save(Form, Folder, Name);
  SaveImage(Form.grab().toImage().convertToFormat(QImage::Format_Grayscale8), Folder,
            Name + QStringLiteral("_grey"));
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

  // The marks of each step and the row the next one takes; the status line says why.
  Form.Step->click();
  Tick(Form);
  SaveWithGrey(Form, Folder, QStringLiteral("marked_step"));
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
  // The journal beside the window: the first step of the run, then the added constraint.
  Form.ActJournal->trigger();
  auto* Journal = Form.findChild<TJournalWindow*>();
  Journal->Entries->setCurrentRow(0);
  Save(*Journal, Folder, QStringLiteral("journal_step"));
  Journal->Entries->setCurrentRow(3);
  Save(*Journal, Folder, QStringLiteral("journal_added_constraint"));
  Journal->hide();
  // The analysis of the optimum after the added constraint.
  Form.ActAnalysis->trigger();
  auto* Analysis = Form.findChild<TAnalysisWindow*>();
  Save(*Analysis, Folder, QStringLiteral("analysis"));
  Analysis->hide();
  // ./lab screenshot shows the report's first page through pdftoppm.
  SaveReport(QDir(Folder).filePath(QStringLiteral("report.pdf")));
  SaveReport(QDir(Folder).filePath(QStringLiteral("report.html")));

  Form.SetZoom(150);
  Save(Form, Folder, QStringLiteral("zoom150"));
  Form.SetZoom(200);
  Save(Form, Folder, QStringLiteral("zoom200"));
  Form.SetZoom(100);

  // The guide, with the colours of the marks.
  Form.ActHelp->trigger();
  for (QWidget* Window : QApplication::topLevelWidgets()) {
    if (Window->isVisible() && Window->windowTitle() == QStringLiteral("Как пользоваться")) {
      Save(*Window, Folder, QStringLiteral("help"));
      Window->close();
    }
  }
  // The same run in fractions, then the Gomory cut at its optimum and the
  // integer optimum after it.
  Form.ButRepeat->click();
  EnterProblem(Form, {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}});
  Form.ActFractions->trigger();
  Form.Step->click();
  Tick(Form);
  Tick(Form);
  Save(Form, Folder, QStringLiteral("fractions_running"));
  Tick(Form);
  Form.Gomory->click();
  Save(Form, Folder, QStringLiteral("gomory_proposal"));
  Form.dopogr->click();
  Form.Step->click();
  Tick(Form);
  Tick(Form);
  Save(Form, Folder, QStringLiteral("gomory_integer_optimum"));
  Form.ActFractions->trigger();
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

  // «Решаю сам»: the row chosen, a wrong column named, then the new values
  // typed and checked, one of them wrong.
  Form.ButRepeat->click();
  EnterProblem(Form, {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}});
  Form.ActSelfCheck->trigger();
  Form.ActCheckNumbers->trigger();
  Form.Step->click();
  Form.CellClick(Form.TableNB, 0, 1);
  Form.CellClick(Form.TableCP, 1, 0);
  Save(Form, Folder, QStringLiteral("self_check_choice"));
  Form.CellClick(Form.TableGB, 0, 0);
  Form.TableB->Retype({{0, 0, QStringLiteral("-2")}, {0, 1, QStringLiteral("2")}});
  Form.TableCP->Retype({{1, 0, QStringLiteral("0.67")}});
  Form.TableZ->Retype({{0, 0, QStringLiteral("-2")}});
  Form.ActCheck->trigger();
  SaveWithGrey(Form, Folder, QStringLiteral("self_check_numbers"));
  Form.ActSelfCheck->trigger();

  // The picture of the same run at its optimum, then after x1 <= 1 was added.
  TPictureWindow Picture(&Form);
  Picture.SetModel(TypicalPicture());
  Picture.show();
  Picture.activateWindow();
  Save(Picture, Folder, QStringLiteral("picture_optimum"));
  Picture.SetModel(TypicalPictureWithAddedRow());
  Save(Picture, Folder, QStringLiteral("picture_added_constraint"));
  Picture.hide();
  Form.hide();

  // The window in English, made after its catalogue as --lang en makes it:
  // a refused press, then the optimum after an added constraint, at 100 % and 200 %.
  const TLanguageTexts English(QString::fromLatin1(EnglishCode));
  Problem = TProblemState{};
  TMainForm EnglishForm;
  EnglishForm.show();
  EnglishForm.activateWindow();
  EnglishForm.Step->click();
  Save(EnglishForm, Folder, QStringLiteral("en_refused"));
  EnterProblem(EnglishForm, {{1, 1}, {{{1, 2}, true, 4}, {{3, 1}, true, 6}}, {}});
  EnglishForm.Step->click();
  for (int k = 0; k < 3; ++k) {
    Tick(EnglishForm);
  }
  EnglishForm.dopogr->click();
  Save(EnglishForm, Folder, QStringLiteral("en_added_constraint"));
  EnglishForm.SetZoom(200);
  Save(EnglishForm, Folder, QStringLiteral("en_zoom200"));
  return 0;
}
