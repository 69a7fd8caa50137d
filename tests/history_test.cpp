// The history of a run in the real window: every state it showed comes back
// exactly by Назад (the button, Решение → Назад, Alt+Left) and Вперёд
// (Alt+Right); a reset and "БДР не существует!!!" are undone; a batch run
// pauses and resumes on its own timer (Pause, F9).
#include "files/problem_writer.h"
#include "support/editor_input.h"
#include "support/exact_problems.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/window_state.h"
#include "window/problem_files.h"
#include "window/window_history.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

const QString Solved = QStringLiteral("Решение найдено! Спасибо за внимание!");
const QString NoSolution = QStringLiteral("БДР не существует!!!");
// How the status line of a batch run held by going back or forth begins.
const QString HeldLine = QStringLiteral(
    "Решение остановлено на этом состоянии: F9, Pause или «Пакетный режим» продолжат его "
    "отсюда.");

class HistoryTest : public FormTest {
 protected:
  // The window just before an action, then the action.
  void Act(const std::function<void()>& Action) {
    Before.push_back(WindowState(*Form));
    Action();
    Said.push_back(Form->Hint->text());
  }
  // What the status line said when state k was made: nothing at the entry,
  // then the sentence of the action that made it.
  // The entry state says what to do next, as it did when the window stood there.
  QString SaidAt(int k) const {
    return k == 0 ? Before.front().Hint : Said[static_cast<std::size_t>(k - 1)];
  }
  // "Далее" and the tick it asks for; the first tick of a mode press likewise.
  void Next() {
    Click(Form->next);
    FireTick();
  }
  void StartStep() {
    Click(Form->Step);
    FireTick();
  }
  // The keys, as real key events to the active window.
  void Key(Qt::Key Which, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    Form->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(Form, Which, Modifiers);
  }
  void AltLeft() { Key(Qt::Key_Left, Qt::AltModifier); }
  void AltRight() { Key(Qt::Key_Right, Qt::AltModifier); }
  // The typical problem, x1 + 2 x2 >= 4, 3 x1 + x2 >= 6, solved step by
  // step; x1 <= 1 added and solved again. Before holds the window before
  // each action that made a state, and last the window at the end.
  void SolveTypicalWithAddedConstraint() {
    EnterTypicalProblem();
    Act([&] { StartStep(); });
    Act([&] { Next(); });
    Act([&] { Next(); });
    ASSERT_EQ(Form->error->text(), Solved);
    Click(Form->dopogr);
    TypeIntoCell(Form->stringDop, 0, 0, QStringLiteral("1"));
    TypeIntoCell(Form->b, 0, 0, QStringLiteral("1"));
    Act([&] { Click(Form->dopogr); });
    Act([&] { StartStep(); });
    Act([&] { Next(); });
    ASSERT_EQ(Form->error->text(), Solved);
    ASSERT_EQ(Form->Z->text(), QStringLiteral("4"));
    Before.push_back(WindowState(*Form));
  }
  // x1 + x2 <= 1 and x1 + x2 >= 3: one pivot, then no variable can enter.
  void EnterInfeasibleProblem() {
    EnterRow({"1", "1"}, "1", false);
    EnterRow({"1", "1"}, "3", true);
    EnterCosts({"1", "1"});
  }
  // The window as the box "БДР не существует!!!" finds it, before the reset.
  void CatchNoSolutionBox(TWindowState& AtTheBox) {
    SetBoxHook([&](BoxKind, const QString& Text, const QString&) {
      EXPECT_EQ(Text, NoSolution);
      AtTheBox = WindowState(*Form);
    });
  }
  // A batch run shown again is held: no timer, «Пакетный режим» goes on with
  // it, and the status line says so.
  TWindowState Held(TWindowState State) const {
    State.TimerActive = false;
    State.Enabled["Paket"] = true;
    for (TWindowState::TCaption& Caption : State.Captions) {
      if (Caption.Text == Form->Paket->text() || Caption.Text == Form->ActPaket->text()) {
        Caption.Enabled = true;
      }
    }
    EXPECT_TRUE(Form->Hint->text().startsWith(HeldLine)) << Form->Hint->text().toStdString();
    State.Hint = Form->Hint->text();
    return State;
  }
  // The status line aside: shown again, a state says the sentence of its event.
  void ExpectShown(const TWindowState& Expected, const char* What) {
    EXPECT_TRUE(SameWindowState(WindowState(*Form), Expected, TStatusLine::Aside)) << What;
  }

