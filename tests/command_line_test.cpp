// The program's own command line, run as a user runs it: --version, --help
// and --lang, and the language chosen at start; a file name that begins with "-" is taken after
// "--", and the refusal without it says so; a kill while a file loads leaves nothing in the
// temporary folder.
#include "support/file_problems.h"
#include "window/app_settings.h"
#include "window/problem_files.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include <signal.h>

namespace {

const QString Program = QStringLiteral(DUALSIMPLEX_PROGRAM);

const QByteArray Plain =
    "Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >= 4\n r2: 3 x1 + x2 >= 6\nEnd\n";

class CommandLineTest : public testing::Test {
 protected:
  // The program in the folder, its temporary folder an empty one of its own.
  // System names the user's languages as LANGUAGE does, "en_GB:ru".
  void Start(QProcess& Process, const QStringList& Arguments,
             const QString& System = QStringLiteral("ru")) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("LANGUAGE"), System);
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Environment.insert(QStringLiteral("TMPDIR"), FTemporary.path());
    // Else Qt makes its runtime folder in the temporary one.
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    Process.setProcessEnvironment(Environment);
    Process.setWorkingDirectory(FFolder.path());
    Process.start(Program, Arguments);
    ASSERT_TRUE(Process.waitForStarted());
  }

  QTemporaryDir FFolder;
  QTemporaryDir FTemporary;
  QTemporaryDir FRuntime;
};

TEST_F(CommandLineTest, ANameThatBeginsWithADashOpensAfterTwoDashes) {
  WriteFile(FFolder.filePath(QStringLiteral("-weird.lp")), Plain);
  QProcess Refused;
  Start(Refused, {QStringLiteral("-weird.lp")});
  ASSERT_TRUE(Refused.waitForFinished(10000));
  EXPECT_EQ(Refused.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(Refused.readAllStandardError())
                  .contains(QStringLiteral("Если «-weird.lp» — имя файла задачи, напишите его "
                                           "после «--»: dualsimplex -- -weird.lp")));

  // With "--" the window opens with the file and stays, as it does for any name.
  QProcess Opened;
  Start(Opened, {QStringLiteral("--"), QStringLiteral("-weird.lp")});
  EXPECT_FALSE(Opened.waitForFinished(2000));
  EXPECT_EQ(Opened.state(), QProcess::Running);
  Opened.kill();
  Opened.waitForFinished();
}

// What the program prints and how it ends, for the options that end it at once.
TEST_F(CommandLineTest, VersionHelpAndAnUnknownLanguageEndAtOnce) {
  struct TCase {
    QStringList Arguments;
    int Code;
    const char* Said;  // in standard output, or standard error when Code is not 0
  } Cases[] = {
      {{QStringLiteral("--version")}, 0, "dualsimplex " DUALSIMPLEX_VERSION "\n"},
      {{QStringLiteral("-v")}, 0, "dualsimplex " DUALSIMPLEX_VERSION "\n"},
      {{QStringLiteral("--lang"), QStringLiteral("de")},
       1,
       "Языка «de» у программы нет: --lang ru или --lang en.\n"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(QLatin1Char(' ')).toStdString());
    QProcess Process;
    Start(Process, Case.Arguments);
    ASSERT_TRUE(Process.waitForFinished(10000));
    EXPECT_EQ(Process.exitCode(), Case.Code);
    const QByteArray Said =
        Case.Code == 0 ? Process.readAllStandardOutput() : Process.readAllStandardError();
    EXPECT_EQ(QString::fromUtf8(Said), QString::fromUtf8(Case.Said));
  }
  QProcess Help;
  Start(Help, {QStringLiteral("--help")});
  ASSERT_TRUE(Help.waitForFinished(10000));
  EXPECT_EQ(Help.exitCode(), 0);
  const QString Options = QString::fromUtf8(Help.readAllStandardOutput());
  for (const char* Option : {"--help", "--version", "--lang <язык>", "файл"}) {
    EXPECT_TRUE(Options.contains(QString::fromUtf8(Option))) << Option;
  }
}

// Both languages open the window.
TEST_F(CommandLineTest, EitherLanguageOpensTheWindow) {
  for (const QString& Language : {QStringLiteral("ru"), QStringLiteral("en")}) {
    QProcess Opened;
    Start(Opened, {QStringLiteral("--lang"), Language});
    EXPECT_FALSE(Opened.waitForFinished(1000)) << Language.toStdString();
    EXPECT_EQ(Opened.state(), QProcess::Running);
    Opened.kill();
    Opened.waitForFinished();
  }
}

