/*
 * Turns clicks and commands into checked claims about the next step of the run. The form's
 * handlers test the phase and the part reached, then make a short-lived TStudentTurn, which
 * compares the claim with the planned step, records an attempt, redraws and says the verdict. The
 * parts go Decision, Entering, Numbers and advance only on a right verdict. A right claim that the
 * run ends sets RunEnds, after which further claims are ignored. The run is only asked for its
 * plan here, so the step itself is not carried out.
 */
#include "method/rational_text.h"
#include "method/student_check.h"
#include "sentences/student_sentences.h"
#include "window/dialog.h"
#include "window/step_marks.h"
#include "window/view_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include <functional>
#include <optional>

// «Решаю сам»: the student makes each part of a step (the pivot row or the
// end of the run, the entering variable, optionally the new values), the
// method checks each against the step it plans itself, and «Далее» carries
// the step out with the program's own values. Every attempt goes into the
// session's step, and with the step into the run log.

namespace {

// The grids whose cells a student types the step's values into, in the order
// a check names them.
constexpr TGridPart TypedParts[] = {TGridPart::MinusZ, TGridPart::RightHandSides,
                                    TGridPart::CostRow, TGridPart::Matrix,
                                    TGridPart::BasicSolution};

// The value the step gives a cell of those grids; none for a cell the step
// does not write (outside the tableau, or the structural block before an
// added constraint).
std::optional<TQuotient> StepValue(const TStepValues& Values, const TCellRef& Cell, int n, int m) {
  const int Col = Cell.Col;
  const int Row = Cell.Row;
  // Entry counts from 1 inside the tableau and keeps row 0 for the costs and column 0 for the
  // right-hand sides, while grid cells count from 0. So the Matrix cell with Col 2 and Row 0 is
  // Entry(1, 3), and the CostRow cell with Col 2 is Entry(0, 3).
  switch (Cell.Part) {
    case TGridPart::MinusZ:
      if (Col == 0 && Row == 0) {
        return Values.Entry(0, 0);
      }
      break;
    case TGridPart::RightHandSides:
      if (Col == 0 && Row < m) {
        return Values.Entry(Row + 1, 0);
      }
      break;
    case TGridPart::CostRow:
      if (Row == 0 && Col < n + m) {
        return Values.Entry(0, Col + 1);
      }
      break;
    case TGridPart::Matrix:
      // The bounds come first, so Kept is asked only about places inside the tableau.
      if (Row < m && Col < n + m && Values.Kept(Row + 1, Col + 1)) {
        return Values.Entry(Row + 1, Col + 1);
      }
      break;
    case TGridPart::BasicSolution:
      if (Row == 0 && Col < n + m) {
        return Values.Solution(Col + 1);
      }
      break;
    case TGridPart::BasicVariables:
    case TGridPart::NonbasicVariables:
    case TGridPart::AddedCoefficients:
    case TGridPart::AddedRightHandSide:
      break;
  }
  return std::nullopt;
}

// Every cell the step writes, grid by grid.
std::vector<TCellRef> StepCells(const TStepValues& Values, int n, int m) {
  // The loops count from 1 like the tableau, the stored cells from 0 like the grids. With n = 2, m
  // = 1 and every matrix entry kept, the list has 1 + 1 + 3 + 3 + 3 = 11 cells. The conditions
  // must agree with StepValue, since ShowNumbers skips a cell that has no value there.
  std::vector<TCellRef> Cells{{TGridPart::MinusZ, 0, 0}};
  for (int i = 1; i <= m; ++i) {
    Cells.push_back({TGridPart::RightHandSides, 0, i - 1});
  }
  for (int j = 1; j <= n + m; ++j) {
    Cells.push_back({TGridPart::CostRow, j - 1, 0});
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n + m; ++j) {
      if (Values.Kept(i, j)) {
        Cells.push_back({TGridPart::Matrix, j - 1, i - 1});
      }
    }
  }
  for (int j = 1; j <= n + m; ++j) {
    Cells.push_back({TGridPart::BasicSolution, j - 1, 0});
  }
  return Cells;
}

