// Problem files through the real window: opening enters a problem as typing
// does, a refused file changes nothing, saving writes what the window holds
// (before, during and after a run), failures leave the window and the file as
// they were, and files come in by drop and by the command line.
#include "files/exact_numbers.h"
#include "files/problem_reading.h"
#include "files/problem_writer.h"
#include "method/rational_text.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/problem_entry.h"
#include "support/random_problems.h"
#include "support/window_state.h"
#include "window/entered_problem.h"
#include "window/problem_files.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Both rows are >=, which the window shows with their signs turned, so a file that really reached
// the grids can be told from its bare numbers.
const QByteArray Plain =
    "Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >= 4\n r2: 3 x1 + x2 >= 6\nEnd\n";

// Each test gets its own form from the base class and its own folder from the member below, so
// files written by one test are not met by another.
class ProblemFileWindowTest : public FormTest {
 protected:
  QString Path(const QString& Name) const { return FFolder.filePath(Name); }

  // Returns the full path, so that writing a file and opening it can stand in one expression.
  QString Written(const QString& Name, const QByteArray& Bytes) const {
    WriteFile(Path(Name), Bytes);
    return Path(Name);
  }

  // Runs the routine as a handler does; the message of its error box, or empty.
  QString Outcome(const std::function<void()>& Routine) {
    // An error inside a handler does not reach the test as an exception but ends as a recorded
    // box. Taking the boxes here leaves none for the next call, so in a loop each outcome belongs
    // to its own case. More than one box for one action counts as a failure.
    RunHandler(Routine);
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    EXPECT_LE(Boxes.size(), 1u);
    return Boxes.empty() ? QString() : Boxes.front().Text;
  }

  // Types the problem into the real cell editors, one row at a time, with the
  // texts that entry writes for the exact values.
  void TypeProblem(const TExactProblem& Typed) {
    // Rows are entered before the costs, in the order a user fills the window. Added rows of the
    // problem are not typed, so this suits problems without them.
    for (const TExactRow& Row : Typed.Rows) {
      QStringList Coefficients;
      for (const TRational& a : Row.Coefficients) {
        // The text depends on the number view chosen in the form, the same one the cells use.
        // Texts made in another view could differ from those that opening a file puts there, and
        // the comparison of the two would fail.
        Coefficients << EntryText(a, Form->NumberView());
      }
      EnterRow(Coefficients, EntryText(Row.Rhs, Form->NumberView()), Row.GreaterEqual);
    }
    QStringList Costs;
    for (const TRational& c : Typed.Costs) {
      Costs << EntryText(c, Form->NumberView());
    }
    EnterCosts(Costs);
  }

  QTemporaryDir FFolder;
};

// The window as its problem leaves it, opened or typed: where the history
// stands (Назад), the text the last cell editor saved and the status line,
// which says that a file opened, are no part of it.
TWindowState ProblemShown(const TWindowState& Window) {
  // Works on a copy, since the caller may need the full state for stricter comparisons. Every
  // field not blanked below still takes part.
  TWindowState Shown = Window;
  Shown.Hint.clear();
  Shown.Enabled.erase("Back");
  // Captions are a list and not a map, so the button and the menu action for stepping back are
  // found by their texts. Their enabled mark is forced to one value, while the captions themselves
  // are still compared.
  for (TWindowState::TCaption& Caption : Shown.Captions) {
    if (Caption.Text == MainForm->Back->text() || Caption.Text == MainForm->ActBack->text()) {
      Caption.Enabled = false;
    }
  }
  Shown.Problem.SavedCellText.clear();
  return Shown;
}

// The weaker comparison, for a problem that reached the window by two different routes. Tests of
// refusals and failures use SameWindowState directly, because there the history and the status
// line must not move either.
testing::AssertionResult SameProblemShown(const TWindowState& Actual,
                                          const TWindowState& Expected) {
  return SameWindowState(ProblemShown(Actual), ProblemShown(Expected));
}

