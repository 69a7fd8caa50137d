/*
 * Prints a run's report through PaintReport, as the PDF writer does; an empty run or a failed
 * painting ends in the program's error.
 */
#include "report/report_print.h"

#include "platform/errors.h"
#include "report/report_pdf.h"

#include <QCoreApplication>
#include <QPrinter>

void PrintReportPages(QPrinter& Printer, const TRunLog& Log, const QDate& Date, TNumberView View,
                      TReportForm Form, const TStudentData& Student) {
  if (Log.Empty()) {
    throw EProgramError(QCoreApplication::translate(
        "Report",
        "Отчёт не напечатан: решение ещё не начато — нажмите «Пошаговый режим» или "
        "«Пакетный режим»"));
  }
  Printer.setDocName(ReportTitle());
  Printer.setCreator(ProgramName());
  // PaintReport calls this to count pages and again to paint; both calls must give the same
  // tables, since painting reuses the column widths measured while counting.
  const bool Painted = PaintReport(Printer, [&](const TSectionSink& Take) {
    ForEachReportSection(Log, Date, View, Form, Student, Take);
  });
  if (!Painted) {
    throw EProgramError(
        QCoreApplication::translate("Report", "Отчёт не напечатан: принтер не принял страниц"));
  }
}
