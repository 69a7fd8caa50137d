#pragma once

#include "platform/text_table.h"
#include "report/lab_report.h"

#include <QString>

class QPrinter;
class TMainForm;

// The lab report of the window's run, HTML or PDF by the suffix (".html",
// ".pdf"), in the form given or the one the run gives (DefaultReportForm):
// see report/report_file.h. A long one shows its progress after half a
// second, with a button that cancels it: then nothing is written, and the
// result is false. Raises the program's error naming the file.
bool SaveReport(const QString& Path);
bool SaveReport(const QString& Path, TReportForm Form);

// The same report, in the form the run gives, printed onto Printer in its
// page layout (see report/report_print.h).
void PrintReport(QPrinter& Printer);

// What Копировать таблицу целиком copies: the tableau the window shows with
// its headers; before a run, the first tableau of the problem typed so far
// (an unreadable cell raises the program's error naming it). Empty before
// the first row.
TTextTable CurrentTableau(const TMainForm& Form);