// Enters each problem twice, from a file and by typing, and demands the same window. Typing thus
// serves as the model: whatever it sets in the grids or in the state behind them, opening has to
// set too.
TEST_F(ProblemFileWindowTest, AnOpenedFileIsEnteredAsTypingEntersIt) {
  std::mt19937_64 Random(11);
  // Values chosen for trouble between text and cell: a zero cost, a fraction with no finite
  // decimal, a small number in exponent form and one of 17 digits.
  TExactProblem Fixed;
  Fixed.Costs = {TextToRational("0.5"), 0, 2};
  Fixed.Rows = {{{1, TextToRational("1/3"), 0}, true, 4},
                {{TextToRational("-2.25"), 1, 1}, false, TextToRational("1E-7")},
                {{0, 0, 1}, true, TextToRational("0.12345678901234567")}};
  // The sizes also go through the Russian plural forms: 3 and 4 take «переменные», 7 takes
  // «переменных», and 3 and 6 do the same for «ограничения».
  const std::pair<TExactProblem, const char*> Problems[] = {
      {Fixed, "3 переменные, 3 ограничения"},
      {RandomFeasibleProblem(Random, 4, 6), "4 переменные, 6 ограничений"},
      {RandomFeasibleProblem(Random, 7, 7), "7 переменных, 7 ограничений"}};
  for (const auto& [Entered, Size] : Problems) {
    SCOPED_TRACE(testing::Message() << Entered.VarCount() << " x " << Entered.ConCount());
    const QString File = Written("task.lp", ProblemFileText(Entered, {}, TFileFormat::Lp));
    EXPECT_EQ(Outcome([&] { OpenProblemFile(File); }), QString());
    // Opening says so, with the size, and what to press next.
    EXPECT_EQ(Form->Hint->text(),
              QStringLiteral("Задача открыта из файла «task.lp»: %1. Решение — «Пошаговый режим» "
                             "или «Пакетный режим».")
                  .arg(QString::fromUtf8(Size)));
    // Taken before the window is cleared, since the typed version is compared with it at the end
    // of the pass.
    const TWindowState Opened = WindowState(*Form);
    EXPECT_EQ(Problem.VarCount, Entered.VarCount());
    EXPECT_EQ(Problem.ConCount, Entered.ConCount());
    ExpectSameProblem(EnteredProblem(*Form), Entered);

    // Empties the entry, so that typing starts from a blank window and does not add its rows to
    // those just opened.
    Click(Form->ButRepeat);
    TypeProblem(Entered);
    EXPECT_TRUE(SameProblemShown(WindowState(*Form), Opened));
  }
}

// One file a rule, as the window sees it.
TEST_F(ProblemFileWindowTest, ARefusedFileChangesNothing) {
  // One row past the limit of 50.
  QByteArray Tall = "Minimize\n obj: x1 + x2\nSubject To\n";
  for (int i = 1; i <= 51; ++i) {
    Tall += " c" + QByteArray::number(i) + ": x1 + x2 >= 1\n";
  }
  const struct {
    const char* Rule;
    QString Name;
    QByteArray Text;
    const char* Message;
  } Cases[] = {
      {"text GLPK refuses", "a.lp",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 ++ x2 >= 3\nEnd\n",
       "Файл «a.lp», строка 4: пропущено имя переменной."},
      {"maximisation", "a.lp",
       "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nEnd\n",
       "Файл «a.lp»: задача на максимум, а программа решает задачи на минимум; умножьте целевую "
       "функцию на −1 и запишите Minimize."},
      {"negative cost", "a.mps",
       "NAME t\nROWS\n N obj\n G r1\n G r2\nCOLUMNS\n x1 obj 1 r1 1\n x2 obj -1 r2 1\nRHS\n"
       " RHS r1 1 r2 1\nENDATA\n",
       "Файл «a.mps»: коэффициент целевой функции при переменной «x2» отрицателен (-1), а "
       "программа требует неотрицательных."},
      {"more than 50 rows", "a.lp", Tall + "End\n",
       "Файл «a.lp»: ограничений 51 (с границами переменных, равенствами по два и "
       "дополнительными ограничениями dop), а программа принимает не более 50."},
      {"fewer rows than variables", "a.lp",
       "Minimize\n obj: x1 + x2 + x3\nSubject To\n c1: x1 + x2 + x3 >= 1\nEnd\n",
       "Файл «a.lp»: ограничений 1 меньше, чем переменных (3), а программе нужно не меньше "
       "ограничений, чем переменных."},
      {"free variable", "a.lp",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n x1 free\nEnd\n",
       "Файл «a.lp»: переменная «x1» свободна (free), а программа решает задачи только с x ≥ 0."},
      {"zero right-hand side", "a.lp",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x1 - x2 = 0\nEnd\n",
       "Файл «a.lp»: у ограничения «c2» правая часть равна 0, а программа решает задачи только с "
       "ненулевыми правыми частями."},
      {"unknown suffix", "a.txt", Plain,
       "Файл «a.txt»: неизвестный формат. Программа работает с форматами CPLEX LP и MPS, файлами "
       ".lp и .mps."},
      {"empty file", "a.lp", "", "Файл «a.lp» пуст."},
  };
  // A problem already entered gives the refusals something to spoil: an opening that cleared the
  // grids before checking the file would show up at once. The single cell typed last leaves its
  // traces in the state as well.
  EnterRow({"2", "1"}, "3", false);
  EnterRow({"1", "1/2"}, "1", true);
  EnterCosts({"1", "4"});
  TypeIntoCell(Form->TableGB, 0, 2, "7");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Rule);
    const QString File = Written(Case.Name, Case.Text);
    const TWindowState Before = WindowState(*Form);
    EXPECT_EQ(Outcome([&] { OpenProblemFile(File); }), QString::fromUtf8(Case.Message));
    // The full comparison, with history, status line and last cell text included. The same window
    // goes through all the cases, so a change left by one refusal would be caught there and not
    // carried on.
    EXPECT_TRUE(SameWindowState(WindowState(*Form), Before));
  }
}

