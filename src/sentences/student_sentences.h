#pragma once

#include "method/rational_text.h"
#include "method/step_record.h"
#include "method/student_check.h"

#include <QString>

// The verdicts of «Решаю сам», one sentence each for the status line, with
// the numbers written in View and what to do next.

// The pivot row chosen, or the claim of an optimum or of no feasible
// solution; Planned is the run's plan for the tableau the student sees.
QString DecisionSentence(const TChoiceCheck& Check, TDecisionClaim Claim,
                         const TStepRecord& Planned, TNumberView View);

// The entering variable chosen. NumbersNext: the new values are to be typed next.
QString EnteringSentence(const TChoiceCheck& Check, bool NumbersNext, TNumberView View);

// The typed values checked: Right and Wrong cells, the first wrong one named
// (FirstWrong, its place in the window) with the reason Why when there is one.
QString NumbersSentence(int Right, int Wrong, const QString& FirstWrong, TNumberVerdict Why);

// What the student does first in a step.
QString ChooseRowText();

// «2 ошибки», «1 ошибка», «5 ошибок».
QString MistakesText(int Count);
