/*
 * Chooses the status line's sentence from the session's phase, the counts of the problem being
 * entered and the timer. StateNote and NextStepHint share one test for a problem erased after a
 * run without a feasible solution, so both give the same note for it. An empty string means there
 * is nothing to add. SayNextStep is the only function here that touches the window; the others
 * just build text.
 */
#include "window/next_step.h"

#include "window/dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

// The window shows the entry after the reset that «БДР не существует!!!»
// brought: the run's log ends on that step, and no row is entered since.
bool ErasedAfterNoFeasibleSolution(const TSession& S, int ConCount) {
  const int Position = S.Log.Position();
  // The test for position 0 must come before the lookup below: it keeps Position - 1 from becoming
  // a negative index. A log can hold events and still stand at position 0, so Empty alone would
  // not be enough.
  if (S.Phase != TPhase::Entry || ConCount > 0 || S.Log.Empty() || Position == 0) {
    return false;
  }
  const TRunEvent& Last = S.Log.Events()[static_cast<std::size_t>(Position - 1)];
  return Last.Kind == TRunEvent::TKind::Step &&
         Last.Step.Outcome() == TStepOutcome::NoFeasibleSolution;
}

QString ErasedNote() {
  return QCoreApplication::translate(
      "WindowNextStep", "Задача стёрта: «Назад» вернёт её, а новую можно вводить сразу.");
}

// The entry has three stages: no first row yet, so n is unknown; fewer rows than variables; and
// enough rows to start a run.
QString EntryHint(int n, int m) {
  if (n == 0) {
    return QCoreApplication::translate(
        "WindowNextStep",
        "Введите первое ограничение: коэффициенты — в нижнюю строку таблицы G, правую часть — в "
        "столбец B; выберите знак и нажмите «Добавить».");
  }
  if (m < n) {
    // With n = 3 and m = 1 the sentence says 1 constraint so far, 3 variables, 2 more to enter,
    // the next one in row 2.
    return QCoreApplication::translate(
               "WindowNextStep",
               "Ограничений пока %1, а переменных %2: введите ещё %3 — в строку %4 таблицы G и "
               "столбца B, затем «Добавить».")
        .arg(m)
        .arg(n)
        .arg(n - m)
        .arg(m + 1);
  }
  // Here m >= n, so the mode buttons no longer refuse for too few rows, and the hint moves on to
  // the costs.
  return QCoreApplication::translate(
             "WindowNextStep",
             "Ограничений %1, переменных %2: впишите стоимости в строку C и нажмите «Пошаговый "
             "режим» или «Пакетный режим» — или введите ещё ограничение.")
      .arg(m)
      .arg(n);
}

}  // namespace

QString StateNote(const TSession& S, int ConCount) {
  return ErasedAfterNoFeasibleSolution(S, ConCount) ? ErasedNote() : QString();
}

QString NextStepHint(const TSession& S, int VarCount, int ConCount, bool TimerActive) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when TPhase gains a new one.
  switch (S.Phase) {
    case TPhase::Entry:
      return ErasedAfterNoFeasibleSolution(S, ConCount) ? ErasedNote()
                                                        : EntryHint(VarCount, ConCount);
    case TPhase::StepByStep:
      return TimerActive ? QString()
                         : QCoreApplication::translate("WindowNextStep",
                                                       "Нажмите «Далее» — следующий шаг.");
    case TPhase::Batch:
      // Position 0 means that no step has been made yet, so the longer sentence explains the
      // rhythm of the whole run; from the first event on, the short one is enough.
      return S.Log.Position() == 0
                 ? QCoreApplication::translate(
                       "WindowNextStep",
                       "Пакетный режим: первый шаг — через 5 секунд, затем каждые 5 секунд; "
                       "остановить — F9 или Pause.")
                 : QCoreApplication::translate(
                       "WindowNextStep",
                       "Следующий шаг — через 5 секунд; остановить — F9 или Pause.");
    case TPhase::Paused:
      return QCoreApplication::translate(
          "WindowNextStep", "Решение остановлено: F9, Pause или «Пакетный режим» продолжат его.");
    case TPhase::NoFeasibleSolution:
      return QCoreApplication::translate(
          "WindowNextStep",
          "Допустимого решения нет, и задача будет стёрта; «Назад» — к прежним шагам.");
    case TPhase::Halted:
      return QCoreApplication::translate(
          "WindowNextStep",
          "Решение остановлено: шаг не удался. «Назад» — к прежним шагам, «С начала» — новая "
          "задача.");
    case TPhase::Optimum:
      // The Gomory cut is suggested only when CutWanted holds; otherwise the hint leads to the
      // analysis instead.
      return CutWanted(S) ? QCoreApplication::translate(
                                "WindowNextStep",
                                "Оптимум найден, но значения дробные: «Сечение Гомори» — к "
                                "целочисленному решению, «Добавить ограничение» — своё "
                                "ограничение.")
                          : QCoreApplication::translate(
                                "WindowNextStep",
                                "Оптимум найден: «Добавить ограничение» — ещё одно ограничение, "
                                "«Вид → Анализ решения» — двойственная задача и диапазоны.");
    case TPhase::AddingConstraint:
      return QCoreApplication::translate(
          "WindowNextStep",
          "Впишите ограничение вида <=: коэффициенты — в строку G группы «Дополнительное "
          "ограничение:», правую часть — в её клетку B, и нажмите «Добавить ограничение» ещё "
          "раз.");
    case TPhase::ConstraintAdded:
      return QCoreApplication::translate(
          "WindowNextStep",
          "Ограничение добавлено: «Пошаговый режим» или «Пакетный режим» продолжат решение.");
  }
  // Each case above returns, so this line is reached only by a value outside the enumerators.
  return QString();
}

// A line that already has text is left alone, so the message of an event wins over the hint. To
// get a new hint, the line must be cleared first; otherwise the old one stays.
void TMainForm::SayNextStep() {
  if (Hint->text().isEmpty()) {
    Hint->setText(NextStepHint(FSession, Problem.VarCount, Problem.ConCount, Timer->isActive()));
  }
}