// Anything but a regular file is refused by its kind at once, through the
// menu's routine and the command line alike; a FIFO is never opened, which
// would wait for a writer (the writer here only ends a wait that went wrong).
TEST_F(ProblemFileWindowTest, FilesThatCannotBeReadAreNamedAndChangeNothing) {
  Written("a.lp", Plain);
  QFile Large(Path("large.lp"));
  ASSERT_TRUE(Large.open(QIODevice::WriteOnly));
  // One byte more than 1 MB. Resizing sets the length without writing the contents out by hand.
  ASSERT_TRUE(Large.resize(1024 * 1024 + 1));
  Large.close();
  QDir(FFolder.path()).mkdir(QStringLiteral("folder.lp"));
  const QByteArray Fifo = QFile::encodeName(Path("fifo.lp"));
  ASSERT_EQ(mkfifo(Fifo.constData(), 0600), 0);
  // Binding a local socket to a path creates a file of the socket kind there. Nothing listens on
  // it, as the refusal has to come from the kind of the file alone.
  const int Socket = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  const QByteArray SocketName = QFile::encodeName(Path("socket.lp"));
  // The address has a short array of fixed size for the path. The name must be strictly shorter,
  // so that at least one zero from the cleared structure is left to end it.
  ASSERT_LT(SocketName.size(), static_cast<qsizetype>(sizeof(Address.sun_path)));
  std::memcpy(Address.sun_path, SocketName.constData(),
              static_cast<std::size_t>(SocketName.size()));
  ASSERT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)), 0);
  // A link to a device that yields bytes without end. The refusal must judge what the link leads
  // to: reading until the end of the file would never finish.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.lp")));
  // The link names itself, so following it gets nowhere. The message must say so, and not that the
  // file is missing.
  ASSERT_TRUE(QFile::link(Path("loop.lp"), Path("loop.lp")));
  const struct {
    QString Name;
    const char* Message;
  } Cases[] = {
      {"missing.lp", "Файл «missing.lp» не найден."},
      {"folder.lp", "«folder.lp» — это папка, а не файл задачи."},
      {"large.lp", "Файл «large.lp» слишком велик для задачи: больше 1 МБ."},
      {"fifo.lp", "«fifo.lp» — это канал (FIFO), а не файл задачи."},
      {"socket.lp", "«socket.lp» — это сокет, а не файл задачи."},
      {"zero.lp", "«zero.lp» — это устройство, а не файл задачи."},
      {"loop.lp", "«loop.lp» — ссылка, которая ведёт по кругу, а не файл задачи."},
  };
  OpenProblemFile(Path("a.lp"));
  for (const auto& Case : Cases) {
    for (const bool CommandLine : {false, true}) {
      SCOPED_TRACE(Case.Name.toStdString() + (CommandLine ? " on the command line" : ""));
      const TWindowState Before = WindowState(*Form);
      std::atomic<bool> Done{false};
      // Watches over the call from a second thread and waits for at most 100 times 10 ms, about a
      // second. If the call has not returned by then, it opens the FIFO for writing and closes it,
      // which wakes a reader stuck there and lets the test fail instead of hanging.
      std::thread Writer([&] {
        for (int Wait = 0; Wait < 100 && !Done; ++Wait) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!Done) {
          // With O_NONBLOCK the open fails at once when nobody is reading the FIFO, so the helper
          // cannot get stuck in its turn.
          const int End = open(Fifo.constData(), O_WRONLY | O_NONBLOCK);
          if (End >= 0) {
            close(End);
          }
        }
      });
      QElapsedTimer Clock;
      Clock.start();
      const QString Said = Outcome([&] {
        if (CommandLine) {
          OpenCommandLineFiles({Path(Case.Name)});
        } else {
          OpenProblemFile(Path(Case.Name));
        }
      });
      // Measured before the thread is joined, so the helper's last sleep is not counted.
      const qint64 Elapsed = Clock.elapsed();
      // Must be set before the join: the helper leaves its loop when it next looks at the flag,
      // and without it each case would take the full second.
      Done = true;
      Writer.join();
      EXPECT_EQ(Said, QString::fromUtf8(Case.Message));
      // The limit equals the helper's patience, so a call that returned just because the helper
      // released it is too slow to pass.
      EXPECT_LT(Elapsed, 1000);
      EXPECT_TRUE(SameWindowState(WindowState(*Form), Before));
    }
  }
  close(Socket);
  // Root reads files whatever their permissions, so the check makes sense for an ordinary user
  // alone.
  if (geteuid() != 0) {
    QFile::setPermissions(Path("a.lp"), QFileDevice::WriteOwner);
    EXPECT_EQ(Outcome([&] { OpenProblemFile(Path("a.lp")); }),
              QStringLiteral("Файл «a.lp» не открывается: нет доступа."));
  }
}

