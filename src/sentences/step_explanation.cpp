#include "sentences/step_explanation.h"

#include "method/optimum_check.h"
#include "method/problem_text.h"
#include "method/rational_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

// The context of these texts for translation.
struct TSentence {
  Q_DECLARE_TR_FUNCTIONS(StepSentences)
};

// Beyond these the sentence names a count instead of every item, so that it
// stays readable in the status line; the journal and the report show the rest.
constexpr int ListedValues = 6;
constexpr int ListedRows = 4;

// Items are parted by "; ", since the locale's decimal separator may be a comma.
const QString Parting = QStringLiteral("; ");

// "Шаг 7 (правило против зацикливания …): " or "Шаг 7: "; a step that could
// not be made says so: "Шаг 7 не выполнен: ".
QString StepOpening(const TStepRecord& Record) {
  QString Opening =
      Record.Rule == TChoiceRule::AntiCycling
          ? TSentence::tr("Шаг %1 (%2)").arg(Record.Number).arg(AntiCyclingRule(Record))
          : TSentence::tr("Шаг %1").arg(Record.Number);
  if (Record.Outcome == TStepOutcome::NoFeasibleSolution) {
    //: Follows "Шаг 7" of a step that could not be made.
    Opening += QLatin1Char(' ') + TSentence::tr("не выполнен");
  }
  return Opening + QStringLiteral(": ");
}

// Where the pivot row comes from: "(строка 2: -6 < 0 — наименьшая правая часть)".
QString RowPhrase(const TStepRecord& Record, TNumberView View) {
  const QString Rhs =
      TSentence::tr("строка %1: %2 < 0").arg(Record.PivotRow).arg(ShownText(Record.PivotRhs, View));
  //: %1 is the pivot row and its right-hand side, "строка 2: -6 < 0".
  return Record.Rule == TChoiceRule::AntiCycling
             ? TSentence::tr(
                   "(%1; из отрицательных строк — с наименьшим номером базисной переменной)")
                   .arg(Rhs)
             : /*: %1 is the pivot row and its right-hand side. */ TSentence::tr(
                   "(%1 — наименьшая правая часть)")
                   .arg(Rhs);
}

// Why the entering variable is the one: "наименьшее из 2 отношений оценки к …".
QString EnteringPhrase(const TStepRecord& Record, TNumberView View) {
  const TRatioCandidate& Entering = Record.Candidates[static_cast<std::size_t>(Record.Chosen)];
  const int Count = static_cast<int>(Record.Candidates.size());
  if (Count == 1) {
    return TSentence::tr("единственный кандидат, отношение %1")
        .arg(ShownText(Entering.Ratio, View));
  }
  //: %1 is the number of candidates, %2 the least ratio.
  QString Why = TSentence::tr("наименьшее из %1 отношений оценки к |элементу строки|: %2")
                    .arg(Count)
                    .arg(ShownText(Entering.Ratio, View));
  int Tied = 0;
  for (const TRatioCandidate& Candidate : Record.Candidates) {
    Tied += Candidate.Ratio == Entering.Ratio ? 1 : 0;
  }
  if (Tied > 1) {
    //: Follows the ratio in the sentence of a step.
    Why += Record.Kind == TStepKind::FullTableau && Record.Rule == TChoiceRule::Ordinary
               ? TSentence::tr(", из равных — первая в списке NF")
               : /*: Follows the ratio in the sentence of a step. */ TSentence::tr(
                     ", из равных — с меньшим номером");
  }
  return Why;
}

// The run's n decides where the grids show the pivot element; a pivot changes no n.
QString PivotSentence(const TStepRecord& Record, const TExactRun& Run, TNumberView View) {
  QString Pivot = ShownText(Record.PivotElement, View);
  if (!PivotShownAfterStep(Record, Run.VarCount())) {
    //: Follows the pivot element where its cell shows 1 after the step.
    Pivot += QLatin1Char(' ') + TSentence::tr("(после шага в его клетке 1)");
  }
  //: %1 leaves by %2 (its row, why); %3 enters, %4 why; %5 the pivot element.
  return StepOpening(Record) +
         TSentence::tr("из базиса выводится %1 %2; вводится %3 — %4; ведущий элемент %5.")
             .arg(VariableName(Record.LeavingVariable), RowPhrase(Record, View),
                  VariableName(Record.EnteringVariable), EnteringPhrase(Record, View), Pivot);
}