  std::vector<TWindowState> Before;
  std::vector<QString> Said;
};

TEST_F(HistoryTest, BackAndForwardThroughARunAndAnAddedConstraintReturnIdenticalStates) {
  SolveTypicalWithAddedConstraint();
  // Entry, two pivots, the optimum with x1 <= 1 typed, the added
  // constraint, its pivot, the new optimum.
  ASSERT_EQ(Before.size(), 7u);
  for (int k = static_cast<int>(Before.size()) - 2; k >= 0; --k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(Form->Back->isEnabled());
    Click(Form->Back);
    ExpectShown(Before[static_cast<std::size_t>(k)], "back");
    EXPECT_EQ(Form->Hint->text(), SaidAt(k)) << "the state says what made it";
  }
  EXPECT_FALSE(Form->Back->isEnabled()) << "the entry state is the first";
  EXPECT_FALSE(Form->ActBack->isEnabled());
  for (std::size_t k = 1; k < Before.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(Form->ActForward->isEnabled());
    AltRight();
    ExpectShown(Before[k], "forward");
    EXPECT_EQ(Form->Hint->text(), SaidAt(static_cast<int>(k)));
  }
  EXPECT_FALSE(Form->ActForward->isEnabled()) << "the last state is the newest";
  TakeBoxes();
}

// From a state reached by going back, what the run does next is what it did
// the first time, and the states after it are gone.
TEST_F(HistoryTest, GoingOnAfterGoingBackGivesTheSameNextStatesAndDropsTheLaterOnes) {
  SolveTypicalWithAddedConstraint();
  for (int k = 0; k < 3; ++k) {
    Click(Form->Back);
  }
  ExpectShown(Before[3], "back at the optimum, x1 <= 1 typed");
  Click(Form->dopogr);
  ExpectShown(Before[4], "the constraint added again");
  EXPECT_FALSE(Form->ActForward->isEnabled()) << "the states after it are gone";
  EXPECT_EQ(Session().Log.Events().size(), 4u) << "and so are the events logged after it";
  StartStep();
  ExpectShown(Before[5], "its pivot");
  Next();
  ExpectShown(Before[6], "its optimum");

  for (int k = 0; k < 5; ++k) {
    Click(Form->Back);
  }
  ExpectShown(Before[1], "back at the first pivot");
  Next();
  ExpectShown(Before[2], "the second pivot again");
  EXPECT_FALSE(Form->ActForward->isEnabled());
  EXPECT_EQ(Session().Log.Events().size(), 2u);
}

// Keys reach Назад also while a cell is being typed into, and what was typed
// stays with the state it was typed in.
TEST_F(HistoryTest, AltLeftGoesBackFromAnOpenCellEditorAndTheTypingStaysWithItsState) {
  SolveTypicalWithAddedConstraint();
  // The right-hand sides take typing after a run.
  QLineEdit* Editor = OpenCellEditor(Form->TableB, 0, 1);
  ASSERT_NE(Editor, nullptr);
  TypeKeys(Editor, QStringLiteral("97"));
  QTest::keyClick(Editor, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Form->TableB->OpenEditor(), nullptr) << "the editor closed";
  ExpectShown(Before[5], "one back");
  AltRight();
  TWindowState Typed = Before[6];
  Typed.Grids["TableB"].Texts[{0, 1}] = QStringLiteral("97");
  ExpectShown(Typed, "the typed cell came back with its state");
}