// Opening writes nothing to the temporary folder: one that cannot take a
// file (missing here, full elsewhere) refuses no good file.
TEST_F(ProblemFileWindowTest, OpeningNeedsNoRoomInTheTemporaryFolder) {
  const QString File = Written("a.lp", Plain);
  // Reading the variable alone cannot tell an unset one from an empty one, and the two must be
  // restored differently.
  const bool WasSet = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray Before = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(Path("none")));
  // The result is kept and checked after the variable is put back, so the rest of the process sees
  // the usual temporary folder whatever the outcome.
  const QString Said = Outcome([&] { OpenProblemFile(File); });
  if (WasSet) {
    qputenv("TMPDIR", Before);
  } else {
    qunsetenv("TMPDIR");
  }
  EXPECT_EQ(Said, QString());
  EXPECT_EQ(Problem.VarCount, 2);
  EXPECT_EQ(Problem.ConCount, 2);
}

// A name that looks like markup is shown as it is: in the status line, which
// says what opening changed, and in the box of a refusal (the boxes' own test
// reads a real one).
TEST_F(ProblemFileWindowTest, NamesThatLookLikeMarkupShowAsText) {
  const QString File = Written("<h1>BIG.mps",
                               "NAME\nROWS\n N obj\n E <h1>R1</h1>\n G r2\n"
                               "COLUMNS\n x1 obj 1 <h1>R1</h1> 1\n x1 r2 1\n"
                               " x2 obj 1 <h1>R1</h1> 1\n x2 r2 2\n"
                               "RHS\n rhs <h1>R1</h1> 4 r2 3\nENDATA\n");
  ASSERT_EQ(Outcome([&] { OpenProblemFile(File); }), QString());
  EXPECT_TRUE(Form->Hint->text().contains(QStringLiteral("«<h1>R1</h1>»")));
  // Left to judge for itself, a label takes text that looks like HTML for rich text and hides the
  // tags, so the format has to be set to plain on both labels.
  for (const QLabel* Label : {Form->Hint, Form->error}) {
    EXPECT_EQ(Label->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(Outcome([&] { OpenProblemFile(Written("<font color=red size=7>RED.lp", "")); }),
            QStringLiteral("Файл «<font color=red size=7>RED.lp» пуст."));
}

// A file in a folder that may not be looked into is named as such, not as
// missing. Root may look into any folder: the check runs as nobody then, in a
// child process of its own.
TEST_F(ProblemFileWindowTest, AFileInAFolderWithoutAccessSaysSo) {
  QDir(FFolder.path()).mkdir(QStringLiteral("locked"));
  Written("locked/a.lp", Plain);
  // A temporary folder is open to its owner alone. The child process that gives up root must be
  // able to pass through this one, or it would be stopped here and not at «locked», and the
  // message would name the wrong folder.
  QFile::setPermissions(FFolder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
  QFile::setPermissions(Path("locked"), {});
  // In this style the child starts the test program afresh and runs this test up to the statement
  // below, building its own folder on the way. It does not inherit a copy of a process that
  // already has a window and threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The message goes to stderr because a death test matches its pattern against that stream. A
  // failed change of user ends with code 2 and so cannot be mistaken for a pass, and _exit leaves
  // without running destructors.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) {
          _exit(2);
        }
        std::fputs(Outcome([&] { OpenProblemFile(Path("locked/a.lp")); }).toUtf8().constData(),
                   stderr);
        _exit(0);
      },
      testing::ExitedWithCode(0), "Файл «a\\.lp» не открывается: нет доступа к папке «locked»\\.");
  // The rights come back so that the temporary folder can be removed with what is in it: without
  // them an ordinary user could not list or delete the contents of «locked».
  QFile::setPermissions(Path("locked"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What a run changes in the window is not what Save writes: the file holds the
// problem the window was given, with the constraints added after optima.
TEST_F(ProblemFileWindowTest, SavedAndOpenedGiveTheSameProblemAndTheSameGrids) {
  std::mt19937_64 Random(5);
  for (int Case = 0; Case < 24; ++Case) {
    const TFileFormat Format = Case % 2 ? TFileFormat::Mps : TFileFormat::Lp;
    const QString Suffix =
        Format == TFileFormat::Lp ? QStringLiteral(".lp") : QStringLiteral(".mps");
    // From 2 to 7 variables, at most 3 rows more than variables and up to 2 added rows, so every
    // problem is one the reader accepts.
    const int n = 2 + static_cast<int>(Random() % 6);
    const TExactProblem Original = RandomExactProblem(Random, n, n + static_cast<int>(Random() % 4),
                                                      static_cast<int>(Random() % 3));
    SCOPED_TRACE(testing::Message() << "case " << Case);
    const QString First = Written("first" + Suffix, ProblemFileText(Original, {}, Format));
    ASSERT_EQ(Outcome([&] { OpenProblemFile(First); }), QString());
    const TWindowState Opened = WindowState(*Form);
    // Checked before anything is saved, so a failure here points at opening and one further down
    // at the writing of the file.
    ExpectSameProblem(ProblemToSave(), Original);

    const QString Second = Path("second" + Suffix);
    ASSERT_EQ(Outcome([&] { SaveProblemFile(Second); }), QString());
    // Saving is allowed to change the status line, which this comparison leaves out, but not the
    // problem shown.
    EXPECT_TRUE(SameProblemShown(WindowState(*Form), Opened));
    ExpectSameProblem(ReadProblemFile(FileBytes(Second), Format, Second).Problem, Original);
    Click(Form->ButRepeat);
    ASSERT_EQ(Outcome([&] { OpenProblemFile(Second); }), QString());
    EXPECT_TRUE(SameProblemShown(WindowState(*Form), Opened));
  }
}

// A >= row is held in the grid with its signs turned, so saving has to turn it back: the first row
// must come out as 1/3 x1 + 2 x3 >= 4. An empty cell stands for 0.
TEST_F(ProblemFileWindowTest, ATypedProblemIsSavedAsTypedWithItsSigns) {
  EnterRow({"1/3", "", "2"}, "4", true);
  EnterRow({"0.5", "1", "1"}, "2.5", false);
  EnterRow({"", "1", "12345678901234567"}, "1e-3", true);
  EnterCosts({"1", "0.25", "3"});
  TExactProblem Expected;
  Expected.Costs = {1, TRational(1, 4), 3};
  Expected.Rows = {{{TRational(1, 3), 0, 2}, true, 4},
                   {{TRational(1, 2), 1, 1}, false, TRational(5, 2)},
                   {{0, 1, TRational(mpz_class("12345678901234567"))}, true, TRational(1, 1000)}};
  for (const TFileFormat Format : {TFileFormat::Lp, TFileFormat::Mps}) {
    const QString File = Path(Format == TFileFormat::Lp ? "typed.lp" : "typed.mps");
    ASSERT_EQ(Outcome([&] { SaveProblemFile(File); }), QString());
    ExpectSameProblem(ReadProblemFile(FileBytes(File), Format, File).Problem, Expected);
  }
}

// Cells use the user's separator, files always the point.
TEST_F(ProblemFileWindowTest, CellsTakeTheLocaleSeparatorAndFilesThePoint) {
  SetDecimalSeparator(QStringLiteral(","));
  const QString File = Written("comma.lp",
                               "Minimize\n obj: 0.5 x1 + x2\nSubject To\n r1: 1.25 x1 + x2 >= 4\n "
                               "r2: x1 - 0.1 x2 <= 2.5\nEnd\n");
  // The local variable takes the name of the fixture's method, so the method has to be called
  // through this. Up to the line that sets the point again the test uses EXPECT and no ASSERT, so
  // a failure cannot leave early with the comma still set.
  const QString Outcome = this->Outcome([&] { OpenProblemFile(File); });
  // Row r1 is >=, so its cells show 1.25 and 1 with the sign turned, while r2 is <= and stands as
  // written.
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 1), QStringList({"-1,25", "-1"}));
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 1), QStringList({"1", "-0,1"}));
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("2,5"));
  EXPECT_EQ(Form->TableCP->Cell(0, 0), QStringLiteral("0,5"));
  const QString Saved = Path("saved.lp");
  const QString SaveOutcome = this->Outcome([&] { SaveProblemFile(Saved); });
  SetDecimalSeparator(QStringLiteral("."));
  EXPECT_EQ(Outcome, QString());
  EXPECT_EQ(SaveOutcome, QString());
  // The line comes out with the point and with the signs of the original row. The coefficient of 1
  // is spelled out, as the writer does with every term.
  EXPECT_TRUE(FileBytes(Saved).contains(" r2: + 1 x1 - 0.1 x2 <= 2.5\n"));
}