QString NoFeasibleSentence(const TStepRecord& Record, const TExactRun& Before, TNumberView View) {
  const TExactTableau& T = Before.Tableau();
  QStringList Entries;
  for (int k = 1; k <= T.VarCount(); ++k) {
    if (Entries.size() == ListedValues) {
      Entries << QStringLiteral("…");
      break;
    }
    const int v = T.NF(k);
    Entries << QStringLiteral("%1: %2").arg(VariableName(v), ShownText(Record.RowEntries[v], View));
  }
  const QString Sentence =
      StepOpening(Record) +
      TSentence::tr(
          "из базиса должна выйти %1 %2, но войти некому: все коэффициенты строки при "
          "небазисных переменных неотрицательны (%3), поэтому %1 ≤ %4 < 0 при любых x ≥ 0 — "
          "допустимого базисного решения нет.")
          .arg(VariableName(Record.LeavingVariable), RowPhrase(Record, View), Entries.join(Parting),
               ShownText(Record.PivotRhs, View));
  // The problem had an optimum before its last added row: that row is the cause.
  const std::vector<TExactRow>& Added = Before.Problem().Added;
  if (Added.empty()) {
    return Sentence;
  }
  //: %1 is the row's number, %2 ≤ %3 the row.
  return Sentence + QLatin1Char(' ') +
         TSentence::tr(
             "Причина — ограничение строки %1, добавленное последним (%2 ≤ %3): без "
             "него оптимум был, вместе с остальными его не выполнить.")
             .arg(Before.ConCount())
             .arg(LinearText(Added.back().Coefficients, View, ListedValues),
                  ShownText(Added.back().Rhs, View));
}

}  // namespace

QString AntiCyclingRule(const TStepRecord& Record) {
  if (Record.RepeatedBasisStep >= 0) {
    const QString Basis = Record.RepeatedBasisStep == 0
                              ? TSentence::tr("начальный базис")
                              : TSentence::tr("базис после шага %1").arg(Record.RepeatedBasisStep);
    return TSentence::tr(
               "правило против зацикливания: обычный выбор вернул бы %1, а Z с тех пор не "
               "изменилось")
        .arg(Basis);
  }
  return TSentence::tr("правило против зацикливания, принятое на шаге %1, пока Z не изменится")
      .arg(Record.AntiCyclingSince);
}

bool PivotShownAfterStep(const TStepRecord& Record, int VarCount) {
  return Record.Kind == TStepKind::Revised && Record.EnteringVariable <= VarCount;
}

QString PivotCellNote(const TStepRecord& Record, int VarCount, TNumberView View) {
  const QString Element = TSentence::tr("Ведущий элемент шага %1: %2")
                              .arg(Record.Number)
                              .arg(ShownText(Record.PivotElement, View));
  if (PivotShownAfterStep(Record, VarCount)) {
    //: Follows "Ведущий элемент шага %1: %2" and a dash.
    return Element + QStringLiteral(" — ") +
           TSentence::tr("строка и столбец G такие, какими шаг их вычислил.");
  }
  //: Follows "Ведущий элемент шага %1: %2" and a dash; %1 is the variable that entered the basis.
  return Element + QStringLiteral(" — ") +
         TSentence::tr("он был здесь до шага; теперь столбец %1 единичный, и в клетке 1.")
             .arg(VariableName(Record.EnteringVariable));
}

QString VariableName(int Variable) {
  return QStringLiteral("x%1").arg(Variable);
}

QString ExplainStep(const TStepRecord& Record, const TExactRun& Before, TNumberView View) {
  switch (Record.Outcome) {
    case TStepOutcome::Pivot:
      return PivotSentence(Record, Before, View);
    case TStepOutcome::NoFeasibleSolution:
      return NoFeasibleSentence(Record, Before, View);
    case TStepOutcome::Optimal:
      break;
  }
  return ExplainOptimum(Before, View);
}