// A cell typed over between two ticks comes back as typed, though the next
// tick wrote the tableau over it.
TEST_F(HistoryTest, ACellTypedOverDuringARunComesBackAsTyped) {
  EnterTypicalProblem();
  StartStep();
  TypeIntoCell(Form->TableB, 0, 0, QStringLiteral("7"));
  const TWindowState Typed = WindowState(*Form);
  Next();
  ASSERT_NE(Form->TableB->Cell(0, 0), QStringLiteral("7"));
  Click(Form->Back);
  ExpectShown(Typed, "the first pivot with the typed cell");
}

TEST_F(HistoryTest, BackIsEnabledExactlyWhenThereIsAStateToGoBackTo) {
  const auto Expect = [&](bool Back, bool Forward, const char* When) {
    EXPECT_EQ(Form->Back->isEnabled(), Back) << When;
    EXPECT_EQ(Form->ActBack->isEnabled(), Back) << When;
    EXPECT_EQ(Form->ActForward->isEnabled(), Forward) << When;
  };
  Expect(false, false, "at the start");
  EnterTypicalProblem();
  Expect(false, false, "a problem being typed is the first state");
  Click(Form->Paket);
  Expect(true, false, "a run started: the entry state is behind it");
  Click(Form->Back);
  Expect(false, true, "back at the entry state");
  AltRight();
  Expect(true, false, "forward at the started run");
  FireTick();
  Expect(true, false, "after a tick");
  Click(Form->ButRepeat);
  Expect(true, false, "after a reset");
  const int States = Form->History().States().Count();
  Click(Form->ButRepeat);
  EXPECT_EQ(Form->History().States().Count(), States) << "a second reset makes no second state";
  Click(Form->Back);
  Click(Form->Back);
  Expect(true, true, "between two states");
}

// "С начала" is undone by one "Назад", for a problem being typed and for a
// solved one, and a problem typed after the reset is kept too.
TEST_F(HistoryTest, AResetIsUndoneAndNothingTypedIsLost) {
  EnterTypicalProblem();
  const TWindowState Typed = WindowState(*Form);
  Click(Form->ButRepeat);
  const TWindowState Reset = WindowState(*Form);
  Click(Form->Back);
  ExpectShown(Typed, "the typed problem back");
  AltRight();
  ExpectShown(Reset, "the reset again");
  Click(Form->Back);

  Click(Form->Step);
  RunToEnd();
  const TWindowState Optimum = WindowState(*Form);
  Click(Form->ButRepeat);
  EnterRow({"2", "1"}, "5", false);
  const TWindowState Other = WindowState(*Form);
  Click(Form->Back);
  ExpectShown(Optimum, "the solved problem back");
  AltRight();
  ExpectShown(Other, "the row typed after the reset back");
  Click(Form->Back);
  Click(Form->Back);
  Click(Form->Back);
  Click(Form->Back);
  ExpectShown(Typed, "and the typed problem before the run");
}