// Cells accept free text, so a bad one is found when the problem is saved. The grids count from 0
// and the messages from 1: column 1 of row 0 is reported as x2 in constraint 1.
TEST_F(ProblemFileWindowTest, ABadCellIsNamedAndNoFileIsWritten) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", false);
  EnterCosts({"1", "1"});
  const struct {
    TStringGrid* Grid;
    int Col, Row;
    const char* Text;
    const char* Message;
  } Cases[] = {
      {Form->TableGB, 1, 0, "2x",
       "Задача не сохранена: в ограничении 1 коэффициент при x2 «2x» — не число."},
      {Form->TableB, 0, 1, "six",
       "Задача не сохранена: правая часть ограничения 2 «six» — не число."},
      {Form->TableCP, 0, 0, "1e999",
       "Задача не сохранена: коэффициент целевой функции при x1 «1e999» — слишком большое число."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    // The cell's text as shown is kept and typed back after the case, so each case has exactly one
    // bad cell and the message can point to no other.
    const QString Good = Case.Grid->Cell(Case.Col, Case.Row);
    TypeIntoCell(Case.Grid, Case.Col, Case.Row, Case.Text);
    EXPECT_EQ(Outcome([&] { SaveProblemFile(Path("bad.lp")); }), QString::fromUtf8(Case.Message));
    EXPECT_FALSE(QFile::exists(Path("bad.lp")));
    TypeIntoCell(Case.Grid, Case.Col, Case.Row, Good);
  }
  // The same window saves without complaint once the cells are restored, which shows that the
  // refusals came from the bad cells and not from something else in the problem.
  EXPECT_EQ(Outcome([&] { SaveProblemFile(Path("good.lp")); }), QString());
  Click(Form->ButRepeat);
  EXPECT_EQ(Outcome([&] { SaveProblemFile(Path("empty.lp")); }),
            QStringLiteral("Задача не сохранена: не введено ни одного ограничения."));
}

