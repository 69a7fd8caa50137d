/*
 * Offers the file filters for saving a report, turns the chosen filter back into a form of report,
 * and writes the report as HTML or PDF by the file's suffix. The filters shown and the filter
 * chosen are matched as whole texts, so both must come from the same translated strings and the
 * same state of the log. Writing streams the sections straight into the file as one walk through
 * the run makes them, and a stop asked for by the progress callback leaves that walk as an
 * exception.
 */
#include "report/report_file.h"

#include "files/file_access.h"
#include "files/file_format.h"
#include "platform/errors.h"
#include "report/lab_report.h"
#include "report/report_pdf.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

QString FullFilters() {
  return QCoreApplication::translate("Report",
                                     "Полный отчёт HTML (*.html);;Полный отчёт PDF (*.pdf)");
}

// The filters of the form the run gives, the first two of the dialog.
QString DefaultFilters(const TRunLog& Log) {
  return DefaultReportForm(Log) == TReportForm::Full
             ? QCoreApplication::translate("Report", "Отчёт HTML (*.html);;Отчёт PDF (*.pdf)")
             : QCoreApplication::translate(
                   "Report", "Краткий отчёт HTML (*.html);;Краткий отчёт PDF (*.pdf)");
}

}  // namespace

QString ReportFileFilters(const TRunLog& Log) {
  // When the run's own form is already full, its two filters suffice; otherwise the full pair
  // follows, which makes four.
  return DefaultReportForm(Log) == TReportForm::Full
             ? DefaultFilters(Log)
             : DefaultFilters(Log) + QStringLiteral(";;") + FullFilters();
}

TReportForm ReportFormOfFilter(const QString& Filter, const TRunLog& Log) {
  // For a run reported short, either of its first two filters gives Short, and any other text, an
  // empty one too, gives Full. For a run reported full both branches give Full.
  return DefaultFilters(Log).split(QStringLiteral(";;")).contains(Filter) ? DefaultReportForm(Log)
                                                                          : TReportForm::Full;
}

namespace {

QString NotSaved() {
  return QCoreApplication::translate("Report", "Отчёт не сохранён");
}

// Thrown where the progress says to stop: it leaves the walk and the file unwritten.
struct TStopped {};

}  // namespace

bool WriteReportFile(const QString& Path, const TRunLog& Log, const QDate& Date, TNumberView View,
                     TReportForm Form, const TStudentData& Student,
                     const std::function<bool(int Percent)>& Progress) {
  // Lower case lets "Report.HTML" pass. The suffix and the log are checked before the file is
  // opened, so these errors leave it alone.
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  const bool Html = Suffix == QLatin1String("html") || Suffix == QLatin1String("htm");
  if (!Html && Suffix != QLatin1String("pdf")) {
    throw EProgramError(QCoreApplication::translate(
                            "Report",
                            "Отчёт не сохранён: у файла %1 нет расширения .html или .pdf, а "
                            "отчёт пишется только в этих форматах")
                            .arg(FileLabel(Path)));
  }
  if (Log.Empty()) {
    throw EProgramError(
        QCoreApplication::translate("Report",
                                    "Отчёт не сохранён: решение ещё не начато — нажмите «Пошаговый "
                                    "режим» или «Пакетный режим»"));
  }
  // The sections of one walk, from percent From on for Share percent.
  const auto Walk = [&](const TSectionSink& Take, int From, int Share) {
    ForEachReportSection(Log, Date, View, Form, Student, Take,
                         [&Progress, From, Share](int Done, int Total) {
                           // Maps the events done onto this walk's share: From 50, Share 50 and 3
                           // of 4 events give 50 + 150 / 4 = 87. The divisor is at least 1, so a
                           // total of zero cannot divide by zero.
                           if (Progress && !Progress(From + Share * Done / std::max(1, Total))) {
                             // The walk has no return value by which to stop it, so an exception
                             // carries the stop through it to the catch below.
                             throw TStopped();
                           }
                         });
  };
  try {
    WriteFileAsItGoes(
        Path,
        [&](QIODevice& File) {
          if (!Html) {
            // The PDF walks the run twice: the pages are counted first.
            int Walks = 0;
            // Walks grows with each call: the first walk reports from 0 to 50 percent, the second
            // from 50 to 100. A different number of walks would need other shares.
            return WriteReportPdf(File,
                                  [&](const TSectionSink& Take) { Walk(Take, 50 * Walks++, 50); });
          }
          const QByteArray Head = ReportHtmlHead().toUtf8();
          // Whole remembers a short write from here to the end.
          bool Whole = File.write(Head) == Head.size();
          Walk(
              [&](const TReportSection& Section) {
                const QByteArray Bytes = ReportSectionHtml(Section).toUtf8();
                // After one failed write the rest are skipped, though the walk itself runs on and
                // still reports its progress.
                Whole = Whole && File.write(Bytes) == Bytes.size();
              },
              0, 100);
          const QByteArray End = ReportHtmlEnd().toUtf8();
          // The result is true only if the head, every section and the end were written in full.
          return Whole && File.write(End) == End.size();
        },
        NotSaved());
  } catch (const TStopped&) {
    // The temporary file goes with its QSaveFile: a file already there stays as it was.
    return false;
  }
  // False means only that Progress asked to stop; a wrong suffix or an empty log raises
  // EProgramError instead.
  return true;
}
