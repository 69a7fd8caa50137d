#pragma once

#include <QString>
#include <QStringList>

// What a poppler tool (pdftotext, pdfinfo, pdffonts) prints for the
// arguments; the test fails when it does not run or fails.
QString Poppler(const QString& Tool, const QStringList& Arguments);

// The text of a PDF file as pdftotext lays it out.
QString PdfText(const QString& Path);