// A run rewrites the grids step by step, so their numbers are no longer the problem that was
// typed. The saved file must hold the problem the run started from, plus any constraint added at
// an optimum.
TEST_F(ProblemFileWindowTest, DuringAndAfterARunTheRunsProblemIsSaved) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  const TExactProblem Typed = EnteredProblem(*Form);
  Click(Form->Step);
  FireTick();
  // The button that adds rows goes dead when a run starts, so this confirms that the save below
  // really happens in the middle of one.
  ASSERT_FALSE(Form->Add->isEnabled()) << "the run has started";
  ASSERT_EQ(Outcome([&] { SaveProblemFile(Path("during.lp")); }), QString());
  ExpectSameProblem(
      ReadProblemFile(FileBytes(Path("during.lp")), TFileFormat::Lp, "during.lp").Problem, Typed);
  RunToEnd();
  ASSERT_TRUE(Form->dopogr->isEnabled()) << "an optimum";
  // The first click opens the entry of the extra constraint and the second, after the cells are
  // filled, adds it.
  Click(Form->dopogr);
  // The cell of x2 is left alone and counts as 0, so the constraint is x1 <= 1. It cuts off the
  // optimum just found, x1 = 1.6 and x2 = 1.2 with cost 2.8; the new one is x1 = 1 and x2 = 3 with
  // cost 4.
  TypeIntoCell(Form->stringDop, 0, 0, "1");
  TypeIntoCell(Form->b, 0, 0, "1");
  Click(Form->dopogr);
  ASSERT_TRUE(Problem.DopAdded);
  Click(Form->Step);
  RunToEnd();
  ASSERT_EQ(Outcome([&] { SaveProblemFile(Path("after.lp")); }), QString());
  TExactProblem WithCut = Typed;
  // The extra constraint is expected in the added list and not among the rows, so that opening the
  // file offers it again after an optimum.
  WithCut.Added.push_back({{1, 0}, false, 1});
  ExpectSameProblem(
      ReadProblemFile(FileBytes(Path("after.lp")), TFileFormat::Lp, "after.lp").Problem, WithCut);
}

