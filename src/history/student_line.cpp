#include "history/student_line.h"

#include "sentences/student_sentences.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The attempts at one part of the step, as one item: how soon it came right.
QString PartResult(const std::vector<const TStudentAttempt*>& Attempts) {
  for (std::size_t k = 0; k < Attempts.size(); ++k) {
    if (!Attempts[k]->Right()) {
      continue;
    }
    if (Attempts[k]->Shown) {
      //: Of the row or the column: the program showed it
      return QCoreApplication::translate("JournalStudentLine", "показано");
    }
    if (k == 0) {
      return QCoreApplication::translate("JournalStudentLine", "верно");
    }
    // «со 2-й», «с 3-й»: «со» before the consonants that «второй» begins with.
    const int Number = static_cast<int>(k) + 1;
    //: The attempt that came right; %1 is its number, 2
    return Number == 2
               ? QCoreApplication::translate("JournalStudentLine", "со %1-й попытки").arg(Number)
               //: The attempt that came right; %1 is its number, 3 or more
               : QCoreApplication::translate("JournalStudentLine", "с %1-й попытки").arg(Number);
  }
  return QCoreApplication::translate("JournalStudentLine", "не найдено");
}

// The typed values: right at the last check, shown, or its mistakes named.
QString NumbersResult(const std::vector<const TStudentAttempt*>& Attempts, int n, int m) {
  const TStudentAttempt& Last = *Attempts.back();
  if (Last.Shown) {
    //: Of the calculation: the program showed it
    return QCoreApplication::translate("JournalStudentLine", "показан");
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
          return QCoreApplication::translate("JournalStudentLine", "оптимум");
        case TDecisionClaim::NoFeasibleSolution:
          return QCoreApplication::translate("JournalStudentLine", "нет решения");
      }
    }
  }
  return QCoreApplication::translate("JournalStudentLine", "строка");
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
    //: %1 is how the column was chosen, e.g. "верно"
    Items << QCoreApplication::translate("JournalStudentLine", "столбец — %1")
                 .arg(PartResult(Entering));
  }
  if (!Numbers.empty()) {
    //: %1 is how the new values came out, e.g. "верно"
    Items << QCoreApplication::translate("JournalStudentLine", "расчёт — %1")
                 .arg(NumbersResult(Numbers, n, m));
  }
  if (Items.isEmpty()) {
    Items << QCoreApplication::translate("JournalStudentLine", "шаг сделан без выбора");
  }
  const QString Line = Items.join(QStringLiteral("; "));
  //: %1 is the line of the step made again after going back
  return Record.Again
             ? QCoreApplication::translate("JournalStudentLine", "повторно, после «Назад»: %1")
                   .arg(Line)
             : Line;
}
