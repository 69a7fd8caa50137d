// Nothing typed or computed is lost: closing with unsaved work asks first,
// the work is kept in the data folder as the window changes, and a start
// after a kill puts the window back as it was.
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/window_state.h"
#include "window/app_settings.h"
#include "window/problem_files.h"
#include "window/work_file.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString Program = QStringLiteral(DUALSIMPLEX_PROGRAM);

const QByteArray Typical =
    "Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >= 4\n r2: 3 x1 + x2 >= 6\nEnd\n";

class UnsavedWorkTest : public FormTest {
 protected:
  // No work of an earlier test waits in the folder.
  void SetUp() override {
    QFile::remove(WorkFilePath());
    FormTest::SetUp();
  }
  void TearDown() override {
    SetAnswerHook({});
    FormTest::TearDown();
  }

  // The window's work in its file, once the event loop has run after a change.
  bool WorkWritten() const {
    return WaitFor([this] {
      QFile File(WorkFilePath());
      return File.open(QIODevice::ReadOnly) && File.readAll() == WorkOf(*Form);
    });
  }

  // The fixture's window replaced by a fresh one.
  void FreshWindow() {
    delete Form;
    Problem = TProblemState{};
    Form = new TMainForm();
    Form->show();
    Form->activateWindow();
    QApplication::processEvents();
  }

  // A fresh window, which is offered the work and answers yes; the question
  // must be the one asked.
  void RestoreInFreshWindow() {
    FreshWindow();
    SetAnswerHook([](const QString&) { return QMessageBox::Yes; });
    ASSERT_TRUE(Form->OfferRestore());
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, BoxKind::Question);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Восстановить несохранённую работу?"));
  }

  QTemporaryDir FFolder;
};

struct TQuitCase {
  const char* Name;
  QMessageBox::StandardButton Answer;
  // Save: whether the save dialog is accepted or cancelled.
  bool SaveAccepted;
  bool Closes;
  bool WorkKept;
};

const TQuitCase QuitCases[] = {
    {"Save", QMessageBox::Save, true, true, false},
    {"SaveCancelled", QMessageBox::Save, false, false, true},
    {"Discard", QMessageBox::Discard, false, true, false},
    {"Cancel", QMessageBox::Cancel, false, false, true},
};

TEST_F(UnsavedWorkTest, ClosingWithUnsavedWorkAsksWithTheDesktopsButtons) {
  for (const TQuitCase& Case : QuitCases) {
    SCOPED_TRACE(Case.Name);
    FreshWindow();
    QFile::remove(WorkFilePath());
    EnterTypicalProblem();
    Click(Form->Step);
    FireTick();
    ASSERT_TRUE(WorkWritten());
    QStringList Asked;
    SetAnswerHook([&](const QString& Text) {
      Asked << Text;
      return Case.Answer;
    });
    const QString Saved = FFolder.filePath(QString::fromLatin1(Case.Name) + ".lp");
    bool Closed = false;
    if (Case.Answer == QMessageBox::Save) {
      ASSERT_TRUE(AnswerFileDialog([&] { Closed = Form->close(); },
                                   [&](QFileDialog& Dialog) {
                                     if (Case.SaveAccepted) {
                                       EnterFileName(Dialog, Saved);
                                     } else {
                                       Dialog.reject();
                                     }
                                   }));
    } else {
      Closed = Form->close();
    }
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Сохранить задачу?")});
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, BoxKind::Question);
    EXPECT_EQ(Closed, Case.Closes);
    EXPECT_EQ(Form->isVisible(), !Case.Closes);
    EXPECT_EQ(QFile::exists(WorkFilePath()), Case.WorkKept);
    EXPECT_EQ(QFile::exists(Saved), Case.Answer == QMessageBox::Save && Case.SaveAccepted);
  }
}