// What the window says and shows after each part of a student's step.
class TStudentTurn {
 public:
  explicit TStudentTurn(TMainForm& Form) : F(Form), S(Form.Session()) {}

  // A verdict in the status line, said again in another view.
  void Say(std::function<QString(TNumberView)> Sentence) {
    // The lambda may be called after this object is gone, so it captures the form and a copy of
    // Sentence rather than this. It reads the view when called, not when made.
    TMainForm& Form = F;
    ShowInView(F.Hint, Sentence(S.View),
               [&Form, Sentence] { return Sentence(Form.Session().View); });
  }

  // Checks a claimed pivot row or a claimed end of the run. Row counts from 1 and is 0 for a claim
  // that names no row. Shown marks an answer the program gave instead of the student; it passes
  // the same check and moves the step on in the same way.
  void Decide(TDecisionClaim Claim, int Row, bool Shown = false) {
    const TStepRecord Planned = S.Run.PlanStep();
    const TChoiceCheck Check = CheckDecision(Planned, S.Run, Claim, Row);
    TStudentAttempt Attempt;
    // Taken from the session because infeasibility can be claimed in Decision and in Entering
    // alike, and read before a right verdict changes the part below.
    Attempt.Part = S.Student.Part;
    Attempt.Claim = Claim;
    Attempt.Row = Row;
    Attempt.Verdict = Check.Verdict;
    Attempt.Shown = Shown;
    S.Student.Record.Attempts.push_back(Attempt);
    // The row is kept whatever the verdict; only a right one opens the choice of the entering
    // variable.
    if (Claim == TDecisionClaim::Row) {
      S.Student.Row = Row;
    }
    if (Check.Verdict == TChoiceVerdict::Right) {
      if (Claim == TDecisionClaim::Row) {
        S.Student.Part = TStudentPart::Entering;
      } else {
        S.Student.RunEnds = true;
      }
    }
    Show();
    // Check and Planned are captured by value, since the sentence may be asked for again when the
    // run no longer plans this step.
    Say([Check, Claim, Planned](TNumberView View) {
      return DecisionSentence(Check, Claim, Planned, View);
    });
  }

  void Enter(int Variable, bool Shown = false) {
    const TChoiceCheck Check = CheckEntering(S.Run.PlanStep(), S.Run, Variable);
    TStudentAttempt Attempt;
    Attempt.Part = TStudentPart::Entering;
    Attempt.Variable = Variable;
    Attempt.Verdict = Check.Verdict;
    Attempt.Shown = Shown;
    S.Student.Record.Attempts.push_back(Attempt);
    S.Student.Variable = Variable;
    // The part becomes Numbers even when the checking of numbers is off; StudentTyping then stays
    // false, and the check and answer commands do nothing.
    if (Check.Verdict == TChoiceVerdict::Right) {
      S.Student.Part = TStudentPart::Numbers;
    }
    Show();
    // Copied now, so the repeated sentence keeps the setting of this moment even if the switch is
    // changed later.
    const bool NumbersNext = S.CheckNumbers;
    Say([Check, NumbersNext](TNumberView View) {
      return EnteringSentence(Check, NumbersNext, View);
    });
  }

