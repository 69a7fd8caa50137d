#include "report/lab_report.h"

#include "history/event_sentence.h"
#include "history/journal_entry.h"
#include "history/tableau_table.h"
#include "method/problem_text.h"
#include "report/analysis_tables.h"
#include "report/table_formats.h"
#include "sentences/step_explanation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <iterator>

QString ReportTitle() {
  return QCoreApplication::translate("Report", "Отчёт о решении задачи линейного программирования");
}

QString ProgramName() {
  return QCoreApplication::translate("Report", "Модифицированный двойственный симплекс-метод");
}

namespace {

// The locale of the report's date and of its HTML's language.
QLocale ReportLocale() {
  //: The locale whose month names the report's date uses, as language_TERRITORY.
  return QLocale(QCoreApplication::translate("Report", "ru_RU"));
}

using TKind = TReportBlock::TKind;

TReportBlock Block(TKind Kind, const QString& Text) {
  return {Kind, Text, {}};
}

// A table with its caption; nothing for an empty table.
void AddTable(TReportSection& Section, const QString& Caption, const TTextTable& Table) {
  if (!Table.Empty()) {
    Section.push_back(Block(TKind::Caption, Caption));
    Section.push_back({TKind::Table, QString(), Table});
  }
}

TReportSection ProblemSection(const TRunLog& Log, TNumberView View) {
  const TExactProblem& Problem = Log.Entered();
  QStringList Lines;
  Lines << ObjectiveText(Problem.Costs, View);
  int Number = 0;
  for (const TExactRow& Row : Problem.Rows) {
    Lines << QStringLiteral("(%1) %2").arg(++Number).arg(ConstraintText(Row, View));
  }
  QStringList Variables;
  for (int j = 1; j <= Problem.VarCount(); ++j) {
    Variables << VariableName(j);
  }
  Lines << QStringLiteral("%1 ≥ 0").arg(Variables.join(QStringLiteral(", ")));
  TReportSection Section{Block(TKind::Heading, QCoreApplication::translate("Report", "Задача")),
                         Block(TKind::Text, Lines.join(QLatin1Char('\n')))};

  QStringList Added;
  for (int k = 0; k < Log.Position(); ++k) {
    const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(k)];
    if (Event.Kind == TRunEvent::TKind::AddedConstraint) {
      QString Line = QStringLiteral("(%1) %2").arg(++Number).arg(ConstraintText(Event.Added, View));
      Added << (Event.Origin.isEmpty() ? Line : Line + QStringLiteral(" — ") + Event.Origin);
    }
  }
  if (!Added.isEmpty()) {
    Section.push_back(
        Block(TKind::Caption,
              QCoreApplication::translate("Report", "Ограничения, добавленные после оптимума:")));
    Section.push_back(Block(TKind::Text, Added.join(QLatin1Char('\n'))));
  }
  return Section;
}

// The entry of Event, from Run as it stood before the event; Run goes on to
// the run after it. A step of the short report leaves out the tableau it found.
TReportSection EntrySection(const TRunEvent& Event, TExactRun& Run, TNumberView View,
                            TReportForm Form) {
  TReportSection Section{Block(TKind::EntryHeading, EntryTitle(Event, View))};
  if (Event.Kind == TRunEvent::TKind::Step) {
    const TJournalEntry Entry = JournalEntry(
        Event, Run, Form == TReportForm::Full ? TEntryTableaux::Before : TEntryTableaux::None,
        View);
    AddTable(Section, Entry.BeforeCaption, Entry.Before);
    AddTable(Section, RatioTestCaption(), Entry.Ratios);
    Section.push_back(Block(TKind::Text, Entry.Sentence));
    if (!Entry.Student.isEmpty()) {
      Section.push_back(Block(
          TKind::Text, QCoreApplication::translate("Report", "Решаю сам: %1").arg(Entry.Student)));
    }
    ApplyEvent(Run, Event);
  } else {
    // The tableau an added constraint made is the one the next entry (or the
    // answer) shows; the one it found, the entry before. Its sentence is
    // said from the run it made.
    ApplyEvent(Run, Event);
    Section.push_back(Block(TKind::Text, ExplainEvent(Event, Run, View)));
  }
  if (!Event.Origin.isEmpty()) {
    Section.push_back(Block(
        TKind::Text,
        QCoreApplication::translate("Report", "Откуда это ограничение: %1").arg(Event.Origin)));
  }
  return Section;
}

