#pragma once

#include "report/lab_report.h"

#include <QIODevice>

#include <functional>

class QPagedPaintDevice;

// The report's pages, painted directly (a document model of every cell would
// take minutes at 50 x 50): a table too wide for the page in pieces, each
// with the row names again; a table that goes on over a page break repeats
// its header row; a section that would straddle a page break but fits on one
// page begins on the next; the page number at the foot.
//
// Sections(Take) hands every section to Take in order, made one at a time
// (ForEachReportSection); it is asked twice, since the pages are counted first.
using TSectionSource = std::function<void(const TSectionSink& Take)>;

// A4 upright with the report's margins: the PDF's pages, and a printer's
// until its dialog changes them.
void SetReportPageLayout(QPagedPaintDevice& Device);

// Paints the report onto the pages of Device (a PDF writer, a printer) in
// the page layout it has; false when the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& Device, const TSectionSource& Sections);

// The report as a PDF of A4 pages, its font embedded so that the Cyrillic
// texts show on any machine; written into Device as the pages are painted.
// Title is the document's title in its metadata. False when the pages could
// not be painted.
bool WriteReportPdf(QIODevice& Device, const TSectionSource& Sections,
                    const QString& Title = ReportTitle());
