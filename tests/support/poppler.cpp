/*
 * Runs a command-line tool to its end and returns its standard output as UTF-8; a failure marks
 * the test but does not stop it.
 */
#include "support/poppler.h"

#include <QProcess>

#include <gtest/gtest.h>

QString Poppler(const QString& Tool, const QStringList& Arguments) {
  QProcess Process;
  Process.start(Tool, Arguments);
  EXPECT_TRUE(Process.waitForFinished(60000)) << Tool.toStdString() << " did not run";
  EXPECT_EQ(Process.exitCode(), 0) << Process.readAllStandardError().toStdString();
  return QString::fromUtf8(Process.readAllStandardOutput());
}

QString PdfText(const QString& Path) {
  // The final "-" sends the text to standard output, where Poppler reads it.
  return Poppler(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), Path, QStringLiteral("-")});
}