  // Every typed value of the step's grids against the step's own.
  void CheckNumbers() {
    const TStepValues Values(S.Run.PlanStep(), S.Run);
    const int n = S.Run.VarCount();
    const int m = S.Run.ConCount();
    TStudentStep& Step = S.Student;
    // Each check judges all typed cells anew, so the marks of the previous one must not remain.
    Step.RightCells.clear();
    Step.WrongCells.clear();
    QString FirstWrong;
    TNumberVerdict Why = TNumberVerdict::Wrong;
    for (const TGridPart Part : TypedParts) {
      TStringGrid* Grid = F.GridOf(Part);
      for (const TTypedCell& Typed : Grid->TypedCells()) {
        const TCellRef Cell{Part, Typed.Col, Typed.Row};
        const std::optional<TQuotient> Value = StepValue(Values, Cell, n, m);
        // Text typed where the step writes nothing counts as neither right nor wrong. Of five
        // typed cells with one such, three right and one wrong, the attempt records 3 and 1.
        if (!Value) {
          continue;
        }
        const TNumberVerdict Verdict = CheckTypedNumber(Typed.Text, *Value);
        if (Verdict == TNumberVerdict::Right) {
          Step.RightCells.push_back(Cell);
          continue;
        }
        // Must be tested before the cell is added: an empty list means this is the first wrong
        // cell, the one the message names with its reason. The order of TypedParts decides which
        // comes first.
        if (Step.WrongCells.empty()) {
          FirstWrong = F.CellPlace(Grid, Cell.Col, Cell.Row);
          Why = Verdict;
        }
        Step.WrongCells.push_back(Cell);
      }
    }
    TStudentAttempt Attempt;
    Attempt.Part = TStudentPart::Numbers;
    Attempt.RightCells = static_cast<int>(Step.RightCells.size());
    Attempt.WrongCells = Step.WrongCells;
    Step.Record.Attempts.push_back(Attempt);
    Show();
    F.Hint->setText(NumbersSentence(Attempt.RightCells, static_cast<int>(Attempt.WrongCells.size()),
                                    FirstWrong, Why));
  }

  // The step's own values written into Only, or into every cell it writes.
  void ShowNumbers(const std::optional<TCellRef>& Only) {
    const TStepValues Values(S.Run.PlanStep(), S.Run);
    const int n = S.Run.VarCount();
    const int m = S.Run.ConCount();
    const std::vector<TCellRef> Cells =
        Only ? std::vector<TCellRef>{*Only} : StepCells(Values, n, m);
    for (const TCellRef& Cell : Cells) {
      if (const std::optional<TQuotient> Value = StepValue(Values, Cell, n, m)) {
        F.GridOf(Cell.Part)->SetCell(Cell.Col, Cell.Row, ShownText(Value->Reduced(), S.View));
      }
    }
    TStudentAttempt Attempt;
    Attempt.Part = TStudentPart::Numbers;
    // Recorded as shown, with no cells counted right or wrong, so the record tells a given answer
    // from a checked one.
    Attempt.Shown = true;
    S.Student.Record.Attempts.push_back(Attempt);
    Show();
    F.Hint->setText(
        Only ? QCoreApplication::translate("WindowSelfCheck",
                                           "В клетку «%1» вписано значение после шага.")
                   .arg(F.CellPlace(F.GridOf(Only->Part), Only->Col, Only->Row))
             : QCoreApplication::translate(
                   "WindowSelfCheck", "Вписаны все значения таблицы после шага. Нажмите «Далее»."));
  }

  // The cell of the step's grids that has the focus, if any.
  std::optional<TCellRef> FocusedStepCell() const {
    const TStepValues Values(S.Run.PlanStep(), S.Run);
    for (const TGridPart Part : TypedParts) {
      TStringGrid* Grid = F.GridOf(Part);
      const QModelIndex Current = Grid->currentIndex();
      // A grid keeps its current cell after losing the focus, so the focus decides which grid is
      // meant.
      if (Grid->hasFocus() && Current.isValid()) {
        const TCellRef Cell{Part, Current.column(), Current.row()};
        if (StepValue(Values, Cell, S.Run.VarCount(), S.Run.ConCount())) {
          return Cell;
        }
      }
    }
    return std::nullopt;
  }

 private:
  void Show() {
    MarkRun(F);
    F.ShowPhase();
  }

  TMainForm& F;
  TSession& S;
};

}  // namespace

void TMainForm::SelfCheckClick(QObject*) {
  FSession.SelfCheck = ActSelfCheck->isChecked();
  // Switching either way drops the half-made step with its attempts, so no earlier choice carries
  // over.
  FSession.Student = TStudentStep{};
  if (FSession.Phase != TPhase::Entry) {
    MarkRun(*this);
  }
  ShowPhase();
  if (!FSession.SelfCheck) {
    Hint->setText(tr("«Решаю сам» выключен: «Далее» делает шаг, как в пошаговом режиме."));
  } else if (StudentStepping(FSession)) {
    Hint->setText(ChooseRowText());
  } else {
    Hint->setText(
        tr("«Решаю сам»: каждый шаг решения вы сделаете сами, а программа проверит выбор строки, "
           "входящей переменной и, если включено «Проверять и расчёт», новые значения."));
  }
}