// The reset after "БДР не существует!!!" is undone in both modes: back comes
// the window as the box found it, then the states before it; going on from
// the pivot ends the run the same way again.
TEST_F(HistoryTest, TheResetAfterNoFeasibleSolutionIsUndone) {
  for (QPushButton* Mode : {Form->Step, Form->Paket}) {
    SCOPED_TRACE(Mode->text().toStdString());
    const bool Batch = Mode == Form->Paket;
    Click(Form->ButRepeat);
    EnterInfeasibleProblem();
    const TWindowState Entered = WindowState(*Form);
    Click(Mode);
    FireTick();
    TWindowState Pivoted = WindowState(*Form);
    TWindowState AtTheBox;
    CatchNoSolutionBox(AtTheBox);
    if (!Batch) {
      Click(Form->next);
    }
    FireTick();
    ASSERT_EQ(Problem.ConCount, 0) << "reset";
    EXPECT_EQ(AtTheBox.LogPosition, 2) << "the box comes after the run logged its end";
    SetBoxHook([](BoxKind, const QString& Text, const QString&) {
      ADD_FAILURE() << "unexpected box " << Text.toStdString();
    });
    Click(Form->Back);
    ExpectShown(AtTheBox, "the window as the box found it");
    Click(Form->Back);
    if (Batch) {
      // A batch run comes back held.
      EXPECT_TRUE(Form->ActPause->isChecked());
      Pivoted = Held(Pivoted);
    }
    ExpectShown(Pivoted, "the pivot before it");
    Click(Form->Back);
    ExpectShown(Entered, "the problem as typed");
    AltRight();
    ExpectShown(Pivoted, "the pivot again");
    int Boxes = 0;
    SetBoxHook([&](BoxKind, const QString& Text, const QString&) {
      EXPECT_EQ(Text, NoSolution);
      ++Boxes;
    });
    if (Batch) {
      Key(Qt::Key_F9);
    } else {
      Click(Form->next);
    }
    FireTick();
    EXPECT_EQ(Boxes, 1) << "the run ends as before";
    EXPECT_EQ(Problem.ConCount, 0);
    SetBoxHook([](BoxKind, const QString& Text, const QString&) {
      ADD_FAILURE() << "unexpected box " << Text.toStdString();
    });
  }
}

// Shown again, each state says what it shows: the reset that «БДР не
// существует!!!» brought says that it erased the problem; the state before it
// shows the tableau the failed step found and says that the step was not made;
// a finished batch run gone back to says that it stands held there, not that
// it was paused.
TEST_F(HistoryTest, AfterGoingBackTheStatusLineSpeaksOfTheStateShown) {
  EnterInfeasibleProblem();
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(TakeBoxes().size(), 1u);
  const QString Reset = Form->Hint->text();
  const QString Erased =
      QStringLiteral(" Задача стёрта: «Назад» вернёт её, а новую можно вводить сразу.");
  ASSERT_TRUE(Reset.startsWith(QStringLiteral("Шаг 2 не выполнен: "))) << Reset.toStdString();
  ASSERT_TRUE(Reset.endsWith(Erased)) << Reset.toStdString();
  const QString Failed = Reset.chopped(Erased.size());
  Click(Form->Back);
  EXPECT_EQ(Form->Hint->text(), Failed) << "the tableau the failed step found";
  EXPECT_EQ(Problem.ConCount, 2);
  Click(Form->Back);
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Шаг 1: из базиса выводится x4")))
      << Form->Hint->text().toStdString();
  AltRight();
  EXPECT_EQ(Form->Hint->text(), Failed);
  AltRight();
  EXPECT_EQ(Form->Hint->text(), Reset) << "the reset, as it was said";

  Click(Form->ButRepeat);
  EnterTypicalProblem();
  Click(Form->Paket);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  Click(Form->Back);
  EXPECT_TRUE(Form->Hint->text().startsWith(HeldLine + QStringLiteral(" Шаг 2: ")))
      << Form->Hint->text().toStdString();
  EXPECT_FALSE(Form->Hint->text().contains(QStringLiteral("Пауза")));
}

// A start that fails keeps the log of the run before and makes no state.
TEST_F(HistoryTest, AStartThatFailsKeepsTheLogAndMakesNoState) {
  EnterTypicalProblem();
  Click(Form->Step);
  RunToEnd();
  const TWindowState Optimum = WindowState(*Form);
  const std::size_t Logged = Session().Log.Events().size();
  Click(Form->ButRepeat);
  EnterTypicalProblem();
  TypeIntoCell(Form->TableB, 0, 1, QStringLiteral("0"));
  Click(Form->Step);
  ASSERT_EQ(Form->error->text(), QStringLiteral("Столбец B содержит нулевые значения!!!"));
  EXPECT_EQ(Session().Log.Events().size(), Logged);
  TypeIntoCell(Form->TableB, 0, 1, QStringLiteral("six"));
  Click(Form->Step);
  ASSERT_EQ(TakeBoxes().size(), 1u) << "the cell that is no number";
  EXPECT_EQ(Session().Log.Events().size(), Logged);
  TWindowState Failed = WindowState(*Form);
  Click(Form->Back);
  ExpectShown(Optimum, "one back: the run before the reset");
  AltRight();
  // The status line spoke of the failed press only.
  Failed.Hint.clear();
  ExpectShown(Failed, "the failed start as it was left");
}

