// The lab report: the HTML of the typical run holds every tableau it went
// through (worked by hand) and the answer with its check, read back as XML;
// the PDF is A4 with the font embedded, and its text, read by pdftotext,
// holds the Cyrillic texts and the numbers, a wide tableau within the page;
// a report that cannot be written says why and names the file.
#include "report/lab_report.h"
#include "history/journal_entry.h"
#include "history/run_log.h"
#include "history/tableau_table.h"
#include "method/problem_text.h"
#include "method/rational_text.h"
#include "platform/number_text.h"
#include "report/analysis_tables.h"
#include "report/report_file.h"
#include "support/cycling_problems.h"
#include "support/exact_problems.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/poppler.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"
#include "window/report_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using TTable = std::vector<QStringList>;

// What a reader takes from the HTML: the tables, row by row, and the text of
// every heading and paragraph, a line break as "\n".
struct TReadHtml {
  // Rows are kept as read, header row first, so a table is recognised by the first cell of its
  // first row.
  std::vector<TTable> Tables;
  QStringList Texts;
  bool External = false;  // anything loaded from elsewhere
};

// A paragraph or a heading.
bool TextElement(QStringView Name) {
  // Matches p and h followed by one digit, such as h1 or h2; a name like hr has two letters but no
  // digit and is left out.
  return Name == QLatin1String("p") ||
         (Name.size() == 2 && Name[0] == QLatin1Char('h') && Name[1].isDigit());
}

