/*
 * Saves the run's report and copies tables for the menu commands. Saving asks for a path and a
 * file type, takes the report's form from that type, and writes under a progress dialog that can
 * stop it. Copying passes to CopyTable either the selected cells of the focused grid or the whole
 * current tableau. Most outcomes are told in the status line, Hint.
 */
#include "window/report_commands.h"

#include "history/tableau_table.h"
#include "platform/file_names.h"
#include "report/clipboard.h"
#include "report/report_file.h"
#include "window/app_settings.h"
#include "window/dialog.h"
#include "window/entered_problem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>

// Файл → Сохранить отчёт…, Правка → Копировать and Копировать таблицу целиком.

bool SaveReport(const QString& Path) {
  return SaveReport(Path, DefaultReportForm(MainForm->Session().Log));
}

bool SaveReport(const QString& Path, TReportForm Form) {
  // A copy: the progress dialog lets the timer tick meanwhile, and a tick adds to the log.
  const TRunLog Log = MainForm->Session().Log;
  QProgressDialog Progress(QCoreApplication::translate("WindowReport", "Отчёт сохраняется…"),
                           QCoreApplication::translate("WindowReport", "Отмена"), 0, 100, MainForm);
  Progress.setWindowTitle(QCoreApplication::translate("WindowReport", "Сохранить отчёт"));
  // A modal QProgressDialog handles pending events inside setValue. Without that the Cancel button
  // would not react while the report is being written.
  Progress.setWindowModality(Qt::ApplicationModal);
  Progress.setMinimumDuration(500);
  return WriteReportFile(Path, Log, QDate::currentDate(), MainForm->NumberView(), Form,
                         MainForm->Session().StudentData, [&Progress](int Percent) {
                           // The order matters: setValue lets a click on Cancel arrive, and
                           // wasCanceled then reports it in the same call. False asks the writer
                           // to stop.
                           Progress.setValue(Percent);
                           return !Progress.wasCanceled();
                         });
}

TTextTable CurrentTableau(const TMainForm& Form) {
  const TExactRun& Run = Form.Session().Run;
  // The session's run has no variables until a problem is loaded into it, so a count above 0 means
  // there is a live tableau to show.
  if (Run.VarCount() > 0) {
    return TableauTable(Run, Form.NumberView());
  }
  if (Problem.VarCount == 0) {
    return {};
  }
  // A scratch run takes the typed problem, so the session's own run stays empty and the window
  // stays in entry.
  TExactRun Start;
  Start.Load(EnteredProblem(Form));
  return TableauTable(Start, Form.NumberView());
}

namespace {

bool StudentMadeSteps(const TRunLog& Log) {
  // Only events before the log's position count: at position 3 these are indices 0, 1 and 2.
  for (int k = 0; k < Log.Position(); ++k) {
    if (Log.Events()[static_cast<std::size_t>(k)].Student.Made) {
      return true;
    }
  }
  return false;
}

}  // namespace

void TMainForm::ReportClick(QObject*) {
  // A report of the student's own steps names the student: asked once, when not known yet.
  if (StudentMadeSteps(FSession.Log) && FSession.StudentData.Name.isEmpty()) {
    AskStudentData();
  }
  QString Filter;
  QString Folder = StoredFolder(TFolderKind::Files);
  const QString Path = AskSavePath(this, tr("Сохранить отчёт"), Folder, tr("отчёт.html"),
                                   ReportFileFilters(FSession.Log), &Filter);
  if (Path.isEmpty()) {
    return;
  }
  // Stored before the report is written, so the folder is remembered even if the save is then
  // cancelled or fails.
  StoreFolder(TFolderKind::Files, Folder);
  const TReportForm Form = ReportFormOfFilter(Filter, FSession.Log);
  const QString Name = QFileInfo(Path).fileName();
  if (!SaveReport(Path, Form)) {
    Hint->setText(tr("Отчёт не сохранён: сохранение отменено, файл «%1» не записан.").arg(Name));
    return;
  }
  if (Form == TReportForm::Full) {
    Hint->setText(tr("Отчёт сохранён в файл «%1».").arg(Name));
  } else if (ShortReportReason(FSession.Log) == TShortReason::Steps) {
    Hint->setText(tr("Краткий отчёт сохранён в файл «%1»: в решении больше %2 "
                     "шагов, полный отчёт — «Полный отчёт» в списке типов файла.")
                      .arg(Name)
                      .arg(ShortReportSteps));
  } else {
    Hint->setText(tr("Краткий отчёт сохранён в файл «%1»: в задаче больше %2 ограничений, "
                     "полный отчёт — «Полный отчёт» в списке типов файла.")
                      .arg(Name)
                      .arg(ShortReportRows));
  }
}

void TMainForm::CopyClick(QObject*) {
  QWidget* Focus = QApplication::focusWidget();
  // Tested before the walk below, because a line edit inside a grid would otherwise lead to
  // copying the grid's cells instead of the text selected in the editor.
  if (auto* Editor = qobject_cast<QLineEdit*>(Focus)) {
    Editor->copy();
    return;
  }
  // The focus may lie on a child of the grid, so the search climbs through the parents. With no
  // focused widget the loop does not run and the hint is shown.
  for (QWidget* Widget = Focus; Widget; Widget = Widget->parentWidget()) {
    if (auto* Grid = qobject_cast<TStringGrid*>(Widget)) {
      CopyTable(SelectedCells(*Grid));
      return;
    }
  }
  Hint->setText(
      tr("Копировать нечего: щёлкните клетку таблицы или выделите несколько клеток мышью "
         "(Shift+щелчок — до этой клетки), затем выберите «Копировать» или нажмите Ctrl+C."));
}

void TMainForm::CopyTableauClick(QObject*) {
  const TTextTable Table = CurrentTableau(*this);
  if (Table.Empty()) {
    Hint->setText(
        tr("Копировать нечего: таблица появится после первого добавленного ограничения."));
    return;
  }
  CopyTable(Table);
  Hint->setText(
      tr("Таблица скопирована целиком: вставьте её в электронную таблицу или текстовый редактор."));
}