// Going back across a reset brings back the run before it with its own log;
// the log of a run whose states are all dropped is dropped too.
TEST_F(HistoryTest, ARunBeforeAResetComesBackWithItsLog) {
  EnterTypicalProblem();
  Click(Form->Step);
  RunToEnd();
  const TWindowState First = WindowState(*Form);
  Click(Form->ButRepeat);
  EnterRow({"1", "1"}, "4", true);
  EnterRow({"1", "1"}, "3", true);
  EnterCosts({"1", "2"});
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  const TWindowState Second = WindowState(*Form);
  const int Kept = Form->History().States().KeptLogs();
  int Backs = 0;
  while (!SameWindowState(WindowState(*Form), First) && Form->Back->isEnabled()) {
    Click(Form->Back);
    ++Backs;
  }
  ExpectShown(First, "the first run's optimum");
  EXPECT_EQ(Session().Log.Events().size(), 3u) << "its log is the live one again";
  for (int k = 0; k < Backs; ++k) {
    AltRight();
  }
  ExpectShown(Second, "the second run's optimum");
  for (int k = 0; k < Backs; ++k) {
    Click(Form->Back);
  }
  Click(Form->ButRepeat);
  EXPECT_EQ(Form->History().States().KeptLogs(), Kept - 1) << "the second run's log is gone";
  EXPECT_FALSE(Form->ActForward->isEnabled());
}

// The batch run on its own timer: F9 holds it without a reset, nothing ticks
// while it is held, and Pause lets it go on to the same optimum.
TEST_F(HistoryTest, ABatchRunPausesAndResumesOnItsTimer) {
  EnterTypicalProblem();
  EXPECT_FALSE(Form->ActPause->isEnabled()) << "no batch run yet";
  Click(Form->Paket);
  EXPECT_TRUE(Form->ActPause->isEnabled());
  Key(Qt::Key_F9);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_TRUE(Form->ActPause->isChecked());
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("Пауза")));
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("F9")));
  // Held, the run keeps its problem and its buttons.
  EXPECT_EQ(Problem.ConCount, 2);
  EXPECT_FALSE(Form->Step->isEnabled());
  Form->Timer->setInterval(10);
  QTest::qWait(60);
  EXPECT_EQ(Session().Log.Position(), 0) << "no tick while held";
  Key(Qt::Key_Pause);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_FALSE(Form->ActPause->isChecked());
  EXPECT_FALSE(Form->Hint->text().contains(QStringLiteral("Пауза")));
  ASSERT_TRUE(WaitFor([&] { return Form->error->text() == Solved; }));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2.8"));
  EXPECT_EQ(Session().Log.Events().size(), 3u);
  EXPECT_FALSE(Form->ActPause->isEnabled()) << "nothing left to pause";
}

// A reset ends the hold, also one that no button press made (opening a
// file resets); going back brings the held run back.
TEST_F(HistoryTest, AResetEndsTheHoldAndGoingBackHoldsTheRunAgain) {
  EnterTypicalProblem();
  Click(Form->Paket);
  FireTick();
  Key(Qt::Key_F9);
  ASSERT_TRUE(Form->History().Paused());
  const TWindowState Held = WindowState(*Form);
  RunHandler([] { ResetProblem(); });
  EXPECT_FALSE(Form->History().Paused());
  EXPECT_FALSE(Form->ActPause->isEnabled());
  EXPECT_FALSE(Form->ActPause->isChecked());
  EXPECT_FALSE(Form->Hint->text().contains(QStringLiteral("Пауза")))
      << "the status line no longer says the run is held";
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Введите первое ограничение: коэффициенты — в нижнюю строку таблицы G, "
                           "правую часть — в столбец B; выберите знак и нажмите «Добавить»."))
      << "but what to do next";
  Click(Form->Back);
  ExpectShown(Held, "the held run");
  EXPECT_TRUE(Form->History().Paused());
}