QString ExplainAddedConstraint(const TExactRow& Row, const TExactRun& After, TNumberView View) {
  const TExactTableau& T = After.Tableau();
  const int t = T.ConCount();
  std::vector<TLinearTerm> Rewritten;
  for (int v = 1; v <= T.VarCount() + t; ++v) {
    Rewritten.push_back({v, T.Value(t, v)});
  }
  const int Slack = T.NB(t);
  const TRational Value = T.Value(t, 0);
  const QString Verdict = Value < 0 ? TSentence::tr("%1 = %2 < 0 — текущее решение его нарушает")
                                    : TSentence::tr("%1 = %2 ≥ 0 — текущее решение его выполняет");
  return TSentence::tr(
             "Добавлено ограничение %1 %2 %3, записанное в текущем базисе строкой %4: "
             "%5 = %6; %7.")
      .arg(LinearText(Row.Coefficients, View, ListedValues),
           Row.GreaterEqual ? QStringLiteral("≥") : QStringLiteral("≤"), ShownText(Row.Rhs, View))
      .arg(t)
      .arg(LinearText(Rewritten, View, ListedValues), ShownText(Value, View),
           Verdict.arg(VariableName(Slack), ShownText(Value, View)));
}

QString ExplainOptimum(const TExactRun& Run, TNumberView View) {
  const TOptimumCheck Check = CheckOptimum(Run);
  const int n = Run.VarCount();

  QStringList Values;
  int Zeros = 0;
  for (int j = 1; j <= n; ++j) {
    const TRational& X = Check.X[static_cast<std::size_t>(j)];
    if (n > ListedValues && X == 0) {
      ++Zeros;
    } else if (Values.size() < ListedValues) {
      Values << QStringLiteral("%1 = %2").arg(VariableName(j), ShownText(X, View));
    }
  }
  if (Values.size() + Zeros < n) {
    Values << QStringLiteral("…");
  }
  if (Zeros > 0) {
    Values << TSentence::tr("остальные x = 0");
  }
  Values << QStringLiteral("Z = %1").arg(ShownText(Check.Z, View));

  QStringList Failed;
  QStringList Held;
  for (std::size_t i = 0; i < Check.Rows.size(); ++i) {
    const TRowCheck& Row = Check.Rows[i];
    const QString Line = QStringLiteral("%1: %2 %3 %4")
                             .arg(i + 1)
                             .arg(ShownText(Row.Activity, View),
                                  Row.GreaterEqual ? QStringLiteral("≥") : QStringLiteral("≤"),
                                  ShownText(Row.Rhs, View));
    if (!Row.Holds) {
      Failed << TSentence::tr("не выполнено ограничение %1").arg(Line);
    }
    Held << Line;
  }
  if (!Check.NonNegative) {
    Failed << TSentence::tr("есть отрицательная переменная");
  }
  if (!Check.ReducedCostsNonNegative) {
    Failed << TSentence::tr("есть отрицательная оценка");
  }
  if (!Check.CostIsZ) {
    Failed << QStringLiteral("c·x = %1 ≠ Z").arg(ShownText(Check.Cost, View));
  }

  const QString Found =
      TSentence::tr("Оптимум: все правые части неотрицательны. %1.").arg(Values.join(Parting)) +
      QLatin1Char(' ');
  if (!Failed.isEmpty()) {
    return Found + TSentence::tr("Проверка не сходится: %1.").arg(Failed.join(Parting));
  }
  const QString RowsPart =
      static_cast<int>(Check.Rows.size()) <= ListedRows
          ? TSentence::tr("ограничения выполнены (%1)").arg(Held.join(Parting))
          : TSentence::tr("все %1 ограничений выполнены").arg(Check.Rows.size());
  const QString Checked =
      Found + TSentence::tr("Проверка: %1, x ≥ 0, оценки неотрицательны, c·x = %2 = Z.")
                  .arg(RowsPart, ShownText(Check.Cost, View));
  // After added rows (the cuts of an integer problem among them), an integer optimum says so.
  bool Integer = !Run.Problem().Added.empty();
  for (int j = 1; j <= n && Integer; ++j) {
    Integer = Check.X[static_cast<std::size_t>(j)].get_den() == 1;
  }
  return Integer
             ? Checked + QLatin1Char(' ') + TSentence::tr("Все x целые — оптимум целочисленный.")
             : Checked;
}
