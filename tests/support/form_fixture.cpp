/*
 * Drives the real window as a user would, with key presses and mouse clicks, and reads its grids
 * back as texts. SetUp resets the shared problem state, the settings and the decimal separator
 * before it creates the window, so no test sees what another left. Runs do not wait for the clock:
 * ticks are fired by calling the timer's handler, with "Далее" clicked between them when the run
 * pauses. Message boxes go to a list through a hook, and TearDown turns those not taken into
 * failures.
 */
#include "support/form_fixture.h"

#include "platform/number_text.h"
#include "support/editor_input.h"
#include "window/app_settings.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <QDeadlineTimer>

void FormTest::SetUp() {
  // Each test starts as the program does the first time, whatever the one before kept.
  QSettings(SettingsName, SettingsName).clear();
  Problem = TProblemState{};
  SetDecimalSeparator(QStringLiteral("."));
  // The hook captures this fixture, so TearDown has to remove it before the fixture goes away.
  SetBoxHook([this](BoxKind Kind, const QString& Text, const QString& Caption) {
    FBoxes.push_back({Kind, Text, Caption});
  });
  Form = new TMainForm();
  Form->show();
  Form->activateWindow();
  QApplication::processEvents();
}

void FormTest::TearDown() {
  // The window goes before the hook, so a box raised while it is destroyed is still recorded.
  delete Form;
  SetBoxHook({});
  for (const RecordedBox& Box : FBoxes) {
    ADD_FAILURE() << "unexpected box: " << Box.Text.toStdString();
  }
  FBoxes.clear();
}

std::vector<RecordedBox> FormTest::TakeBoxes() {
  std::vector<RecordedBox> Taken;
  // The swap leaves the list empty, so boxes taken here no longer fail the test in TearDown.
  Taken.swap(FBoxes);
  return Taken;
}

void FormTest::Click(QWidget* Widget) {
  // No event processing here: a started 1 ms timer must not tick behind the test's back.
  QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, Widget->rect().center());
}

void FormTest::TypeIntoCell(TStringGrid* Grid, int Col, int Row, const QString& Text) {
  // The model takes row before column, the reverse of this function's order. A failed ASSERT
  // leaves only this function; the caller goes on.
  ASSERT_TRUE(Grid->model()->index(Row, Col).isValid())
      << "cell " << Col << ", " << Row << " is outside the grid";
  QLineEdit* Editor = OpenCellEditor(Grid, Col, Row);
  ASSERT_NE(Editor, nullptr) << "no editor opened";
  // The editor opens with its text selected, so typing replaces it.
  if (Text.isEmpty()) {
    QTest::keyClick(Editor, Qt::Key_Backspace);
  } else {
    TypeKeys(Editor, Text);
  }
  // Return closes the editor, and the events are processed so that the next step finds the grid
  // settled.
  QTest::keyClick(Editor, Qt::Key_Return);
  QApplication::processEvents();
}

void FormTest::EnterRow(const QStringList& Coefficients, const QString& Rhs, bool GreaterEqual) {
  // The entry row follows the constraints already added, so its index is their count, read before
  // "Добавить" is pressed. Empty texts leave their cells untouched.
  const int Row = Problem.ConCount;
  for (int Col = 0; Col < Coefficients.size(); ++Col) {
    if (!Coefficients[Col].isEmpty()) {
      TypeIntoCell(Form->TableGB, Col, Row, Coefficients[Col]);
    }
  }
  if (!Rhs.isEmpty()) {
    TypeIntoCell(Form->TableB, 0, Row, Rhs);
  }
  Click(GreaterEqual ? Form->Big : Form->Small);
  Click(Form->Add);
}

void FormTest::EnterCosts(const QStringList& Costs) {
  for (int Col = 0; Col < Costs.size(); ++Col) {
    TypeIntoCell(Form->TableCP, Col, 0, Costs[Col]);
  }
}

void FormTest::EnterTypicalProblem() {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
}

void FormTest::SolveTypicalProblem() {
  EnterTypicalProblem();
  Click(Form->Step);
  RunToEnd();
}

void FormTest::FireTick() {
  RunHandler([] { MainForm->TimerTimer(MainForm->Timer); });
}

void FormTest::NextTick() {
  if (Form->next->isEnabled() && !Form->Timer->isActive()) {
    Click(Form->next);
  }
  FireTick();
}

void FormTest::AddConstraint(const QStringList& Coefficients, const QString& Rhs) {
  // One button has two roles: with the group hidden a click opens it, with the group shown a click
  // adds the constraint.
  if (Form->dop->isHidden()) {
    Click(Form->dopogr);
  }
  for (int Col = 0; Col < Coefficients.size(); ++Col) {
    TypeIntoCell(Form->stringDop, Col, 0, Coefficients[Col]);
  }
  TypeIntoCell(Form->b, 0, 0, Rhs);
  Click(Form->dopogr);
}

int FormTest::RunToEnd(int MaxTicks, const std::function<void()>& AfterTick) {
  int Ticks = 0;
  // An active timer gets a tick, a paused run gets a click on "Далее", and with neither the run is
  // over. Only ticks count towards MaxTicks, so a result equal to it may mean that the run was cut
  // short.
  while (Ticks < MaxTicks) {
    if (Form->Timer->isActive()) {
      FireTick();
      ++Ticks;
      if (AfterTick) {
        AfterTick();
      }
    } else if (Form->next->isEnabled()) {
      Click(Form->next);
    } else {
      break;
    }
  }
  return Ticks;
}

bool FormTest::RunToOutcome(const std::function<void()>& AfterTick) {
  Click(Form->Step);
  RunToEnd(10000, AfterTick);
  // Taking the boxes here keeps the expected one, that no feasible basic solution exists, from
  // failing the test in TearDown.
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  if (!Boxes.empty()) {
    EXPECT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("БДР не существует!!!"));
    return false;
  }
  EXPECT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  return true;
}

QStringList RowTexts(const TStringGrid* Grid, int Row, int FirstCol, int LastCol) {
  QStringList Texts;
  for (int Col = FirstCol; Col <= LastCol; ++Col) {
    Texts << Grid->Cell(Col, Row);
  }
  return Texts;
}

TGridRows GridTexts(const TStringGrid* Grid) {
  TGridRows Rows;
  for (int Row = 0; Row < Grid->RowCount(); ++Row) {
    Rows.push_back(RowTexts(Grid, Row, 0, Grid->ColCount() - 1));
  }
  return Rows;
}

QStringList ColumnTexts(const TStringGrid* Grid, int Col, int FirstRow, int LastRow) {
  QStringList Texts;
  for (int Row = FirstRow; Row <= LastRow; ++Row) {
    Texts << Grid->Cell(Col, Row);
  }
  return Texts;
}

void ExpectNumbers(const QStringList& Texts, const std::vector<double>& Expected,
                   double Tolerance) {
  // ASSERT stops on a different count, since the loop indexes Texts by the positions of Expected.
  ASSERT_EQ(Texts.size(), static_cast<qsizetype>(Expected.size()));
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    EXPECT_NEAR(TextToFloat(Texts[i]), Expected[i], Tolerance)
        << "position " << i << ": '" << Texts[i].toStdString() << "'";
  }
}

bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs) {
  const QDeadlineTimer Deadline(TimeoutMs);
  // The condition is tested before the deadline, so it is checked at least once even with a
  // timeout of 0.
  while (!Condition()) {
    if (Deadline.hasExpired()) {
      return false;
    }
    QTest::qWait(1);
  }
  return true;
}