// The last event the window shows, if any.
const TRunEvent* LastShown(const TRunLog& Log) {
  const int Shown = Log.Position();
  return Shown > 0 ? &Log.Events()[static_cast<std::size_t>(Shown - 1)] : nullptr;
}

// How the run shown ended: Pivot while it goes on.
TStepOutcome ShownOutcome(const TRunLog& Log) {
  const TRunEvent* Last = LastShown(Log);
  return Last && Last->Kind == TRunEvent::TKind::Step ? Last->Step.Outcome() : TStepOutcome::Pivot;
}

// The optimum with its check, no feasible solution, or a run that has not
// ended yet with the tableau it stands at; Now is the run where the window
// stands. The short report, which shows no step's tableau, ends with the last one.
TReportSection AnswerSection(const TRunLog& Log, const TExactRun& Now, TNumberView View,
                             TReportForm Form) {
  const TRunEvent* Last = LastShown(Log);
  TReportSection Section{Block(TKind::Heading, QCoreApplication::translate("Report", "Ответ"))};
  switch (ShownOutcome(Log)) {
    case TStepOutcome::Optimal:
      Section.push_back(Block(TKind::Text, ExplainOptimum(Now, View)));
      break;
    case TStepOutcome::NoFeasibleSolution:
      Section.push_back(
          Block(TKind::Text,
                QCoreApplication::translate("Report", "Допустимого базисного решения нет (шаг %1).")
                    .arg(Last->Step.Number())));
      break;
    case TStepOutcome::Pivot:
      Section.push_back(Block(
          TKind::Text,
          QCoreApplication::translate("Report", "Решение ещё не закончено: сделано шагов — %1.")
              .arg(Now.Steps())));
      AddTable(Section, QCoreApplication::translate("Report", "Текущая таблица:"),
               TableauTable(Now, View));
      return Section;
  }
  if (Form == TReportForm::Short) {
    AddTable(Section, QCoreApplication::translate("Report", "Последняя таблица:"),
             TableauTable(Now, View));
  }
  return Section;
}

// The steps the student made («Решаю сам») summed up: how many alone, the
// mistakes of each part, the answers shown; none when the program made every step.
TReportSection StudentSection(const TRunLog& Log) {
  int Made = 0;
  int Alone = 0;
  int Hints = 0;
  int Mistakes[3] = {0, 0, 0};
  for (int k = 0; k < Log.Position(); ++k) {
    const TStudentRecord& Record = Log.Events()[static_cast<std::size_t>(k)].Student;
    if (!Record.Made) {
      continue;
    }
    ++Made;
    bool Helped = false;
    for (const TStudentAttempt& Attempt : Record.Attempts) {
      Helped = Helped || Attempt.Shown;
      Hints += Attempt.Shown ? 1 : 0;
      const int Part = static_cast<int>(Attempt.Part);
      Mistakes[Part] += Attempt.Part == TStudentPart::Numbers
                            ? static_cast<int>(Attempt.WrongCells.size())
                            : (Attempt.Right() || Attempt.Shown ? 0 : 1);
    }
    Alone += Helped ? 0 : 1;
  }
  if (Made == 0) {
    return {};
  }
  const QString Rows[][2] = {
      {QCoreApplication::translate("Report", "Шагов, сделанных в режиме «Решаю сам»"),
       QString::number(Made)},
      {QCoreApplication::translate("Report", "из них без подсказок"), QString::number(Alone)},
      {QCoreApplication::translate("Report", "Ошибок в выборе ведущей строки (или конца решения)"),
       QString::number(Mistakes[static_cast<int>(TStudentPart::Decision)])},
      {QCoreApplication::translate("Report", "Ошибок в выборе входящей переменной"),
       QString::number(Mistakes[static_cast<int>(TStudentPart::Entering)])},
      {QCoreApplication::translate("Report", "Неверных значений в расчёте"),
       QString::number(Mistakes[static_cast<int>(TStudentPart::Numbers)])},
      {QCoreApplication::translate("Report", "Подсказок"), QString::number(Hints)},
  };
  TTextTable Table(static_cast<int>(std::size(Rows)), 2, 0, 1);
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    Table.At(Row, 0).Text = Rows[Row][0];
    Table.At(Row, 1).Text = Rows[Row][1];
  }
  TReportSection Section{
      Block(TKind::Heading, QCoreApplication::translate("Report", "Самостоятельная работа"))};
  Section.push_back({TKind::Table, QString(), Table});
  return Section;
}