TEST_F(UnsavedWorkTest, WhatWasOpenedOrSavedClosesWithoutAQuestion) {
  const QString Path = FFolder.filePath(QStringLiteral("typical.lp"));
  WriteFile(Path, Typical);
  OpenProblemFile(Path);
  QApplication::processEvents();
  EXPECT_FALSE(Form->UnsavedWork());
  EXPECT_FALSE(QFile::exists(WorkFilePath()));
  // A step is new work, until it is saved.
  Click(Form->Step);
  FireTick();
  EXPECT_TRUE(Form->UnsavedWork());
  SaveProblemFile(Path);
  EXPECT_FALSE(Form->UnsavedWork());
  // The view of the numbers and the status line are no part of the problem a file keeps.
  Form->ActFractions->trigger();
  Form->Hint->setText(QStringLiteral("Другая строка состояния."));
  EXPECT_FALSE(Form->UnsavedWork());
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(UnsavedWorkTest, TheRestoredWindowShowsTheSameStateAtTheSamePlaceInTheHistory) {
  const std::vector<std::pair<const char*, std::function<void()>>> Cases = {
      {"entered", [this] { EnterTypicalProblem(); }},
      // No problem file holds this yet: one row of two variables, a negative cost.
      {"half typed",
       [this] {
         EnterRow({"1", "2/3"}, "4", true);
         EnterCosts({"-1"});
         TypeIntoCell(Form->TableGB, 0, 1, "5");
       }},
      {"one step",
       [this] {
         EnterTypicalProblem();
         Click(Form->Step);
         FireTick();
       }},
      {"added row, solved, two back",
       [this] {
         SolveTypicalProblem();
         AddConstraint({"1", "0"}, "1.5");
         Click(Form->Step);
         RunToEnd();
         Click(Form->Back);
         Click(Form->Back);
       }},
      {"group open with a typed row",
       [this] {
         SolveTypicalProblem();
         Click(Form->dopogr);
         TypeIntoCell(Form->stringDop, 0, 0, "1");
         TypeIntoCell(Form->b, 0, 0, "1.5");
       }},
      {"a Gomory cut added",
       [this] {
         const QString Path = FFolder.filePath(QStringLiteral("integer.lp"));
         WriteFile(Path, Typical.chopped(4) + "General\n x1 x2\nEnd\n");
         OpenProblemFile(Path);
         Click(Form->Step);
         RunToEnd();
         Click(Form->Gomory);
         Click(Form->dopogr);
         Click(Form->Step);
         RunToEnd();
       }},
      {"fractions, batch run held",
       [this] {
         Form->ActFractions->setChecked(true);
         EnterTypicalProblem();
         Click(Form->Paket);
         FireTick();
         Form->ActPause->trigger();
       }},
  };
  for (const auto& [Name, Drive] : Cases) {
    SCOPED_TRACE(Name);
    FreshWindow();
    QFile::remove(WorkFilePath());
    Drive();
    TWindowState Left = WindowState(*Form);
    // And the state one back, where there is one.
    const bool CouldGoBack = Form->Back->isEnabled();
    TWindowState OneBack;
    if (CouldGoBack) {
      Click(Form->Back);
      OneBack = WindowState(*Form);
      // Forward again: the status line says the step's sentence, the rest is as left.
      Form->ActForward->trigger();
      ASSERT_TRUE(SameWindowState(WindowState(*Form), Left, TStatusLine::Aside));
      Left = WindowState(*Form);
    }
    QStringList Origins;
    for (const TRunEvent& Event : Session().Log.Events()) {
      Origins << Event.Origin;
    }
    ASSERT_TRUE(WorkWritten());
    // The view the user chose last is kept apart from the view the work was in.
    StoreView(TNumberView::Decimals);
    RestoreInFreshWindow();
    EXPECT_TRUE(SameWindowState(WindowState(*Form), Left));
    EXPECT_EQ(StoredView(), TNumberView::Decimals);
    QStringList RestoredOrigins;
    for (const TRunEvent& Event : Session().Log.Events()) {
      RestoredOrigins << Event.Origin;
    }
    EXPECT_EQ(RestoredOrigins, Origins);
    ASSERT_EQ(Form->Back->isEnabled(), CouldGoBack);
    if (CouldGoBack) {
      Click(Form->Back);
      // What the edit guard kept of the cell opened last in an earlier state
      // is not shown, and not kept.
      OneBack.Problem.SavedCellText = Problem.SavedCellText;
      EXPECT_TRUE(SameWindowState(WindowState(*Form), OneBack));
    }
  }
}

// The program itself, killed after a step of a file it opened: the next
// start finds the step in the data folder and shows the window as it was.
TEST_F(UnsavedWorkTest, AStartAfterAKillRestoresTheWindow) {
  const QString File = FFolder.filePath(QStringLiteral("typical.lp"));
  WriteFile(File, Typical);
  const QString Data = FFolder.filePath(QStringLiteral("data"));
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  Environment.insert(QStringLiteral("HOME"), FFolder.path());
  Environment.insert(QStringLiteral("XDG_DATA_HOME"), Data);
  Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FFolder.filePath(QStringLiteral("config")));
  Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FFolder.path());
  // The point as separator, as the tests write numbers: the status line kept
  // is then the one this window says.
  Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  QProcess Killed;
  Killed.setProcessEnvironment(Environment);
  Killed.start(Program, {QStringLiteral("--make-steps"), QStringLiteral("1"), File});
  ASSERT_TRUE(Killed.waitForStarted());
  const QString Work = Data + QStringLiteral("/dualsimplex/unsaved-work.dsw");
  const bool Written = WaitFor([&] { return QFile::exists(Work); }, 20000);
  Killed.kill();
  Killed.waitForFinished();
  ASSERT_TRUE(Written) << Killed.readAllStandardError().toStdString();
  EXPECT_EQ(Killed.exitStatus(), QProcess::CrashExit);

  // The same file and step in this window, as the killed one showed them.
  OpenProblemFile(File);
  Form->TakeSteps(1);
  const TWindowState Left = WindowState(*Form);
  ASSERT_TRUE(WorkWritten());
  QFile::remove(WorkFilePath());
  const QString OwnName = QApplication::applicationName();
  const QByteArray OwnData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", Data.toLocal8Bit());
  QApplication::setApplicationName(QStringLiteral("dualsimplex"));
  RestoreInFreshWindow();
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Left));
  EXPECT_EQ(Session().Log.Position(), 1);
  QApplication::setApplicationName(OwnName);
  qputenv("XDG_DATA_HOME", OwnData);
}

}  // namespace