// Reads the page in one pass. Cells go straight to the last row of the last table; paragraphs and
// headings are gathered piece by piece until their closing tag. The page has to be well-formed
// XML, or the check at the end fails the test.
TReadHtml ReadHtml(const QString& Html) {
  TReadHtml Read;
  QXmlStreamReader Xml(Html);
  // Points at Text while a paragraph or heading is open and is null otherwise, so white space
  // between elements is dropped.
  QString* Collecting = nullptr;
  QString Text;
  while (!Xml.atEnd()) {
    switch (Xml.readNext()) {
      case QXmlStreamReader::StartElement: {
        const QStringView Name = Xml.name();
        Read.External = Read.External || Xml.attributes().hasAttribute(QStringLiteral("src")) ||
                        Xml.attributes().hasAttribute(QStringLiteral("href"));
        if (Name == QLatin1String("table")) {
          Read.Tables.emplace_back();
        } else if (Name == QLatin1String("tr")) {
          // Rows and cells are added to the last table and its last row, so a tr must come inside
          // a table and a td or th inside a tr.
          Read.Tables.back().emplace_back();
        } else if (Name == QLatin1String("td") || Name == QLatin1String("th")) {
          // This reads on to the cell's closing tag, so a paragraph within a cell becomes part of
          // the cell and does not appear in Texts. Without IncludeChildElements a child element in
          // a cell would be an error.
          Read.Tables.back().back() << Xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (TextElement(Name)) {
          Text.clear();
          Collecting = &Text;
        } else if (Name == QLatin1String("br") && Collecting) {
          *Collecting += QLatin1Char('\n');
        }
        break;
      }
      case QXmlStreamReader::Characters:
        if (Collecting) {
          *Collecting += Xml.text();
        }
        break;
      case QXmlStreamReader::EndElement:
        // The closing tag of an inline element, such as bold, does not end the text; only that of
        // a paragraph or heading does.
        if (Collecting && TextElement(Xml.name())) {
          Read.Texts << Text;
          Collecting = nullptr;
        }
        break;
      default:
        break;
    }
  }
  // atEnd is also true after an error, so the loop would stop quietly at a broken tag; the error
  // is looked for here.
  EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString() << " at line "
                               << Xml.lineNumber();
  return Read;
}

// The tableaux of the typical run and of x1 <= 1 added at its optimum, worked
// by hand, with their headers.
const std::vector<TTable> TypicalTableaux = {
    {{"NB", "B", "x1", "x2", "x3", "x4"},
     {"-Z, оценки", "0", "1", "1", "0", "0"},
     {"x3", "-4", "-1", "-2", "1", "0"},
     {"x4", "-6", "-3", "-1", "0", "1"}},
    {{"NB", "B", "x1", "x2", "x3", "x4"},
     {"-Z, оценки", "-2", "0", "0.666666666666667", "0", "0.333333333333333"},
     {"x3", "-2", "0", "-1.66666666666667", "1", "-0.333333333333333"},
     {"x1", "2", "1", "0.333333333333333", "0", "-0.333333333333333"}},
    {{"NB", "B", "x1", "x2", "x3", "x4"},
     {"-Z, оценки", "-2.8", "0", "0", "0.4", "0.2"},
     {"x2", "1.2", "0", "1", "-0.6", "0.2"},
     {"x1", "1.6", "1", "0", "0.2", "-0.4"}},
    {{"NB", "B", "x1", "x2", "x3", "x4", "x5"},
     {"-Z, оценки", "-2.8", "0", "0", "0.4", "0.2", "0"},
     {"x2", "1.2", "0", "1", "-0.6", "0.2", "0"},
     {"x1", "1.6", "1", "0", "0.2", "-0.4", "0"},
     {"x5", "-0.6", "0", "0", "-0.2", "0.4", "1"}},
    {{"NB", "B", "x1", "x2", "x3", "x4", "x5"},
     {"-Z, оценки", "-4", "0", "0", "0", "1", "2"},
     {"x2", "3", "0", "1", "0", "-1", "-3"},
     {"x1", "1", "1", "0", "0", "0", "1"},
     {"x3", "3", "0", "0", "1", "-2", "-5"}},
};

// Fixture for reports: a form with an empty log and a temporary folder of its own. Saving goes
// either through the menu and its file dialog or, for refusals, straight to SaveReport with the
// message box caught.
class LabReportTest : public FormTest {
 protected:
  void SetUp() override {
    SetDecimalSeparator(QStringLiteral("."));
    FormTest::SetUp();
    // The log belongs to the session and not to this fixture, so it is emptied here; the test of
    // refusals counts on there being no started run.
    Session().Log.Clear();
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that was not created.
    ASSERT_TRUE(FFolder.isValid());
  }

  QString Path(const QString& Name) const { return FFolder.filePath(Name); }

  // Decodes the file as UTF-8. A file that cannot be opened fails the test, and the caller gets an
  // empty text.
  static QString Read(const QString& File) {
    QFile In(File);
    EXPECT_TRUE(In.open(QIODevice::ReadOnly)) << File.toStdString();
    return QString::fromUtf8(In.readAll());
  }

  // The typical run, then x1 <= 1 at its optimum, to the end.
  void SolveTypicalProblemWithAddedRow() {
    SolveTypicalProblem();
    // As in the journal's test, the button opens the entry of the added row and, pressed again,
    // accepts it; the run then goes on to its new optimum.
    Click(Form->dopogr);
    TypeIntoCell(Form->stringDop, 0, 0, QStringLiteral("1"));
    TypeIntoCell(Form->b, 0, 0, QStringLiteral("1"));
    Click(Form->dopogr);
    ASSERT_TRUE(RunToOutcome());
  }

  // The report saved through Файл → Сохранить отчёт… with the filter chosen.
  void SaveThroughTheMenu(const QString& Name, int Filter) {
    ASSERT_TRUE(Form->ActReport->isEnabled());
    ASSERT_TRUE(AnswerFileDialog([this] { Form->ActReport->trigger(); },
                                 [&](QFileDialog& Dialog) {
                                   // Filter is an index into the dialog's list. A run reported in
                                   // full has HTML at 0 and PDF at 1; a run reported short has the
                                   // short HTML and PDF at 0 and 1 and the full ones at 2 and 3.
                                   Dialog.selectNameFilter(Dialog.nameFilters().value(Filter));
                                   EnterFileName(Dialog, Path(Name));
                                 }));
  }

  // Saves to the file and returns the text of the message shown. Exactly one box is expected; with
  // none the text is empty, so the caller's comparison fails instead of reading past the end.
  QString Failure(const QString& File) {
    RunHandler([&] { SaveReport(File); });
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    EXPECT_EQ(Boxes.size(), 1u);
    return Boxes.empty() ? QString() : Boxes.front().Text;
  }

 private:
  // Removed with the fixture, so each test begins with an empty folder and leaves no files behind.
  QTemporaryDir FFolder;
};

TEST_F(LabReportTest, TheHtmlReportHoldsEveryTableauAndTheAnswer) {
  SolveTypicalProblemWithAddedRow();
  SaveThroughTheMenu(QStringLiteral("отчёт"), 0);
  // The name was typed without a suffix; the one of the chosen filter, .html, was added to it.
  EXPECT_EQ(Form->Hint->text(), QStringLiteral("Отчёт сохранён в файл «отчёт.html»."));
  const QString Html = Read(Path(QStringLiteral("отчёт.html")));
  const TReadHtml Report = ReadHtml(Html);
  EXPECT_FALSE(Report.External) << "one file, nothing loaded from elsewhere";
  EXPECT_TRUE(Html.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));

  std::vector<TTable> Tableaux;
  for (const TTable& Table : Report.Tables) {
    // The corner cell tells the kinds of table apart: "NB" heads a tableau, "Кандидат" a ratio
    // test.
    if (Table.front().front() == QStringLiteral("NB")) {
      Tableaux.push_back(Table);
    }
  }
  // Five tableaux for three steps and an added row: the one after a step is also the one before
  // the next event, and the report prints it once.
  EXPECT_EQ(Tableaux, TypicalTableaux) << "each tableau once, in the order of the run";
  // The ratio tests of the three steps.
  std::vector<QStringList> Ratios;
  for (const TTable& Table : Report.Tables) {
    if (Table.front().front() == QStringLiteral("Кандидат")) {
      Ratios.push_back(Table.back());
    }
  }
  // Step 2 compares (2/3)/(5/3) = 0.4 with (1/3)/(1/3) = 1. Step 3 has one candidate, 0.4/0.2 = 2.
  EXPECT_EQ(Ratios, (std::vector<QStringList>{{"Отношение", "0.333333333333333", "1"},
                                              {"Отношение", "0.4", "1"},
                                              {"Отношение", "2"}}));

  const QStringList& Texts = Report.Texts;
  EXPECT_TRUE(Texts.contains(
      QStringLiteral("Z = x1 + x2 → min\n(1) x1 + 2·x2 ≥ 4\n(2) 3·x1 + x2 ≥ 6\nx1, x2 ≥ 0")));
  EXPECT_TRUE(Texts.contains(QStringLiteral("(3) x1 ≤ 1")));
  EXPECT_TRUE(Texts.contains(QStringLiteral("Добавлено ограничение x1 ≤ 1")));
  const qsizetype Answer = Texts.indexOf(QStringLiteral("Ответ"));
  ASSERT_GE(Answer, 0);
  ASSERT_LT(Answer + 1, Texts.size());
  // The paragraph right after the heading is the answer. At x1 = 1, x2 = 3 the rows give 1 + 2·3 =
  // 7, 3·1 + 3 = 6 and 1, and the cost is 1 + 3 = 4.
  EXPECT_EQ(Texts[Answer + 1],
            QStringLiteral("Оптимум: все правые части неотрицательны. x1 = 1; x2 = 3; Z = 4. "
                           "Проверка: ограничения выполнены (1: 7 ≥ 4; 2: 6 ≥ 6; 3: 1 ≤ 1), "
                           "x ≥ 0, оценки неотрицательны, c·x = 4 = Z. Все x целые — оптимум "
                           "целочисленный."));
  EXPECT_TRUE(Texts.front().contains(QStringLiteral("Отчёт о решении")));
  // Saving through the menu puts in the current date, so only the text before it is compared; the
  // next test passes a date of its own.
  EXPECT_TRUE(
      Texts[1].startsWith(QStringLiteral("Программа «Модифицированный двойственный "
                                         "симплекс-метод». Дата: ")));

  // Qt's own reader of HTML, as a word processor reads it, finds the same.
  QTextDocument Document;
  Document.setHtml(Html);
  EXPECT_TRUE(Document.toPlainText().contains(QStringLiteral("x1 = 1; x2 = 3; Z = 4")));
}

