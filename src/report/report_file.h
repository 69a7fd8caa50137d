#pragma once

#include "history/run_log.h"
#include "method/rational_text.h"
#include "report/lab_report.h"

#include <QDate>
#include <QString>

#include <functional>

// Saves the lab report of the run, numbers in View, in the format the suffix
// names (".html" or ".htm", ".pdf"; any case), through a temporary file
// renamed over the path. Raises the program's error, a message naming
// the file: an unknown suffix, no run to report, a file that cannot be written.
// The report is written as it is made, never held whole; Student is whom it
// names. Progress, when set, hears how far the work has come, in percent, and
// stops it by returning false: then nothing is written, and the result is false.
bool WriteReportFile(const QString& Path, const TRunLog& Log, const QDate& Date, TNumberView View,
                     TReportForm Form, const TStudentData& Student,
                     const std::function<bool(int Percent)>& Progress = {});

// The save dialog's filters, HTML first: the report in the form the run
// gives (DefaultReportForm), then, where that is the short one, the full one.
QString ReportFileFilters(const TRunLog& Log);
// The form a filter of the dialog names.
TReportForm ReportFormOfFilter(const QString& Filter, const TRunLog& Log);
