#pragma once

#include <QString>

// What the label «error» says: the end of a run, or why a press did not apply.
enum class TWindowMessage {
  None,
  Solved,              // a run found its optimum
  ZeroRightHandSide,   // a start refused: a right-hand side is 0
  NegativeCost,        // a start refused: a cost is negative
  TooManyVariables,    // a first row beyond the variables the state holds
  TooManyConstraints,  // a row beyond the constraints the state holds
};

QString MessageText(TWindowMessage Message);

// An accepted row takes a refusal of the sizes off the label; any other message stays.
TWindowMessage AfterAcceptedRow(TWindowMessage Message);