// Going back and forward in a batch run holds it; each state comes back as
// it was, held; resuming goes on from the state shown.
TEST_F(HistoryTest, GoingBackInABatchRunHoldsItAndResumingGoesOnFromThere) {
  EnterTypicalProblem();
  Click(Form->Paket);
  FireTick();
  const TWindowState First = WindowState(*Form);
  FireTick();
  ASSERT_TRUE(Form->Timer->isActive());
  AltLeft();
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_TRUE(Form->ActPause->isEnabled());
  EXPECT_TRUE(Form->ActPause->isChecked());
  ExpectShown(Held(First), "the first pivot, held");
  Key(Qt::Key_F9);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_EQ(Form->Timer->interval(), 5000);
  EXPECT_EQ(Form->Hint->text(), First.Hint) << "resumed, the line says the step shown again";
  FireTick();
  FireTick();
  EXPECT_EQ(Form->error->text(), Solved);
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2.8"));
  EXPECT_EQ(Session().Log.Events().size(), 3u);
}

// Opening a file is undone like a reset; the constraints the file adds after
// optima are offered again when the window goes back before they were added.
TEST_F(HistoryTest, AnOpenedFileIsUndoneAndItsAddedConstraintsAreOfferedAgain) {
  EnterRow({"2", "1"}, "5", false);
  const TWindowState Typed = WindowState(*Form);
  TExactProblem WithCut = TypicalProblem();
  WithCut.Added.push_back(Row({"1", "0"}, "<=", "1"));
  const QTemporaryDir Folder;
  const QString File = Folder.filePath(QStringLiteral("typical.lp"));
  WriteFile(File, ProblemFileText(WithCut, {true, false}, TFileFormat::Lp));
  RunHandler([&] { OpenProblemFile(File); });
  ASSERT_EQ(Problem.ConCount, 2);
  ASSERT_EQ(Session().Notes.Pending.size(), 1u);
  Click(Form->Back);
  ExpectShown(Typed, "the problem typed before the file");
  AltRight();

  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Form->error->text(), Solved);
  Click(Form->dopogr);
  const TWindowState Offered = WindowState(*Form);
  EXPECT_EQ(Form->stringDop->Cell(0, 0), QStringLiteral("1")) << "the file's constraint";
  Click(Form->dopogr);
  EXPECT_TRUE(Session().Notes.Pending.empty());
  StartStep();
  Next();
  ASSERT_EQ(Form->Z->text(), QStringLiteral("4"));
  const TWindowState Solved = WindowState(*Form);
  for (int k = 0; k < 3; ++k) {
    Click(Form->Back);
  }
  ExpectShown(Offered, "the constraint offered, not yet added");
  EXPECT_EQ(Session().Notes.Pending.size(), 1u);
  EXPECT_EQ(Session().Notes.Integer, (std::vector<bool>{true, false}))
      << "the integer marks with it";
  Click(Form->dopogr);
  EXPECT_TRUE(Session().Notes.Pending.empty());
  StartStep();
  Next();
  ExpectShown(Solved, "the same end");
}

