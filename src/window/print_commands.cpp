/*
 * Both commands set up a high-resolution printer with the report's page layout before their dialog
 * opens, and both draw through PrintReport. It reads the main window's session at the time of the
 * call. Printing draws once, after the dialog is accepted; the preview draws at each paint
 * request.
 */
#include "platform/dialogs.h"
#include "report/report_pdf.h"
#include "report/report_print.h"
#include "window/dialog.h"
#include "window/report_commands.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Файл → Печать… and Предварительный просмотр: Qt's own dialogs around the report's pages.

void PrintReport(QPrinter& Printer) {
  const TSession& S = MainForm->Session();
  PrintReportPages(Printer, S.Log, QDate::currentDate(), S.View, DefaultReportForm(S.Log),
                   S.StudentData);
}

void TMainForm::PrintClick(QObject*) {
  QPrinter Printer(QPrinter::HighResolution);
  SetReportPageLayout(Printer);
  QPrintDialog Dialog(&Printer, this);
  Dialog.setWindowTitle(tr("Печать отчёта"));
  if (Dialog.exec() != QDialog::Accepted) {
    return;
  }
  PrintReport(Printer);
  // Printing to a file leaves the printer name empty, and then the message names the output file.
  Hint->setText(
      tr("Отчёт отправлен на печать: %1.")
          .arg(Printer.printerName().isEmpty() ? Printer.outputFileName() : Printer.printerName()));
}

void TMainForm::PrintPreviewClick(QObject*) {
  QPrinter Printer(QPrinter::HighResolution);
  SetReportPageLayout(Printer);
  QPrintPreviewDialog Dialog(&Printer, this);
  Dialog.setWindowTitle(tr("Предварительный просмотр отчёта"));
  // The pages are painted again whenever the dialog's page setup changes.
  connect(&Dialog, &QPrintPreviewDialog::paintRequested, this,
          [](QPrinter* Pages) { RunHandler([Pages] { PrintReport(*Pages); }); });
  // exec returns only when the dialog closes, so the local Printer outlives the paint requests
  // that use it.
  Dialog.exec();
}