void TMainForm::CheckNumbersClick(QObject*) {
  FSession.CheckNumbers = ActCheckNumbers->isChecked();
  ShowPhase();
}

void TMainForm::ClaimOptimumClick(QObject*) {
  // An optimum can be claimed only while the row is still open: once a row has been found right,
  // the step is not an end at an optimum.
  if (StudentStepping(FSession) && FSession.Student.Part == TStudentPart::Decision &&
      !FSession.Student.RunEnds) {
    TStudentTurn(*this).Decide(TDecisionClaim::Optimum, 0);
  }
}

void TMainForm::ClaimInfeasibleClick(QObject*) {
  // Allowed in Entering too, because a right row may turn out to have no entering variable, and
  // that is what shows there is no solution.
  if (StudentStepping(FSession) && FSession.Student.Part != TStudentPart::Numbers &&
      !FSession.Student.RunEnds) {
    TStudentTurn(*this).Decide(TDecisionClaim::NoFeasibleSolution, 0);
  }
}

void TMainForm::CellClick(TStringGrid* Grid, int ACol, int ARow) {
  const TSession& S = FSession;
  if (!StudentStepping(S) || S.Student.RunEnds) {
    return;
  }
  const int n = S.Run.VarCount();
  const int m = S.Run.ConCount();
  switch (S.Student.Part) {
    case TStudentPart::Decision:
      // A click in TableCP names no constraint row, so it gets a reminder and no attempt is
      // recorded.
      if (Grid == TableCP) {
        Hint->setText(ChooseRowText());
      } else if (ARow < m) {
        // Claims count rows from 1: with m = 3, ARow 2 claims row 3, and a click on ARow 3 is
        // ignored.
        TStudentTurn(*this).Decide(TDecisionClaim::Row, ARow + 1);
      }
      return;
    case TStudentPart::Entering:
      if (Grid == TableB || Grid == TableNB) {
        Hint->setText(
            tr("Ведущая строка уже выбрана верно; теперь щёлкните столбец входящей переменной в "
               "C | П или G | B⁻¹."));
      } else if (ACol < n + m) {
        // With n = 2 and m = 3, ACol 4 claims variable 5, while ACol 5 lies outside the tableau
        // and is ignored.
        TStudentTurn(*this).Enter(ACol + 1);
      }
      return;
    case TStudentPart::Numbers:
      return;
  }
}

void TMainForm::CheckClick(QObject*) {
  if (StudentTyping(FSession)) {
    TStudentTurn(*this).CheckNumbers();
  }
}

void TMainForm::ShowAnswerClick(QObject*) {
  if (StudentTyping(FSession)) {
    TStudentTurn Turn(*this);
    // When no cell of the step has the focus, the empty result makes ShowNumbers fill in every
    // value.
    Turn.ShowNumbers(Turn.FocusedStepCell());
  }
}

void TMainForm::HintAnswerClick(QObject*) {
  const TSession& S = FSession;
  if (!StudentStepping(S) || S.Student.RunEnds) {
    return;
  }
  TStudentTurn Turn(*this);
  const TStepRecord& Planned = S.Run.PlanStep();
  switch (S.Student.Part) {
    case TStudentPart::Decision:
      // A planned infeasible end still goes to the row here: its row is shown first, and the next
      // request, in Entering, shows that there is no feasible solution.
      if (Planned.Outcome == TStepOutcome::Optimal) {
        Turn.Decide(TDecisionClaim::Optimum, 0, true);
      } else {
        Turn.Decide(TDecisionClaim::Row, Planned.PivotRow, true);
      }
      return;
    case TStudentPart::Entering:
      if (Planned.Outcome == TStepOutcome::NoFeasibleSolution) {
        Turn.Decide(TDecisionClaim::NoFeasibleSolution, 0, true);
      } else {
        Turn.Enter(Planned.EnteringVariable, true);
      }
      return;
    case TStudentPart::Numbers:
      if (StudentTyping(S)) {
        Turn.ShowNumbers(std::nullopt);
      }
      return;
  }
}