// Builds the log by hand, without the form, because a proposed constraint needs an origin text and
// the date has to be fixed.
TEST_F(LabReportTest, TheReportTellsTheDateAndWhereAProposedConstraintCameFrom) {
  const TExactProblem Typical = TypicalProblem();
  TRunLog Log;
  Log.Start(Typical);
  TExactRun Run = Loaded(Typical);
  // SolveToEnd calls back after each step with the run as it then stands, and the log receives the
  // step's record together with that run.
  SolveToEnd(Run, [&](const TExactRun& After, const TStepRecord& Record) {
    Log.Append({TRunEvent::TKind::Step, Record, {}, {}}, After);
  });
  // At the optimum there is no pivot left, so the planned step records the end of the run and is
  // logged with the run unchanged.
  Log.Append({TRunEvent::TKind::Step, Run.PlanStep(), {}, {}}, Run);
  const TExactRow Cut = Row({"1", "0"}, "<=", "1");
  // The row is added before the event is logged, since Append takes the run as it stands after the
  // event.
  Run.AddConstraint(Cut);
  const QString Origin = QStringLiteral("сечение Гомори по строке x1");
  Log.Append({TRunEvent::TKind::AddedConstraint, {}, Cut, Origin}, Run);
  const QString File = Path(QStringLiteral("отчёт.html"));
  WriteReportFile(File, Log, QDate(2026, 6, 7), TNumberView::Fractions, TReportForm::Full, {});
  const TReadHtml Report = ReadHtml(Read(File));
  EXPECT_TRUE(Report.Texts[1].endsWith(QStringLiteral("Дата: 7 июня 2026 г.")));
  EXPECT_TRUE(Report.Texts.contains(QStringLiteral("(3) x1 ≤ 1 — ") + Origin));
  EXPECT_TRUE(Report.Texts.contains(QStringLiteral("Откуда это ограничение: ") + Origin));
  // The log holds two steps, the optimum and the added row, so the last index, 3, is the entry of
  // the constraint.
  const TJournalEntry Added =
      JournalEntry(Log, static_cast<int>(Log.Events().size()) - 1, TNumberView::Fractions);
  // Without this check an empty sentence could agree with an empty paragraph and the comparison
  // below would mean nothing.
  ASSERT_FALSE(Added.Sentence.isEmpty());
  EXPECT_TRUE(Report.Texts.contains(Added.Sentence))
      << "the added row is said as the journal says it: " << Added.Sentence.toStdString();
  // The run stands after the added row: the answer is the tableau it stands at.
  const qsizetype Answer = Report.Texts.indexOf(QStringLiteral("Ответ"));
  ASSERT_GE(Answer, 0);
  // The added row has the right-hand side -0.6, so the run is no longer at an optimum, though two
  // steps were made; the report says so and leaves the analysis out.
  EXPECT_EQ(Report.Texts[Answer + 1],
            QStringLiteral("Решение ещё не закончено: сделано шагов — 2."));
  EXPECT_FALSE(Report.Texts.contains(QStringLiteral("Анализ решения"))) << "only at an optimum";
  EXPECT_EQ(Report.Tables.back()[1],
            (QStringList{"-Z, оценки", "-14/5", "0", "0", "2/5", "1/5", "0"}))
      << "in fractions, as the view shows";
}