// The language of every text from the start on, the parser's and Qt's too:
// --lang, else the one chosen in Вид → Язык, else English only when the
// system's first language is English. A refused option shows it.
TEST_F(CommandLineTest, TheLanguageIsChosenAtStart) {
  const struct {
    QStringList Arguments;
    const char* Stored;
    const char* System;
    bool English;
  } Cases[] = {
      {{"--lang", "en"}, "ru", "ru", true},
      {{"--lang=en"}, "", "ru", true},
      {{"--lang", "ru"}, "en", "en_US", false},
      {{}, "en", "ru", true},
      {{}, "ru", "en_GB", false},
      {{}, "", "en_GB:ru", true},
      {{}, "", "de:en", false},
      {{}, "", "ru", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(QLatin1Char(' ')).toStdString() + " / " + Case.Stored + " / " +
                 Case.System);
    StoreLanguage(QString::fromLatin1(Case.Stored));
    QProcess Refused;
    Start(Refused, QStringList{QStringLiteral("-x")} + Case.Arguments,
          QString::fromLatin1(Case.System));
    ASSERT_TRUE(Refused.waitForFinished(10000));
    EXPECT_EQ(Refused.exitCode(), 1);
    const QStringList Said =
        QString::fromUtf8(Refused.readAllStandardError()).split(QLatin1Char('\n'));
    ASSERT_GE(Said.size(), 2);
    // Qt's own refusal, then the program's hint.
    EXPECT_EQ(Said[0].contains(QStringLiteral("Unknown option")), Case.English)
        << Said[0].toStdString();
    EXPECT_EQ(Said[1], Case.English ? QStringLiteral("If “-x” is the name of a problem file, "
                                                     "write it after “--”: dualsimplex -- -x")
                                    : QStringLiteral("Если «-x» — имя файла задачи, напишите "
                                                     "его после «--»: dualsimplex -- -x"));
  }
  StoreLanguage({});
}

TEST(CommandLineRefusalTest, OnlyADashedArgumentBeforeTwoDashesGetsTheHint) {
  const QString Error = QStringLiteral("Unknown option 'x'.");
  EXPECT_EQ(CommandLineRefusal(Error, {"/usr/bin/dualsimplex", "-x"}),
            Error + QStringLiteral("\nЕсли «-x» — имя файла задачи, напишите его после «--»: "
                                   "dualsimplex -- -x"));
  EXPECT_EQ(CommandLineRefusal(Error, {"dualsimplex", "a.lp", "b.lp"}), Error);
  EXPECT_EQ(CommandLineRefusal(Error, {"dualsimplex", "--", "-x"}), Error);
}

// Whether the process holds the copy of a file it reads now: a file of its
// own named "dualsimplex-…", in memory or in a folder.
bool LoadingNow(qint64 Process) {
  std::error_code Error;
  for (const auto& Entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(Process) + "/fd", Error)) {
    if (std::filesystem::read_symlink(Entry.path(), Error).string().find("dualsimplex-") !=
        std::string::npos) {
      return true;
    }
  }
  return false;
}

// A long file, killed while it loads (while its copy is open for GLPK).
TEST_F(CommandLineTest, AKillWhileAFileLoadsLeavesNothingBehind) {
  QByteArray Long = "Minimize\n obj: x1 + x2\nSubject To\n";
  while (Long.size() < 1000 * 1000) {
    Long += " x1 + x2 >= 1\n";
  }
  Long += "End\n";
  WriteFile(FFolder.filePath(QStringLiteral("long.lp")), Long);
  QProcess Loading;
  Start(Loading, {QStringLiteral("long.lp")});
  bool Caught = false;
  for (int Poll = 0; Poll < 20000 && !Caught && Loading.state() == QProcess::Running; ++Poll) {
    Caught = LoadingNow(Loading.processId());
    if (!Caught) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  ASSERT_TRUE(Caught) << "the program was never seen loading the file";
  kill(static_cast<pid_t>(Loading.processId()), SIGTERM);
  ASSERT_TRUE(Loading.waitForFinished(10000));
  EXPECT_EQ(
      QDir(FTemporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList());
}

}  // namespace
