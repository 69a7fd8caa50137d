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
// Progress, when set, hears how far the work has come, in percent.
void WriteReportFile(const QString& Path, const TRunLog& Log, const QDate& Date, TNumberView View,
                     const TStudentData& Student,
                     const std::function<void(int Percent)>& Progress = {});

// The save dialog's filters, HTML first.
extern const QString ReportFileFilter;