TEST_F(LabReportTest, ThePdfIsA4WithItsFontEmbeddedAndHoldsTheTexts) {
  SolveTypicalProblemWithAddedRow();
  SaveThroughTheMenu(QStringLiteral("отчёт"), 1);
  const QString File = Path(QStringLiteral("отчёт.pdf"));
  QFile Pdf(File);
  ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Pdf.read(5) == "%PDF-");

  const QString Info = Poppler(QStringLiteral("pdfinfo"), {File});
  // A4 is 210 by 297 mm, about 595.28 by 841.89 points, so the pattern allows for a height printed
  // as 841 or 842, with or without decimals.
  EXPECT_TRUE(Info.contains(QRegularExpression(
      QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
      << Info.toStdString();
  const QStringList Fonts =
      Poppler(QStringLiteral("pdffonts"), {File}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Besides the two heading lines there must be at least one font, or the loop below would check
  // nothing.
  ASSERT_GT(Fonts.size(), 2) << "a heading, a rule, then the fonts";
  for (const QString& Font : Fonts.mid(2)) {
    // name, type, encoding, then "emb sub uni": every font embedded.
    EXPECT_TRUE(Font.contains(
        QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))))
        << Font.toStdString();
  }

  const QString Text = PdfText(File);
  for (const char* Expected :
       {"Отчёт о решении задачи линейного", "Модифицированный двойственный симплекс-метод",
        "Z = x1 + x2 → min", "(1) x1 + 2·x2 ≥ 4", "Шаг 1: выходит x4, входит x1",
        "Таблица перед шагом 1:", "Добавлено ограничение x1 ≤ 1", "Ответ",
        "x1 = 1; x2 = 3; Z = 4"}) {
    EXPECT_TRUE(Text.contains(QString::fromUtf8(Expected))) << Expected;
  }
  // Every value of every tableau, each row's cells in order on one line.
  for (const TTable& Tableau : TypicalTableaux) {
    for (const QStringList& Row : Tableau) {
      // The cells are joined by any white space, and the points are escaped so that 2.8 matches
      // only itself. The anchors at both ends make the row fill its line, so a shorter row cannot
      // match inside that of a wider tableau.
      const QString Pattern =
          QStringLiteral("(^|\\n)\\s*") +
          Row.join(QStringLiteral("\\s+")).replace(QLatin1Char('.'), QStringLiteral("\\.")) +
          QStringLiteral("\\s*(\\n|$)");
      EXPECT_TRUE(Text.contains(QRegularExpression(Pattern))) << Row.join(' ').toStdString();
    }
  }
}

// At an optimum the report ends with its analysis, as the analysis window
// shows it: the dual problem, its checks and both tables of ranges, in the
// HTML and in the PDF.
TEST_F(LabReportTest, AnOptimumsReportEndsWithItsAnalysis) {
  SolveTypicalProblem();
  // The sections are put together here by hand: head, sections in order, end. Only the whole is
  // well-formed, so ReadHtml gets all three parts.
  QString Html = ReportHtmlHead();
  ForEachReportSection(
      Session().Log, QDate(2026, 6, 7), TNumberView::Fractions, TReportForm::Full, {},
      [&Html](const TReportSection& Section) { Html += ReportSectionHtml(Section); });
  const TReadHtml Report = ReadHtml(Html + ReportHtmlEnd());
  const qsizetype Heading = Report.Texts.indexOf(QStringLiteral("Анализ решения"));
  ASSERT_GT(Heading, Report.Texts.indexOf(QStringLiteral("Ответ")));
  const TAnalysisTexts Analysis = AnalysisTexts(Session().Run, TNumberView::Fractions);
  // The four texts must follow the heading directly and in this order, in the same words the
  // analysis gives for the session's run.
  EXPECT_EQ(
      Report.Texts.mid(Heading + 1, 4),
      (QStringList{Analysis.DualCaption, Analysis.Dual, Analysis.ChecksCaption, Analysis.Checks}));
  EXPECT_EQ(Analysis.Dual.section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("W = 4·y1 + 6·y2 → max"));
  // The two tables of ranges close the report, so they are taken from the end, whatever number of
  // tableaux comes before.
  const std::vector<TTable> Ranges(Report.Tables.end() - 2, Report.Tables.end());
  // The optimum stays where both rows meet while c1/c2 lies between 1/2 and 3, hence 1/2 to 3 for
  // c1 and 1/3 to 2 for c2. For the first row, Z moves by 2/5 per unit of b: 14/5 - 2·2/5 = 2 at b
  // = 2 and 14/5 + 8·2/5 = 6 at b = 12.
  EXPECT_EQ(Ranges, (std::vector<TTable>{
                        {{"x", "c", "от", "до", "входит при «от»", "входит при «до»", "dZ/dc"},
                         {"x1", "1", "1/2", "3", "x4", "x3", "8/5"},
                         {"x2", "1", "1/3", "2", "x3", "x4", "6/5"}},
                        {{"строка", "b", "от", "до", "теневая цена", "выходит при «от»",
                          "выходит при «до»", "Z при «от»", "Z при «до»"},
                         {"1", "4", "2", "12", "2/5", "x2", "x1", "2", "6"},
                         {"2", "6", "2", "12", "1/5", "x1", "x2", "2", "4"}}}));

  const QString File = Path(QStringLiteral("анализ.pdf"));
  WriteReportFile(File, Session().Log, QDate(2026, 6, 7), TNumberView::Fractions, TReportForm::Full,
                  {});
  const QString Text = PdfText(File);
  for (const char* Expected : {"Анализ решения", "W = 4·y1 + 6·y2 → max",
                               "b·y = 4·2/5 + 6·1/5 = 14/5 = Z", "теневая цена"}) {
    EXPECT_TRUE(Text.contains(QString::fromUtf8(Expected))) << Expected;
  }
  EXPECT_TRUE(Text.contains(QRegularExpression(
      QStringLiteral("\\n\\s*1\\s+4\\s+2\\s+12\\s+2/5\\s+x2\\s+x1\\s+2\\s+6\\s*\\n"))));
}

// A problem of 24 variables and 26 rows in 15 digits is longer than a page,
// and its tableau wider: the text goes on over the pages and the tableau in
// pieces, every word inside its page, and every value is there.
TEST_F(LabReportTest, ALongProblemAndAWideTableauStayWithinThePages) {
  // The fixed seed gives the same problem at each run, so a failure can be repeated.
  std::mt19937_64 Random(7);
  const TExactProblem Large = RandomFeasibleProblem(Random, 24, 26, TDataKind::FifteenDigit);
  TRunLog Log;
  Log.Start(Large);
  TExactRun Run = Loaded(Large);
  // One event is enough: the first step is planned and logged but not carried out, so the report
  // has a single entry and its starting tableau.
  Log.Append({TRunEvent::TKind::Step, Run.PlanStep(), {}, {}}, Run);
  const QString File = Path(QStringLiteral("large.pdf"));
  WriteReportFile(File, Log, QDate(2026, 6, 7), TNumberView::Decimals, TReportForm::Full, {});
  // The same report is collected as sections too, so that the words found in the PDF are compared
  // with the cells the report was made from.
  std::vector<TReportSection> Sections;
  ForEachReportSection(Log, QDate(2026, 6, 7), TNumberView::Decimals, TReportForm::Full, {},
                       [&Sections](const TReportSection& Section) { Sections.push_back(Section); });

  // With -bbox pdftotext writes each page and word as an element with its box, which can be read
  // as XML.
  const QString Boxes =
      Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), File, QStringLiteral("-")});
  QXmlStreamReader Xml(Boxes);
  double PageWidth = 0;
  double PageHeight = 0;
  int Pages = 0;
  QStringList Words;
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const QXmlStreamAttributes Box = Xml.attributes();
    if (Xml.name() == QLatin1String("page")) {
      // A page element comes before its words, so the size kept here is that of the page the next
      // words stand on.
      PageWidth = Box.value(QStringLiteral("width")).toDouble();
      PageHeight = Box.value(QStringLiteral("height")).toDouble();
      ++Pages;
    } else if (Xml.name() == QLatin1String("word")) {
      const double Right = Box.value(QStringLiteral("xMax")).toDouble();
      const double Bottom = Box.value(QStringLiteral("yMax")).toDouble();
      const QString Word = Xml.readElementText();
      EXPECT_LT(Right, PageWidth) << Word.toStdString() << " runs off the page's side";
      EXPECT_LT(Bottom, PageHeight) << Word.toStdString() << " runs off the page's foot";
      Words << Word;
    }
  }
  EXPECT_GT(Pages, 3);
  // The problem's rows, word by word, and the first entry's tableau, cell by cell.
  for (const TExactRow& Row : Large.Rows) {
    // A constraint may be broken over several lines, so it is looked for piece by piece, split at
    // its spaces, and not as one string.
    for (const QString& Word : ConstraintText(Row, TNumberView::Decimals).split(QLatin1Char(' '))) {
      EXPECT_TRUE(Words.contains(Word)) << Word.toStdString();
    }
  }
  const TReportSection& Entry = Sections[2];
  const auto First = std::find_if(Entry.begin(), Entry.end(), [](const TReportBlock& Block) {
    return Block.Kind == TReportBlock::TKind::Table;
  });
  ASSERT_NE(First, Entry.end());
  const TTextTable& Tableau = First->Table;
  // One column for each of the 24 variables and 26 rows, and two for the names and the right-hand
  // sides: 52 in all.
  ASSERT_EQ(Tableau.ColCount(), 24 + 26 + 2);
  // Row 0 and column 0 hold the headings and names; the loops cover the values.
  for (int Row = 1; Row < Tableau.RowCount(); ++Row) {
    for (int Col = 1; Col < Tableau.ColCount(); ++Col) {
      EXPECT_TRUE(Words.contains(Tableau.At(Row, Col).Text))
          << Tableau.At(Row, Col).Text.toStdString();
    }
  }
}

