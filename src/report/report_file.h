#pragma once

#include "history/run_log.h"
#include "method/rational_text.h"
#include "report/lab_report.h"

#include <QDate>
#include <QString>

#include <functional>

// Saves the lab report of the run, numbers in View, in the format the suffix
// names (".html" or ".htm", ".pdf"; any case), through a temporary file
// renamed over the path. Raises the program's error, a Russian message naming
// the file: an unknown suffix, no run to report, a file that cannot be written.
// The report is written as it is made, never held whole; Student is whom it
// names. Progress, when set, hears how far the work has come, in percent.
void WriteReportFile(const QString& Path, const TRunLog& Log, const QDate& Date, TNumberView View,
                     TReportForm Form, const TStudentData& Student,
                     const std::function<void(int Percent)>& Progress = {});

// The save dialog's filters: HTML first, in the form the run's length gives
// (DefaultReportForm); then the full report whatever the length.
extern const QString ReportFileFilter;
// The form a filter of the dialog names: the full report for its last two,
// the run's own otherwise.
TReportForm ReportFormOfFilter(const QString& Filter, const TRunLog& Log);
