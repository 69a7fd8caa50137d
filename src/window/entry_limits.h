#pragma once

#include <QString>

// Refusals of a row that would take the problem beyond the sizes the state holds.
extern const QString TooManyVariables;
extern const QString TooManyConstraints;

class QLabel;

// An accepted row takes a refusal off the label; any other message stays.
void ClearLimitRefusal(QLabel* Label);