// The analysis of the optimum Now: the dual problem with its checks, then
// the ranges, each part kept together on a page where it fits.
std::vector<TReportSection> AnalysisSections(const TExactRun& Now, TNumberView View) {
  const TAnalysisTexts Texts = AnalysisTexts(Now, View);
  TReportSection Dual{Block(TKind::Heading, Texts.Title), Block(TKind::Caption, Texts.DualCaption),
                      Block(TKind::Text, Texts.Dual), Block(TKind::Caption, Texts.ChecksCaption),
                      Block(TKind::Text, Texts.Checks)};
  TReportSection Ranges;
  if (!Texts.Degeneracy.isEmpty()) {
    Ranges.push_back(Block(TKind::Text, Texts.Degeneracy));
  }
  AddTable(Ranges, Texts.CostsCaption, Texts.Costs);
  AddTable(Ranges, Texts.RowsCaption, Texts.Rows);
  return {Dual, Ranges};
}

// The end of the report: the student's work summed up, the answer, and at
// an optimum its analysis; Now is the run where the window stands.
void TakeEnd(const TRunLog& Log, const TExactRun& Now, TNumberView View, TReportForm Form,
             const TSectionSink& Take) {
  if (const TReportSection StudentWork = StudentSection(Log); !StudentWork.empty()) {
    Take(StudentWork);
  }
  Take(AnswerSection(Log, Now, View, Form));
  if (ShownOutcome(Log) == TStepOutcome::Optimal) {
    for (const TReportSection& Section : AnalysisSections(Now, View)) {
      Take(Section);
    }
  }
}

// For a browser and a word processor.
const QString Style = QStringLiteral(
    "body { font-family: 'DejaVu Sans', sans-serif; }\n"
    "table { border-collapse: collapse; margin: 4px 0 8px 0; }\n"
    "th, td { padding: 3px 6px; white-space: nowrap; }\n"
    "div.section { page-break-inside: avoid; }\n");

QString BlockHtml(const TReportBlock& Block) {
  // Escaping comes before the line breaks go in; the other way round, the br tags would be escaped
  // and shown as text.
  const QString Text =
      Block.Text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
  switch (Block.Kind) {
    case TKind::Title:
      return QStringLiteral("<h1>%1</h1>\n").arg(Text);
    case TKind::Heading:
      return QStringLiteral("<h2>%1</h2>\n").arg(Text);
    case TKind::EntryHeading:
      return QStringLiteral("<h3>%1</h3>\n").arg(Text);
    case TKind::Caption:
      return QStringLiteral("<p><b>%1</b></p>\n").arg(Text);
    case TKind::Text:
      return QStringLiteral("<p>%1</p>\n").arg(Text);
    // A table has its cells in Block.Table and no use for Text; it leaves the switch for the
    // return below, while the other kinds return inside it.
    case TKind::Table:
      break;
  }
  return TableHtml(Block.Table);
}

}  // namespace

