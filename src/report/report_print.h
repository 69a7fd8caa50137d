#pragma once

#include "history/run_log.h"
#include "method/rational_text.h"
#include "report/lab_report.h"

#include <QDate>

class QPrinter;

// Prints the lab report of the run onto Printer, in the page layout it has
// (the dialogs' choice), page by page as the PDF report sets them. Raises
// the program's error when there is no run to report or the printer takes
// no pages.
void PrintReportPages(QPrinter& Printer, const TRunLog& Log, const QDate& Date, TNumberView View,
                      TReportForm Form, const TStudentData& Student);
