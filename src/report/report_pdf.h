#pragma once

#include "report/lab_report.h"

#include <QByteArray>

#include <vector>

// The report as a PDF of A4 pages, painted directly (a document model of
// every cell would take minutes at 50 x 50): a table too wide for the page in
// pieces, each with the row names again; a table that goes on over a page
// break repeats its header row; a section that would straddle a page break
// but fits on one page begins on the next; the page number at the foot. The
// font is embedded, so the Cyrillic texts show on any machine.
// Progress, when set, hears of every section laid out (twice: the pages are
// counted first). Title is the document's title in its metadata.
QByteArray ReportPdf(const std::vector<TReportSection>& Sections, const TProgress& Progress = {},
                     const QString& Title = ReportTitle);
