// Файл → Печать… and Предварительный просмотр: the preview, opened through
// the real menu item, shows as many pages as the PDF report has; printed onto
// a PDF printer standing in for a real one, the report holds the PDF
// report's pages and texts.
#include "report/report_pdf.h"
#include "support/cycling_problems.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/poppler.h"
#include "support/problem_entry.h"
#include "window/report_commands.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

int PageCount(const QString& Pdf) {
  const QRegularExpressionMatch Pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                            .match(Poppler(QStringLiteral("pdfinfo"), {Pdf}));
  return Pages.hasMatch() ? Pages.captured(1).toInt() : -1;
}

// The words of each page of the file, sorted: the same pages hold the same
// words, in whatever order a reader of the text takes a table's cells.
std::vector<QStringList> PageWords(const QString& Pdf) {
  std::vector<QStringList> Pages;
  for (const QString& Page :
       Poppler(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")}).split(QLatin1Char('\f'))) {
    QStringList Words = Page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    Words.sort();
    Pages.push_back(Words);
  }
  return Pages;
}

class PrintReportTest : public FormTest {
 protected:
  // Klee and Minty's problem in five variables: 31 steps, a report of many pages.
  void SolveLongProblem() {
    EnterProblem(*Form, KleeMinty(5));
    ASSERT_TRUE(RunToOutcome());
  }

  QString SavedPdf() {
    const QString File = FFolder.filePath(QStringLiteral("отчёт.pdf"));
    SaveReport(File);
    return File;
  }

  QTemporaryDir FFolder;
};

TEST_F(PrintReportTest, TheMenuPrintsOnceARunHasBegun) {
  EnterTypicalProblem();
  EXPECT_FALSE(Form->ActPrint->isEnabled());
  EXPECT_FALSE(Form->ActPrintPreview->isEnabled());
  SolveTypicalProblem();
  EXPECT_TRUE(Form->ActPrint->isEnabled());
  EXPECT_TRUE(Form->ActPrintPreview->isEnabled());
}

TEST_F(PrintReportTest, ThePreviewShowsThePagesOfThePdfReport) {
  SolveLongProblem();
  const int Pages = PageCount(SavedPdf());
  ASSERT_GT(Pages, 3);
  int Shown = -1;
  QString Title;
  WhenModal([&](QWidget* Window) {
    auto* Dialog = qobject_cast<QPrintPreviewDialog*>(Window);
    ASSERT_NE(Dialog, nullptr) << Window->metaObject()->className();
    Title = Dialog->windowTitle();
    Shown = Dialog->findChild<QPrintPreviewWidget*>()->pageCount();
    Dialog->reject();
  });
  Form->ActPrintPreview->trigger();
  EXPECT_EQ(Title, QStringLiteral("Предварительный просмотр отчёта"));
  EXPECT_EQ(Shown, Pages);
}

TEST_F(PrintReportTest, PrintedOntoAPdfPrinterTheReportHoldsThePdfReportsPages) {
  SolveLongProblem();
  const QString Saved = SavedPdf();
  const QString Printed = FFolder.filePath(QStringLiteral("напечатано.pdf"));
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Printed);
  SetReportPageLayout(Printer);
  PrintReport(Printer);
  EXPECT_EQ(PageCount(Printed), PageCount(Saved));
  const std::vector<QStringList> Expected = PageWords(Saved);
  ASSERT_GT(Expected.size(), 3u);
  EXPECT_EQ(PageWords(Printed), Expected);
}

}  // namespace
