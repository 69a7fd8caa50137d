#include "report/report_file.h"

#include "files/file_access.h"
#include "files/file_format.h"
#include "platform/errors.h"
#include "report/lab_report.h"
#include "report/report_pdf.h"

#include <QFileInfo>

#include <algorithm>

const QString ReportFileFilter = QStringLiteral("Отчёт HTML (*.html);;Отчёт PDF (*.pdf)");

namespace {

const QString NotSaved = QStringLiteral("Отчёт не сохранён");

}  // namespace

void WriteReportFile(const QString& Path, const TRunLog& Log, const QDate& Date, TNumberView View,
                     const TStudentData& Student,
                     const std::function<void(int Percent)>& Progress) {
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  const bool Html = Suffix == QLatin1String("html") || Suffix == QLatin1String("htm");
  if (!Html && Suffix != QLatin1String("pdf")) {
    throw EProgramError(NotSaved + QStringLiteral(": у файла %1 нет расширения .html или .pdf, "
                                                  "а отчёт пишется только в этих форматах")
                                       .arg(FileLabel(Path)));
  }
  if (Log.Empty()) {
    throw EProgramError(NotSaved + QStringLiteral(": решение ещё не начато — нажмите "
                                                  "«Пошаговый режим» или «Пакетный режим»"));
  }
  // The sections take about a third of a PDF's time, and nearly all of an HTML file's.
  const int SectionsShare = Html ? 100 : 30;
  const auto Report = [&Progress](int From, int Share) -> TProgress {
    if (!Progress) {
      return {};
    }
    return [&Progress, From, Share](int Done, int Total) {
      Progress(From + Share * Done / std::max(1, Total));
    };
  };
  const std::vector<TReportSection> Sections =
      ReportSections(Log, Date, View, Student, Report(0, SectionsShare));
  const QByteArray Bytes = Html ? ReportHtml(Sections).toUtf8()
                                : ReportPdf(Sections, Report(SectionsShare, 100 - SectionsShare));
  WriteWholeFile(Path, Bytes, NotSaved);
}
