#pragma once

#include "method/student_check.h"
#include "sentences/cell_places.h"

#include <vector>

// What a student did in a step of «Решаю сам»: every attempt at each part of
// the step, in order, right or wrong, and the answers shown. The run log
// keeps it with the step, so the history, the journal and the report have it.

// The parts of a step, in the order the student makes them.
enum class TStudentPart {
  Decision,  // the pivot row, or that the basis is optimal or has no feasible solution
  Entering,  // the entering variable
  Numbers,   // the new values, typed (when «Проверять и расчёт» is on)
};

// A cell of the window's grids, by grid and place.
struct TCellRef {
  TGridPart Part = TGridPart::Matrix;
  int Col = 0;
  int Row = 0;
  bool operator==(const TCellRef& Other) const {
    return Part == Other.Part && Col == Other.Col && Row == Other.Row;
  }
};

struct TStudentAttempt {
  TStudentPart Part = TStudentPart::Decision;
  // Decision: what was claimed, and the row for a claimed row; entering: the variable.
  TDecisionClaim Claim = TDecisionClaim::Row;
  int Row = 0;
  int Variable = 0;
  TChoiceVerdict Verdict = TChoiceVerdict::Right;
  // Numbers: how many typed cells were right, and the wrong ones in the window's order.
  int RightCells = 0;
  std::vector<TCellRef> WrongCells;
  // The right answer was shown (Подсказка, Показать) rather than found.
  bool Shown = false;

  bool Right() const {
    return Part == TStudentPart::Numbers ? WrongCells.empty() : Verdict == TChoiceVerdict::Right;
  }
  bool operator==(const TStudentAttempt& Other) const {
    return Part == Other.Part && Claim == Other.Claim && Row == Other.Row &&
           Variable == Other.Variable && Verdict == Other.Verdict &&
           RightCells == Other.RightCells && WrongCells == Other.WrongCells && Shown == Other.Shown;
  }
};

// A step as the student made it. Made: the mode was on; Again: the student
// had gone back in the history to make it once more.
struct TStudentRecord {
  bool Made = false;
  bool Again = false;
  std::vector<TStudentAttempt> Attempts;
  bool operator==(const TStudentRecord& Other) const {
    return Made == Other.Made && Again == Other.Again && Attempts == Other.Attempts;
  }
};

// The step the student is making: the part it has reached, the choices found
// right so far, every attempt, and the cells of the last check of the
// numbers with their verdicts (right or wrong).
struct TStudentStep {
  TStudentPart Part = TStudentPart::Decision;
  int Row = 0;
  int Variable = 0;
  // The decision found right said that the run ends here (the optimum or no feasible solution).
  bool RunEnds = false;
  TStudentRecord Record;
  std::vector<TCellRef> RightCells;
  std::vector<TCellRef> WrongCells;
  bool operator==(const TStudentStep& Other) const {
    return Part == Other.Part && Row == Other.Row && Variable == Other.Variable &&
           RunEnds == Other.RunEnds && Record == Other.Record && RightCells == Other.RightCells &&
           WrongCells == Other.WrongCells;
  }
};