// Three ways to fail: a target that cannot be a file, a disk that fills up and a folder that may
// not be written to. Each must leave one clear message, the same window and the old file byte for
// byte.
TEST_F(ProblemFileWindowTest, AFailedSaveLeavesTheWindowAndTheOldFileAsTheyWere) {
  OpenProblemFile(Written("task.lp", Plain));
  const QString Old = Written("old.lp", "an old file\n");
  QDir(FFolder.path()).mkdir(QStringLiteral("folder.lp"));
  const TWindowState Before = WindowState(*Form);
  const struct {
    const char* What;
    QString Target;
    const char* Message;
  } Cases[] = {
      {"a folder", Path("folder.lp"), "Задача не сохранена: «folder.lp» — это папка."},
      {"no such folder", Path("none/task.lp"),
       "Задача не сохранена: нет папки, в которой должен лежать файл «task.lp»."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    EXPECT_EQ(Outcome([&] { SaveProblemFile(Case.Target); }), QString::fromUtf8(Case.Message));
    EXPECT_TRUE(SameWindowState(WindowState(*Form), Before));
  }

  // A full disk, as a file size limit makes it: the old file stays whole.
  rlimit Limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Limit), 0);
  // 64 bytes are fewer than the text of this small problem, so writing breaks off in the middle.
  // The hard limit stays as it was, because a process without privileges may raise the soft limit
  // again only up to that value.
  const rlimit Small{64, Limit.rlim_max};
  // Going over the limit sends this signal, which ends the process by default. Ignored, it leaves
  // the write to fail with an error that the program can report.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  // The boxes are collected after the limit and the signal handler are back, so no assertion runs
  // in between. A failing one could return early and leave the whole test process with files of 64
  // bytes at most.
  RunHandler([&] { SaveProblemFile(Old); });
  RunHandler([&] { SaveProblemFile(Path("new.lp")); });
  setrlimit(RLIMIT_FSIZE, &Limit);
  std::signal(SIGXFSZ, OldHandler);
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0].Text,
            QStringLiteral("Задача не сохранена: файл «old.lp» не записан — не хватает "
                           "места на диске; прежний файл остался как был."));
  // Without a file before, there is no old file to speak of.
  EXPECT_EQ(Boxes[1].Text, QStringLiteral("Задача не сохранена: файл «new.lp» не записан — не "
                                          "хватает места на диске."));
  EXPECT_EQ(FileBytes(Old), QByteArray("an old file\n"));
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Before));
  // Neither new.lp nor a half-written helper file may remain. The folder named folder.lp is not
  // listed, because the filter asks for files.
  EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), QStringList({"old.lp", "task.lp"}))
      << "no temporary file is left";

  if (geteuid() != 0) {
    // Takes the right to write away from the folder, while old.lp itself stays writable. Saving
    // has to fail all the same, since it must create a file in the folder before it can replace
    // the old one.
    QFile::setPermissions(FFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Outcome([&] { SaveProblemFile(Old); }),
              QStringLiteral("Задача не сохранена: файл «old.lp» не создаётся — нет доступа."));
    // Given back before the check so that the temporary folder can be cleaned up when the test
    // ends.
    QFile::setPermissions(FFolder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(Old), QByteArray("an old file\n"));
  }
}

