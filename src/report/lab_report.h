#pragma once

#include "history/run_log.h"
#include "method/rational_text.h"
#include "platform/text_table.h"

#include <QDate>
#include <QString>

#include <functional>

#include <vector>

// The lab report of a run: the program's name and the date, the problem as
// typed in algebraic form with the constraints added after optima, every
// event the window has shown (up to the log's position) as the journal shows
// it, and the answer with its check; at an optimum its analysis as the
// analysis window shows it (the dual problem, the ranges). Numbers in the
// view given, decimals or fractions. Each tableau is shown once: a step shows the tableau it found
// with its marks; the tableau an added constraint made is the next step's.

struct TReportBlock {
  enum class TKind { Title, Heading, EntryHeading, Caption, Text, Table };
  TKind Kind = TKind::Text;
  QString Text;  // every kind but Table; lines apart by '\n'
  TTextTable Table;
};

// A part of the report that a page keeps together where it fits: the
// title, the problem, each entry, the answer.
using TReportSection = std::vector<TReportBlock>;

// Whom the report names: a student's name and group, either may be empty.
struct TStudentData {
  QString Name;
  QString Group;
};

// Told how far a long piece of work has come: Done of Total parts.
using TProgress = std::function<void(int Done, int Total)>;

// Progress, when set, hears of every event made into a section. A report of
// steps the student made («Решаю сам») names the student, when known, says
// under each such step how it was made, and sums them up before the answer.
std::vector<TReportSection> ReportSections(const TRunLog& Log, const QDate& Date, TNumberView View,
                                           const TStudentData& Student = {},
                                           const TProgress& Progress = {});

// The report as one HTML document without external files, well-formed XML.
QString ReportHtml(const std::vector<TReportSection>& Sections);

// The report's title and the program's name, as the document's metadata says them.
extern const QString ReportTitle;
extern const QString ProgramName;