// The tableaux of a report, and its ratio tests.
long Tables(const TReadHtml& Report, const char* Corner = "NB") {
  // Counts the tables whose first cell is Corner: the default picks the tableaux, "Кандидат" the
  // ratio tests.
  return std::count_if(Report.Tables.begin(), Report.Tables.end(), [Corner](const TTable& Table) {
    return Table.front().front() == QString::fromUtf8(Corner);
  });
}

// Klee and Minty's problem in 8 variables takes 255 steps: its report is
// short and says so, each step with its sentence and ratio test, the last
// tableau alone, unless the full report is chosen; in 7 variables, 127
// steps, it is full, and the dialog offers no other.
TEST_F(LabReportTest, ALongRunIsReportedShortUnlessTheFullReportIsChosen) {
  EnterProblem(*Form, KleeMinty(7));
  Click(Form->Step);
  ASSERT_TRUE(RunToOutcome());
  EXPECT_EQ(DefaultReportForm(Session().Log), TReportForm::Full);
  EXPECT_EQ(ReportFileFilters(Session().Log),
            QStringLiteral("Отчёт HTML (*.html);;Отчёт PDF (*.pdf)"));
  SaveThroughTheMenu(QStringLiteral("семь.html"), 0);
  // One tableau before each of the 127 steps and the final one: 128.
  EXPECT_EQ(Tables(ReadHtml(Read(Path(QStringLiteral("семь.html"))))), 127 + 1);

  // The finished run is cleared from the form before the second problem is entered.
  Click(Form->ButRepeat);
  EnterProblem(*Form, KleeMinty(8));
  Click(Form->Step);
  ASSERT_TRUE(RunToOutcome());
  EXPECT_EQ(DefaultReportForm(Session().Log), TReportForm::Short);
  // The short forms stand first, so index 0 now means the short HTML and the full HTML has moved
  // to 2.
  EXPECT_EQ(ReportFileFilters(Session().Log),
            QStringLiteral("Краткий отчёт HTML (*.html);;Краткий отчёт PDF (*.pdf);;"
                           "Полный отчёт HTML (*.html);;Полный отчёт PDF (*.pdf)"));
  SaveThroughTheMenu(QStringLiteral("краткий.html"), 0);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Краткий отчёт сохранён в файл «краткий.html»: в решении больше 200 "
                           "шагов, полный отчёт — «Полный отчёт» в списке типов файла."));
  const TReadHtml Short = ReadHtml(Read(Path(QStringLiteral("краткий.html"))));
  EXPECT_EQ(Tables(Short), 1);
  // The ratio tests stay in the short report, one for each step, though the tableaux are reduced
  // to the last.
  EXPECT_EQ(Tables(Short, "Кандидат"), 255);
  EXPECT_TRUE(Short.Texts.contains(
      QStringLiteral("Отчёт краткий: в решении больше 200 шагов, поэтому у каждого шага показаны "
                     "его объяснение и отношения, а из таблиц — только последняя.")));
  const QString Lines = Short.Texts.filter(QStringLiteral("Шаг ")).join(QLatin1Char('\n'));
  // Each step must appear twice, in its title and in its sentence. The colon after the number
  // keeps step 1 from being found in step 11.
  for (int Step = 1; Step <= 255; ++Step) {
    EXPECT_TRUE(Lines.contains(QStringLiteral("Шаг %1: выходит ").arg(Step))) << Step;
    EXPECT_TRUE(Lines.contains(QStringLiteral("Шаг %1: из базиса выводится ").arg(Step))) << Step;
  }
  EXPECT_TRUE(Short.Texts.contains(QStringLiteral("Ответ")));
  EXPECT_TRUE(Short.Texts.contains(QStringLiteral("Последняя таблица:")));
  EXPECT_FALSE(Short.Texts.contains(QStringLiteral("Таблица перед шагом 1:")));

  SaveThroughTheMenu(QStringLiteral("полный.html"), 2);
  // The hint for a full report has no word about another form, even though this run would be short
  // by default.
  EXPECT_EQ(Form->Hint->text(), QStringLiteral("Отчёт сохранён в файл «полный.html»."));
  EXPECT_EQ(Tables(ReadHtml(Read(Path(QStringLiteral("полный.html"))))), 255 + 1);
}

