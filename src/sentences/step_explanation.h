#pragma once

#include "method/exact_run.h"
#include "method/step_record.h"

#include <QString>

// What a step did and why, in one sentence of the program's language for the status line, the
// journal and the report, with the numbers as the grids show them in View
// (decimals or fractions). Before is the run as the step found it, before its
// pivot.

// "x3": the variables are numbered as TableNB and TableNF show them, the
// slack of row i being x(n+i).
QString VariableName(int Variable);

// Why a step under the anti-cycling rule takes it: "правило против
// зацикливания: обычный выбор вернул бы …" or "…, принятое на шаге 7, пока Z
// не изменится".
QString AntiCyclingRule(const TStepRecord& Record);

// Whether the window's grids show the pivot element of a step in its cell
// after the step: only the revised step's structural column, which shows the
// column as the step computed it. Elsewhere the entering column is the
// tableau's own after the step, a unit column, and the cell holds 1.
bool PivotShownAfterStep(const TStepRecord& Record, int VarCount);

// What the marked pivot cell holds after the step, for its tooltip: the
// pivot element of the step, and, where the cell shows the step's unit
// column instead, that it holds 1 now.
QString PivotCellNote(const TStepRecord& Record, int VarCount, TNumberView View);

// No feasible solution after an added constraint names the row added last as
// the cause: the problem had an optimum without it.
QString ExplainStep(const TStepRecord& Record, const TExactRun& Before, TNumberView View);

// A constraint added after an optimum, as typed, and the row it became in
// the current basis (After is the run with the row appended): which row, its
// terms in the nonbasic variables and its own slack, and whether the basic
// solution already satisfies it.
QString ExplainAddedConstraint(const TExactRow& Row, const TExactRun& After, TNumberView View);

// The optimum with its check (method/optimum_check) as a teacher reads it:
// every row of the problem (the added constraints too) holds at the basic
// solution, x >= 0, no reduced cost is negative, and c.x equals Z. A check
// that fails says which part. After added constraints, an optimum whose
// x are all integers says that it is an integer optimum.
QString ExplainOptimum(const TExactRun& Run, TNumberView View);
