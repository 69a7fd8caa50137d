#pragma once

#include "platform/dialogs.h"
#include "window/dialog.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

struct RecordedBox {
  BoxKind Kind;
  QString Text;
  QString Caption;
};

// A fresh problem state and a fresh, shown window in the decimals view, with
// the point as separator and no settings kept, for every test. Boxes are recorded instead of shown;
// a box that the test does not take with TakeBoxes() fails it.
class FormTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<RecordedBox> TakeBoxes();
  // The window's session: its run, its log and its notes.
  TSession& Session() const { return Form->Session(); }

  // Real input: a mouse click on the widget's centre; events are not processed after it.
  static void Click(QWidget* Widget);
  // Opens the real cell editor, replaces its text by typing and closes it with Return.
  static void TypeIntoCell(TStringGrid* Grid, int Col, int Row, const QString& Text);
  // Types a constraint row into the entry row, picks the sign and presses "Добавить".
  void EnterRow(const QStringList& Coefficients, const QString& Rhs, bool GreaterEqual);
  // Types the costs into the cost row.
  void EnterCosts(const QStringList& Costs);
  // The typical problem: x1 + 2 x2 >= 4, 3 x1 + x2 >= 6, costs 1 and 1.
  void EnterTypicalProblem();
  // The same, solved step by step to its optimum x1 = 1.6, x2 = 1.2, Z = 2.8.
  void SolveTypicalProblem();
  // One tick, as the event loop delivers it (inside the error boundary).
  static void FireTick();
  // The next tick of a run in step mode: "Далее" when it waits for it, then the tick.
  void NextTick();
  // At an optimum: opens the group when it is hidden, types the constraint
  // "<=" and presses "Добавить ограничение".
  void AddConstraint(const QStringList& Coefficients, const QString& Rhs);
  // Drives a started run to its end: ticks, "Далее" in step mode. Returns the ticks fired.
  int RunToEnd(int MaxTicks = 10000, const std::function<void()>& AfterTick = {});
  // Presses "Пошаговый режим" and runs to the end: true at the optimum, false
  // when the one box says that no feasible basic solution exists. AfterTick,
  // when set, sees the window after every tick.
  bool RunToOutcome(const std::function<void()>& AfterTick = {});

  TMainForm* Form = nullptr;

 private:
  std::vector<RecordedBox> FBoxes;
};

// Lets the event loop run until the condition holds or the time is up; the result says which.
bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs = 5000);

// The texts of a grid's row or column, for compact comparisons.
QStringList RowTexts(const TStringGrid* Grid, int Row, int FirstCol, int LastCol);
QStringList ColumnTexts(const TStringGrid* Grid, int Col, int FirstRow, int LastRow);
// Every row of the grid, the fixed ones too.
using TGridRows = std::vector<QStringList>;
TGridRows GridTexts(const TStringGrid* Grid);

// Each text reads as a number within Tolerance of the expected value.
void ExpectNumbers(const QStringList& Texts, const std::vector<double>& Expected,
                   double Tolerance = 1e-12);