// Random use of the window with the history in it: after every action, going
// back and forward again leaves the window exactly as it was (a run that was
// ticking is held instead), and so does forward and back where there is a
// way forward.
TEST_F(HistoryTest, UnderRandomUseBackThenForwardChangesNothing) {
  std::mt19937_64 Random(20240611);
  const auto Uniform = [&Random](int Low, int High) {
    return std::uniform_int_distribution<int>(Low, High)(Random);
  };
  const auto Number = [&] { return QString::number(Uniform(-4, 9)); };
  int Moves = 0;
  int NoSolutions = 0;
  int Added = 0;
  int Optimums = 0;
  int Longest = 0;
  for (int Action = 0; Action < 250; ++Action) {
    SCOPED_TRACE(Action);
    const int n = Problem.VarCount;
    const int m = Problem.ConCount;
    const int Choice = Uniform(0, 99);
    if (Form->Timer->isActive() && Choice < 70) {
      FireTick();
    } else if (Choice < 10 && Form->Back->isEnabled()) {
      Click(Form->Back);
    } else if (Choice < 18 && Form->ActForward->isEnabled()) {
      AltRight();
    } else if (Choice < 23 && Form->ActPause->isEnabled()) {
      Key(Qt::Key_F9);
    } else if (Choice < 25) {
      Click(Form->ButRepeat);
    } else if (Choice < 30 && m > 0) {
      TypeIntoCell(Form->TableB, 0, Uniform(0, m - 1), QString::number(Uniform(1, 9)));
    } else if (Form->next->isEnabled()) {
      Next();
    } else if (Form->dopogr->isEnabled()) {
      if (!Form->dop->isHidden()) {
        TypeIntoCell(Form->stringDop, Uniform(0, n - 1), 0, Number());
        TypeIntoCell(Form->b, 0, 0, QString::number(Uniform(1, 6)));
      }
      Click(Form->dopogr);
      Added += Problem.ConCount > m;
    } else if (Form->Add->isEnabled() && (m < 2 || m < n + Uniform(0, 2))) {
      const int Width = n > 0 ? n : Uniform(2, 3);
      for (int Col = 0; Col < Width; ++Col) {
        TypeIntoCell(Form->TableGB, Col, m, Number());
      }
      TypeIntoCell(Form->TableB, 0, m, QString::number(Uniform(1, 9)));
      Click(Uniform(0, 1) ? Form->Big : Form->Small);
      Click(Form->Add);
      for (int Col = 0; Col < Problem.VarCount; ++Col) {
        TypeIntoCell(Form->TableCP, Col, 0, QString::number(Uniform(0, 5)));
      }
    } else if (Form->Step->isEnabled() && m >= n && n > 0) {
      if (Uniform(0, 2)) {
        StartStep();
      } else {
        Click(Form->Paket);
      }
    } else if (Form->ActPause->isEnabled()) {
      Key(Qt::Key_F9);
    }
    for (const RecordedBox& Box : TakeBoxes()) {
      EXPECT_EQ(Box.Text, NoSolution);
      ++NoSolutions;
    }
    Optimums += Form->error->text() == Solved && Form->dopogr->isEnabled();
    Longest = std::max(Longest, Form->History().States().Count());

    const auto Expected = [&](TWindowState Before) {
      if (Before.TimerActive) {
        // Going back or forward stops the timer; a batch run is held.
        Before.TimerActive = false;
        if (Problem.StepMode == 0) {
          Before = Held(Before);
        }
      }
      return Before;
    };
    if (Form->Back->isEnabled()) {
      const TWindowState Before = WindowState(*Form);
      Click(Form->Back);
      AltRight();
      ASSERT_TRUE(SameWindowState(WindowState(*Form), Expected(Before), TStatusLine::Aside))
          << "back and forward";
      ++Moves;
    }
    if (Form->ActForward->isEnabled()) {
      const TWindowState Before = WindowState(*Form);
      AltRight();
      Click(Form->Back);
      ASSERT_TRUE(SameWindowState(WindowState(*Form), Expected(Before), TStatusLine::Aside))
          << "forward and back";
      ++Moves;
    }
    if (Form->History().Paused() && Uniform(0, 1)) {
      Key(Qt::Key_Pause);
    }
  }
  // The walk reached what it is meant to cover.
  EXPECT_GT(Moves, 200);
  EXPECT_GT(NoSolutions, 0);
  EXPECT_GT(Added, 0);
  EXPECT_GT(Optimums, 0);
  EXPECT_GT(Longest, 30);
}

}  // namespace