TShortReason ShortReportReason(const TRunLog& Log) {
  if (static_cast<int>(Log.Entered().Rows.size()) > ShortReportRows) {
    return TShortReason::Rows;
  }
  int Steps = 0;
  for (int k = 0; k < Log.Position(); ++k) {
    const TRunEvent& Event = Log.Events()[static_cast<std::size_t>(k)];
    Steps += Event.Kind == TRunEvent::TKind::Step && Event.Step.Outcome() == TStepOutcome::Pivot;
  }
  return Steps > ShortReportSteps ? TShortReason::Steps : TShortReason::None;
}

TReportForm DefaultReportForm(const TRunLog& Log) {
  return ShortReportReason(Log) == TShortReason::None ? TReportForm::Full : TReportForm::Short;
}

void ForEachReportSection(const TRunLog& Log, const QDate& Date, TNumberView View, TReportForm Form,
                          const TStudentData& Student, const TSectionSink& Take,
                          const TProgress& Progress) {
  const QString DateText = ReportLocale().toString(Date, QStringLiteral("d MMMM yyyy"));
  TReportSection Title{
      Block(TKind::Title, ReportTitle()),
      Block(TKind::Text, QCoreApplication::translate("Report", "Программа «%1». Дата: %2 г.")
                             .arg(ProgramName(), DateText))};
  if (!StudentSection(Log).empty() && !(Student.Name.isEmpty() && Student.Group.isEmpty())) {
    QStringList Who{Student.Name};
    if (!Student.Group.isEmpty()) {
      Who << QCoreApplication::translate("Report", "группа %1").arg(Student.Group);
    }
    Who.removeAll(QString());
    Title.push_back(Block(
        TKind::Text,
        QCoreApplication::translate("Report", "Студент: %1.").arg(Who.join(QStringLiteral(", ")))));
  }
  Take(Title);
  Take(ProblemSection(Log, View));
  const int Events = Log.Position();
  const auto Told = [&Progress, Events](int Done) {
    if (Progress) {
      Progress(Done, Events);
    }
  };
  // The heading stays with the first entry on its page.
  TReportSection Heading{Block(TKind::Heading, QCoreApplication::translate("Report", "Решение"))};
  if (Form == TReportForm::Short) {
    const TShortReason Reason = ShortReportReason(Log);
    const QString What = QCoreApplication::translate(
        "Report",
        "у каждого шага показаны его объяснение и отношения, а из таблиц — только последняя");
    const QString Why =
        Reason == TShortReason::Steps
            ? QCoreApplication::translate("Report", "в решении больше %1 шагов")
                  .arg(ShortReportSteps)
            : QCoreApplication::translate("Report", "в задаче больше %1 ограничений")
                  .arg(ShortReportRows);
    Heading.push_back(Block(
        TKind::Text, Reason == TShortReason::None
                         ? QCoreApplication::translate("Report", "Отчёт краткий: %1.").arg(What)
                         : QCoreApplication::translate("Report", "Отчёт краткий: %1, поэтому %2.")
                               .arg(Why, What)));
  }
  bool HeadingTaken = false;
  const auto TakeAfterHeading = [&](TReportSection Section) {
    if (!HeadingTaken) {
      Section.insert(Section.begin(), Heading.begin(), Heading.end());
      HeadingTaken = true;
    }
    Take(Section);
  };
  // One walk through the run: each event from the run before it.
  TExactRun Run = Log.RunAfter(0);
  for (int k = 0; k < Events; ++k) {
    TakeAfterHeading(EntrySection(Log.Events()[static_cast<std::size_t>(k)], Run, View, Form));
    Told(k + 1);
  }
  TakeEnd(Log, Run, View, Form, Take);
}

QString ReportHtmlHead() {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
             "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n")
      .arg(ReportLocale().bcp47Name(), ReportTitle(), Style);
}

QString ReportSectionHtml(const TReportSection& Section) {
  QString Html = QStringLiteral("<div class=\"section\">\n");
  for (const TReportBlock& Block : Section) {
    Html += BlockHtml(Block);
  }
  return Html + QStringLiteral("</div>\n");
}

QString ReportHtmlEnd() {
  return QStringLiteral("</body>\n</html>\n");
}