TEST_F(ProblemFileWindowTest, ADroppedProblemFileOpens) {
  const QString File = Written("dropped.lp", Plain);
  const QString Other = Written("notes.txt", Plain);
  // Plays a drag as the window system would: the drop is sent only if the window accepted the
  // entry. The result tells whether it did, and the data lives on the stack until both events have
  // been handled.
  const auto Drag = [this](const QList<QUrl>& Urls) {
    QMimeData Data;
    Data.setUrls(Urls);
    const QPoint Point = Form->rect().center();
    QDragEnterEvent Enter(Point, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form, &Enter);
    if (!Enter.isAccepted()) {
      return false;
    }
    QDropEvent Drop(QPointF(Point), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form, &Drop);
    // Lets work that the drop has put into the event queue run before the caller looks at the
    // window.
    QApplication::processEvents();
    return true;
  };
  const TWindowState Empty = WindowState(*Form);
  // The contents are those of a good problem, so the refusal rests on the suffix alone.
  EXPECT_FALSE(Drag({QUrl::fromLocalFile(Other)})) << "not a problem file";
  EXPECT_FALSE(Drag({QUrl::fromLocalFile(File), QUrl::fromLocalFile(File)})) << "two files";
  EXPECT_FALSE(Drag({QUrl(QStringLiteral("https://example.org/task.lp"))})) << "not local";
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Empty));

  ASSERT_TRUE(Drag({QUrl::fromLocalFile(File)}));
  EXPECT_EQ(Problem.VarCount, 2);
  EXPECT_EQ(Problem.ConCount, 2);
  // Row r1, x1 + 2 x2 >= 4, stands with its signs turned, and the cell after the two variables
  // holds 1.
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 2), QStringList({"-1", "-2", "1"}));

  // The same name with contents that cannot be read. The drag is still accepted, since at that
  // moment the name decides, and the fault comes out on opening, as a single box that leaves the
  // earlier problem in place.
  WriteFile(File, "Minimize\n");
  const TWindowState Opened = WindowState(*Form);
  ASSERT_TRUE(Drag({QUrl::fromLocalFile(File)}));
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("Файл «dropped.lp», строка ")));
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Opened));
}

TEST_F(ProblemFileWindowTest, TheFileNamedOnTheCommandLineOpens) {
  std::mt19937_64 Random(3);
  const QString File = Written(
      "task.mps", ProblemFileText(RandomFeasibleProblem(Random, 3, 4), {}, TFileFormat::Mps));
  const TWindowState Empty = WindowState(*Form);
  // A start without arguments is the usual one and must not bring up a box or touch the window.
  OpenCommandLineFiles({});
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Empty));
  // The same file twice still counts as two: names are counted, not compared, and neither of them
  // is opened.
  OpenCommandLineFiles({File, File});
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text,
            QStringLiteral("Программа открывает один файл задачи, а в командной строке их 2."));
  EXPECT_TRUE(SameWindowState(WindowState(*Form), Empty));
  OpenCommandLineFiles({File});
  EXPECT_EQ(Problem.VarCount, 3);
  EXPECT_EQ(Problem.ConCount, 4);
}

}  // namespace

namespace {

// Файл → Сохранить… and Открыть… through their real dialogs: the suffix of the
// chosen filter is added, the status line names the file, cancelling changes nothing.
TEST_F(ProblemFileWindowTest, TheFileMenuSavesAndOpensThroughItsDialogs) {
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});

  // The dialog holds up the action that opened it until it is closed, so the answer is passed
  // along as a routine to run while the dialog is up.
  ASSERT_TRUE(AnswerFileDialog([this] { Form->ActSave->trigger(); },
                               [this](QFileDialog& Dialog) {
                                 // Picks the second filter and types a name without a suffix. That
                                 // «typed.mps» appears on disk shows that the suffix came from the
                                 // filter.
                                 Dialog.selectNameFilter(Dialog.nameFilters().value(1));
                                 EnterFileName(Dialog, Path(QStringLiteral("typed")));
                               }));
  ASSERT_TRUE(QFile::exists(Path(QStringLiteral("typed.mps"))));
  EXPECT_EQ(Form->Hint->text(), QStringLiteral("Задача сохранена в файл «typed.mps»."));
  // Taken after the save, which puts the file into Файл → Недавние файлы; the
  // status line then speaks of the save, and after opening of the file.
  const TWindowState Typed = WindowState(*Form);

  // The window is emptied so that the opening further down has to bring the whole problem back
  // from the file.
  Click(Form->ButRepeat);
  const TWindowState Empty = WindowState(*Form);
  ASSERT_TRUE(AnswerFileDialog([this] { Form->ActOpen->trigger(); },
                               [](QFileDialog& Dialog) { Dialog.reject(); }));
  EXPECT_TRUE(SameProblemShown(WindowState(*Form), Empty));

  ASSERT_TRUE(AnswerFileDialog(
      [this] { Form->ActOpen->trigger(); },
      [this](QFileDialog& Dialog) { EnterFileName(Dialog, Path(QStringLiteral("typed.mps"))); }));
  // The two windows reached this point by different routes, one by typing and saving, the other by
  // opening, so the status line is left out of the comparison as well as the history.
  EXPECT_TRUE(
      SameWindowState(ProblemShown(WindowState(*Form)), ProblemShown(Typed), TStatusLine::Aside));
}

}  // namespace