// A problem of more than ten rows is reported short, and says why: its last
// tableau is the one the answer gives; the full report stays a filter away.
TEST_F(LabReportTest, AProblemOfMoreThanTenRowsIsReportedShort) {
  std::mt19937_64 Random(11);
  // Eleven rows is the first size above the limit of ten, so the short form is due to the rows and
  // the hint has to give that reason.
  EnterProblem(*Form, RandomFeasibleProblem(Random, 4, 11));
  ASSERT_TRUE(RunToOutcome());
  EXPECT_EQ(DefaultReportForm(Session().Log), TReportForm::Short);
  SaveThroughTheMenu(QStringLiteral("краткий.pdf"), 1);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Краткий отчёт сохранён в файл «краткий.pdf»: в задаче больше 10 "
                           "ограничений, полный отчёт — «Полный отчёт» в списке типов файла."));
  // simplified turns line breaks and runs of spaces into single spaces, so a sentence wrapped in
  // the PDF can be found as one string.
  const QString Text = Poppler(QStringLiteral("pdftotext"),
                               {Path(QStringLiteral("краткий.pdf")), QStringLiteral("-")})
                           .simplified();
  EXPECT_TRUE(Text.contains(
      QStringLiteral("Отчёт краткий: в задаче больше 10 ограничений, поэтому у каждого шага "
                     "показаны его объяснение и отношения, а из таблиц — только последняя.")));
  EXPECT_FALSE(Text.contains(QStringLiteral("Таблица перед шагом")));
  // The last tableau's cells, as the full report's last step shows them.
  const TTextTable Last = TableauTable(Session().Run, TNumberView::Decimals);
  // The first three cells of the estimates' row: its name, its value and the estimate of x1. They
  // identify the tableau without depending on how a wide one is divided.
  const QString LastRow =
      QStringList{Last.At(1, 0).Text, Last.At(1, 1).Text, Last.At(1, 2).Text}.join(
          QLatin1Char(' '));
  EXPECT_TRUE(Text.contains(QStringLiteral("Последняя таблица: NB B x1")));
  EXPECT_TRUE(Text.contains(LastRow)) << LastRow.toStdString();

  SaveThroughTheMenu(QStringLiteral("полный.html"), 2);
  const TReadHtml Full = ReadHtml(Read(Path(QStringLiteral("полный.html"))));
  // The number of steps depends on the random problem, so the expected count is taken from the
  // run: one tableau before each step and the last.
  EXPECT_EQ(Tables(Full), Session().Run.Steps() + 1);
}

