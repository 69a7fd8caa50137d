#include "history/student_line.h"

#include "sentences/student_sentences.h"

#include <QStringList>

namespace {

// The attempts at one part of the step, as one item: how soon it came right.
QString PartResult(const std::vector<const TStudentAttempt*>& Attempts) {
  for (std::size_t k = 0; k < Attempts.size(); ++k) {
    if (!Attempts[k]->Right()) {
      continue;
    }
    if (Attempts[k]->Shown) {
      return QStringLiteral("показано");
    }
    if (k == 0) {
      return QStringLiteral("верно");
    }
    // «со 2-й», «с 3-й»: «со» before the consonants that «второй» begins with.
    const int Number = static_cast<int>(k) + 1;
    return QStringLiteral("%1 %2-й попытки")
        .arg(Number == 2 ? QStringLiteral("со") : QStringLiteral("с"))
        .arg(Number);
  }
  return QStringLiteral("не найдено");
}

// The typed values: right at the last check, shown, or its mistakes named.
QString NumbersResult(const std::vector<const TStudentAttempt*>& Attempts, int n, int m) {
  const TStudentAttempt& Last = *Attempts.back();
  if (Last.Shown) {
    return QStringLiteral("показан");
  }
  if (Last.WrongCells.empty()) {
    return PartResult(Attempts);
  }
  QStringList Places;
  for (const TCellRef& Cell : Last.WrongCells) {
    Places << CellPlace(Cell.Part, Cell.Col, Cell.Row, {n, m, false});
  }
  return MistakesText(static_cast<int>(Last.WrongCells.size())) + QStringLiteral(": ") +
         Places.join(QStringLiteral("; "));
}

// What the part of the decision came to: the row, the optimum, no feasible solution.
QString DecisionName(const std::vector<const TStudentAttempt*>& Attempts) {
  for (const TStudentAttempt* Attempt : Attempts) {
    if (Attempt->Right()) {
      switch (Attempt->Claim) {
        case TDecisionClaim::Row:
          break;
        case TDecisionClaim::Optimum:
          return QStringLiteral("оптимум");
        case TDecisionClaim::NoFeasibleSolution:
          return QStringLiteral("нет решения");
      }
    }
  }
  return QStringLiteral("строка");
}

}  // namespace

QString StudentLine(const TStudentRecord& Record, int n, int m) {
  if (!Record.Made) {
    return QString();
  }
  std::vector<const TStudentAttempt*> Decision;
  std::vector<const TStudentAttempt*> Entering;
  std::vector<const TStudentAttempt*> Numbers;
  for (const TStudentAttempt& Attempt : Record.Attempts) {
    // "No feasible solution" said while choosing the column answers the whole step.
    const bool Claim =
        Attempt.Part == TStudentPart::Entering && Attempt.Claim != TDecisionClaim::Row;
    switch (Claim ? TStudentPart::Decision : Attempt.Part) {
      case TStudentPart::Decision:
        Decision.push_back(&Attempt);
        break;
      case TStudentPart::Entering:
        Entering.push_back(&Attempt);
        break;
      case TStudentPart::Numbers:
        Numbers.push_back(&Attempt);
        break;
    }
  }
  QStringList Items;
  if (!Decision.empty()) {
    Items << DecisionName(Decision) + QStringLiteral(" — ") + PartResult(Decision);
  }
  if (!Entering.empty()) {
    Items << QStringLiteral("столбец — ") + PartResult(Entering);
  }
  if (!Numbers.empty()) {
    Items << QStringLiteral("расчёт — ") + NumbersResult(Numbers, n, m);
  }
  if (Items.isEmpty()) {
    Items << QStringLiteral("шаг сделан без выбора");
  }
  const QString Line = Items.join(QStringLiteral("; "));
  return Record.Again ? QStringLiteral("повторно, после «Назад»: ") + Line : Line;
}
