/*
 * Lays out the task sheet as report sections: an opening one with the title and the instructions,
 * then one per variant in the order given. The instructions follow the settings, while each
 * variant's section is built from that variant's own problem and integer marks. The sections hold
 * text blocks only, and solutions stay out of them.
 */
#include "variants/variant_tasks.h"

#include "method/problem_text.h"
#include "sentences/step_explanation.h"
#include "variants/variant_texts.h"

#include <QStringList>

namespace {

using TKind = TReportBlock::TKind;

TReportBlock Block(TKind Kind, const QString& Text) {
  return {Kind, Text, {}};
}

// The sentences share one block, a line each. Added and Integer are tested independently, so
// either, both or neither may follow the first sentence, in the order the work is done.
QString Instructions(const TVariantSettings& S) {
  QStringList Lines;
  Lines << TVariantTexts::tr(
      "Решите задачу двойственным симплекс-методом, начиная с базиса из дополнительных "
      "переменных; запишите каждую симплекс-таблицу.");
  if (S.Added) {
    Lines << TVariantTexts::tr(
        "Затем добавьте к оптимальной таблице дополнительное ограничение и решите задачу дальше.");
  }
  if (S.Integer) {
    Lines << TVariantTexts::tr(
        "Все переменные целые: получив оптимум, стройте сечения Гомори, пока решение не "
        "станет целочисленным.");
  }
  return Lines.join(QLatin1Char('\n'));
}

TReportSection TaskSection(const TVariant& Variant) {
  const TExactProblem& Problem = Variant.Problem;
  constexpr TNumberView View = TNumberView::Decimals;
  QStringList Lines;
  Lines << ObjectiveText(Problem.Costs, View);
  for (const TExactRow& Row : Problem.Rows) {
    Lines << ConstraintText(Row, View);
  }
  QStringList Variables;
  for (int j = 1; j <= Problem.VarCount(); ++j) {
    Variables << VariableName(j);
  }
  const QString Names = Variables.join(QStringLiteral(", "));
  // The integer wording depends on this variant's marks, not on the settings. With three variables
  // and no marks the line reads "x1, x2, x3 ≥ 0".
  Lines << (Variant.Integer.empty() ? QStringLiteral("%1 ≥ 0").arg(Names)
                                    //: %1 the variables, "x1, x2, x3".
                                    : TVariantTexts::tr("%1 ≥ 0, целые").arg(Names));
  TReportSection Section{Block(TKind::Heading, VariantTitle(Variant.Number)),
                         Block(TKind::Text, Lines.join(QLatin1Char('\n')))};
  // Added rows stand apart from the main system because they come into play only after the first
  // optimum. An empty Added leaves just the heading and the problem.
  for (const TExactRow& Row : Problem.Added) {
    Section.push_back(Block(TKind::Caption, TVariantTexts::tr("Дополнительное ограничение:")));
    Section.push_back(Block(TKind::Text, ConstraintText(Row, View)));
  }
  return Section;
}

}  // namespace

QString TasksTitle() {
  return TVariantTexts::tr("Варианты заданий: двойственный симплекс-метод");
}

std::vector<TReportSection> TaskSections(const std::vector<TVariant>& Variants,
                                         const TVariantSettings& Settings) {
  std::vector<TReportSection> Sections{
      {Block(TKind::Title, TasksTitle()), Block(TKind::Text, Instructions(Settings))}};
  for (const TVariant& Variant : Variants) {
    Sections.push_back(TaskSection(Variant));
  }
  return Sections;
}