// A report that takes long shows its progress after half a second; its
// button cancels it, and then nothing is written: not the file, not a
// temporary one, and a file already there stays as it was.
TEST_F(LabReportTest, ALongReportCanBeCancelledAndThenWritesNothing) {
  EnterProblem(*Form, LargestProblem(1));
  ASSERT_TRUE(RunToOutcome());
  const QString Old = Path(QStringLiteral("полный.pdf"));
  WriteFile(Old, "an old report\n");
  QString Shown;
  ASSERT_TRUE(
      AnswerFileDialog([this] { Form->ActReport->trigger(); },
                       [&](QFileDialog& Dialog) {
                         // Index 3 is the full PDF, which is offered only when the run is short by
                         // default; the full form is what takes long enough for the progress to
                         // appear.
                         Dialog.selectNameFilter(Dialog.nameFilters().value(3));
                         // Yes to replacing the old file, then Cancel in the progress.
                         WhenModal([&Shown](QWidget* Modal) {
                           auto* Replace = qobject_cast<QMessageBox*>(Modal);
                           ASSERT_NE(Replace, nullptr);
                           // The answer to the progress dialog is set up before Yes is clicked,
                           // because that click lets the saving begin and the next modal window is
                           // the progress.
                           WhenModal([&Shown](QWidget* Next) {
                             auto* Progress = qobject_cast<QProgressDialog*>(Next);
                             ASSERT_NE(Progress, nullptr);
                             Shown = Progress->labelText();
                             QTest::mouseClick(Progress->findChild<QPushButton*>(), Qt::LeftButton);
                           });
                           QTest::mouseClick(Replace->button(QMessageBox::Yes), Qt::LeftButton);
                         });
                         // Entering the name comes last: it brings up the question about replacing
                         // the file, and the handler for it must already be waiting.
                         EnterFileName(Dialog, Old);
                       }));
  EXPECT_EQ(Shown, QStringLiteral("Отчёт сохраняется…"));
  EXPECT_EQ(
      Form->Hint->text(),
      QStringLiteral("Отчёт не сохранён: сохранение отменено, файл «полный.pdf» не записан."));
  EXPECT_EQ(FileBytes(Old), QByteArray("an old report\n"));
  // The old file is the only one in the folder, so the cancelled report left no temporary file
  // beside it.
  EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files),
            QStringList{QStringLiteral("полный.pdf")});
  // A cancel is the user's own choice and is told in the hint line, not in a message box.
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(LabReportTest, AReportThatCannotBeWrittenSaysWhyAndNamesTheFile) {
  // SetUp emptied the log, so this refusal comes before any look at the file name, which is a good
  // one.
  EXPECT_EQ(Failure(Path(QStringLiteral("отчёт.html"))),
            QStringLiteral("Отчёт не сохранён: решение ещё не начато — нажмите «Пошаговый режим» "
                           "или «Пакетный режим»."));
  SolveTypicalProblem();
  // A folder whose name ends in .html passes the check of the suffix, so the refusal has to come
  // from its being a folder.
  QDir(Path(QString())).mkdir(QStringLiteral("папка.html"));
  const struct {
    QString Name;
    const char* Message;
  } Cases[] = {
      {"отчёт.txt",
       "Отчёт не сохранён: у файла «отчёт.txt» нет расширения .html или .pdf, а отчёт пишется "
       "только в этих форматах."},
      {"нет/отчёт.pdf", "Отчёт не сохранён: нет папки, в которой должен лежать файл «отчёт.pdf»."},
      {"папка.html", "Отчёт не сохранён: «папка.html» — это папка."},
  };
  for (const auto& Case : Cases) {
    // Names the case in the failure message, as the cases share one assertion.
    SCOPED_TRACE(Case.Name.toStdString());
    EXPECT_EQ(Failure(Path(Case.Name)), QString::fromUtf8(Case.Message));
  }
  // The same report in upper case suffixes, and an old file replaced whole.
  const QString Old = Path(QStringLiteral("ОТЧЁТ.HTML"));
  QFile Previous(Old);
  ASSERT_TRUE(Previous.open(QIODevice::WriteOnly));
  // The old content is one long run of x, so any of it left behind the new report would be found
  // by the search for "xxx" below.
  Previous.write(QByteArray(100000, 'x'));
  Previous.close();
  RunHandler([&] { SaveReport(Old); });
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(Read(Old).startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_FALSE(Read(Old).contains(QStringLiteral("xxx")));
}

}  // namespace
