#include "variants/answer_key.h"

#include "method/problem_text.h"
#include "method/rational_text.h"
#include "sentences/gomory_explanation.h"
#include "sentences/step_explanation.h"
#include "variants/variant_texts.h"

#include <QStringList>

namespace {

using TKind = TReportBlock::TKind;
constexpr TNumberView View = TNumberView::Fractions;

TReportBlock Block(TKind Kind, const QString& Text) {
  return {Kind, Text, {}};
}

// A row of names over a row per step.
TTextTable StepsTable(const TVariantPart& Part) {
  //: The header of the answer key's table of steps: the step's number,
  const QStringList Header{TVariantTexts::tr("Шаг"),
                           //: the pivot row's number,
                           TVariantTexts::tr("Строка"),
                           //: the variable leaving the basis,
                           TVariantTexts::tr("Выходит"),
                           //: the variable entering it,
                           TVariantTexts::tr("Входит"),
                           //: the pivot element,
                           TVariantTexts::tr("Ведущий элемент"),
                           //: and Z after the step.
                           TVariantTexts::tr("Z после шага")};
  const int Rows = static_cast<int>(Part.Steps.size()) + 1;
  TTextTable Table(Rows, static_cast<int>(Header.size()), 1, 1);
  for (int Col = 0; Col < Header.size(); ++Col) {
    Table.At(0, Col).Text = Header[Col];
  }
  for (int Row = 1; Row < Rows; ++Row) {
    const TVariantStep& Step = Part.Steps[static_cast<std::size_t>(Row - 1)];
    const TStepRecord& Record = Step.Record;
    const QStringList Cells{
        QString::number(Record.Number),       QString::number(Record.PivotRow),
        VariableName(Record.LeavingVariable), VariableName(Record.EnteringVariable),
        ShownText(Record.PivotElement, View), ShownText(Step.Z, View)};
    for (int Col = 0; Col < Cells.size(); ++Col) {
      Table.At(Row, Col).Text = Cells[Col];
    }
  }
  return Table;
}

// "Оптимум: x1 = 8/5, x2 = 6/5; Z = 14/5".
QString OptimumText(const QString& Kind, const TVariantPart& Part) {
  QStringList Values;
  for (std::size_t j = 0; j < Part.X.size(); ++j) {
    Values << QStringLiteral("%1 = %2").arg(VariableName(static_cast<int>(j) + 1),
                                            ShownText(Part.X[j], View));
  }
  return QStringLiteral("%1: %2; Z = %3")
      .arg(Kind, Values.join(QStringLiteral(", ")), ShownText(Part.Z, View));
}

void AddPart(TReportSection& Section, const QString& Caption, const TVariantPart& Part,
             const QString& Optimum) {
  Section.push_back(Block(TKind::Caption, Caption));
  Section.push_back({TKind::Table, QString(), StepsTable(Part)});
  Section.push_back(Block(TKind::Text, OptimumText(Optimum, Part)));
}

TReportSection AnswerSection(const TVariant& Variant) {
  TReportSection Section{Block(TKind::Heading, VariantTitle(Variant.Number))};
  //: Begins the line of the optimum: "Оптимум: x1 = 8/5, x2 = 6/5; Z = 14/5".
  const QString Optimum = TVariantTexts::tr("Оптимум");
  AddPart(Section, TVariantTexts::tr("Шаги до оптимума:"), Variant.First, Optimum);
  if (Variant.Second) {
    const TExactRow& Row = Variant.Problem.Added.front();
    AddPart(Section,
            //: %1 the added constraint, "x1 + x2 <= 4", %2 the number of its row in the tableau.
            TVariantTexts::tr("Дополнительное ограничение %1 — строка %2:")
                .arg(ConstraintText(Row, View))
                .arg(Variant.Problem.ConCount() + 1),
            *Variant.Second, Optimum);
  }
  for (std::size_t k = 0; k < Variant.Cuts.size(); ++k) {
    const TVariantCut& Cut = Variant.Cuts[k];
    Section.push_back(Block(TKind::Caption, TVariantTexts::tr("Сечение %1:").arg(k + 1)));
    Section.push_back(Block(TKind::Text, CutDerivation(Cut.Cut, View)));
    const bool Last = k + 1 == Variant.Cuts.size();
    AddPart(Section, TVariantTexts::tr("Шаги после сечения %1:").arg(k + 1), Cut.Part,
            //: Begins the line of the last optimum, as "Оптимум" does.
            Last ? TVariantTexts::tr("Целочисленный оптимум") : Optimum);
  }
  return Section;
}

}  // namespace

QString AnswersTitle() {
  return TVariantTexts::tr("Ответы к вариантам: двойственный симплекс-метод");
}

std::vector<TReportSection> AnswerSections(const std::vector<TVariant>& Variants,
                                           const TVariantSettings& Settings) {
  std::vector<TReportSection> Sections{
      {Block(TKind::Title, AnswersTitle()),
       //: %1 the settings in one line, "n = 3, m = 4; 2–3 шага до оптимума; …".
       Block(TKind::Text, TVariantTexts::tr("Настройки: %1. Числа — обыкновенные дроби.")
                              .arg(SettingsText(Settings)))}};
  for (const TVariant& Variant : Variants) {
    Sections.push_back(AnswerSection(Variant));
  }
  return Sections;
}
