// dualsimplex --variants …: the program itself, run without a display,
// writes what the dialog writes (the same problem files byte for byte, the
// tasks and the key), and settings or options that cannot be met end with a
// Russian message on standard error, exit code 2 and nothing written.
#include "support/file_problems.h"
#include "support/poppler.h"
#include "support/variant_settings.h"
#include "variants/variant_files.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process and judges it from outside, by its exit code, its two
// output streams and the files it leaves. RunProgram collects the first three into this struct,
// and the tests look into the output folder themselves. Expected file contents are made in the
// test's own process from settings that mirror the arguments, so the two must be changed together.
// Output goes below a QTemporaryDir, which is removed when the test leaves its scope.
struct TCommandRun {
  int ExitCode = -1;
  QString Out;
  QString Error;
};

// The program with the arguments, in an environment without a display.
TCommandRun RunProgram(const QStringList& Arguments) {
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the test run, would let a
  // window system plugin load and hide a need for a display.
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    Environment.remove(QString::fromLatin1(Name));
  }
  QProcess Program;
  Program.setProcessEnvironment(Environment);
  Program.start(QStringLiteral(DUALSIMPLEX_PROGRAM), Arguments);
  // False after 60 seconds, and also when the program could not be started. The check does not
  // stop the function, so a result is returned in either case.
  EXPECT_TRUE(Program.waitForFinished(60000));
  // Checked apart from the exit code, which means nothing after a crash.
  EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit) << "the program crashed";
  return {Program.exitCode(), QString::fromUtf8(Program.readAllStandardOutput()),
          QString::fromUtf8(Program.readAllStandardError())};
}

QStringList FilesIn(const QString& Folder) {
  // Sorted by name, so that the lists can be compared as they are. Subfolders are left out.
  return QDir(Folder).entryList(QDir::Files, QDir::Name);
}

TEST(VariantsCommand, WritesTheVariantsWithoutADisplay) {
  QTemporaryDir Folder;
  // The folder does not exist yet and has a Cyrillic name, so the program has to create it and
  // take a non-ASCII argument correctly.
  const QString Out = Folder.filePath(QStringLiteral("термин"));
  const TCommandRun Run = RunProgram({"--variants", "3", "--first", "11", "--vars", "3", "--rows",
                                      "4", "--steps", "2-3", "--denominator", "10", "--numbers",
                                      "0-5", "--decimal", "--added", "--out", Out});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Error.toStdString();
  EXPECT_TRUE(Run.Out.startsWith(QStringLiteral("Записано в папку «%1»").arg(Out)))
      << Run.Out.toStdString();
  EXPECT_EQ(FilesIn(Out), (QStringList{"answers.pdf", "tasks.pdf", "variant-11.lp", "variant-12.lp",
                                       "variant-13.lp"}));
  // Mirrors the arguments above. The denominator is left to the helper's default, which has to
  // equal the 10 passed to the program, since the denominator is part of the variant's seed.
  const TVariantSettings S =
      WithAdded(WithNumbers(VariantSettings(3, 4, 2, 3), TVariantNumbers::OneDecimal, 0, 5));
  for (int Number = 11; Number <= 13; ++Number) {
    EXPECT_EQ(FileBytes(QDir(Out).filePath(VariantFileName(Number))),
              VariantFileText(FoundVariant(S, Number)))
        << "the dialog's variant " << Number;
  }
  const QString Tasks = PdfText(QDir(Out).filePath(QStringLiteral("tasks.pdf")));
  EXPECT_TRUE(Tasks.contains(QStringLiteral("Вариант 12")));
  const QString Answers = PdfText(QDir(Out).filePath(QStringLiteral("answers.pdf")));
  EXPECT_TRUE(Answers.contains(QStringLiteral("числа с одним знаком после запятой от 0 до 5")));
}

TEST(VariantsCommand, WhatCannotBeMetEndsWithARussianMessageAndExitCodeTwo) {
  struct TCase {
    QStringList Arguments;
    const char* Message;
  };
  // The first case is within the limits and fails only after a search; the others are refused for
  // their values. A number out of range (9) and a text that is no number (x) must give different
  // messages.
  const TCase Cases[] = {
      {{"--variants", "30", "--vars", "2", "--rows", "2", "--steps", "8-8", "--denominator", "2"},
       "Вариант 1 с такими настройками составить не удалось"},
      {{"--variants", "5", "--vars", "9"}, "Число переменных должно быть от 2 до 8."},
      {{"--variants", "5", "--steps", "два"}, "У параметра --steps должен быть диапазон вида 2-4"},
      {{"--variants", "5", "--vars", "x"}, "У параметра --vars должно быть целое число"},
      {{"--variants", "61"}, "Число вариантов должно быть от 1 до 60."},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    QTemporaryDir Folder;
    const QString Out = Folder.filePath(QStringLiteral("out"));
    // The folder is always given here, so that a missing --out cannot be the cause of exit code 2.
    // That case is run on its own below.
    const TCommandRun Run = RunProgram(Case.Arguments + QStringList{"--out", Out});
    EXPECT_EQ(Run.ExitCode, 2);
    EXPECT_TRUE(Run.Error.contains(QString::fromUtf8(Case.Message))) << Run.Error.toStdString();
    // Only the parent folder was made by the test, so the folder's existence would show that the
    // program had created it before failing.
    EXPECT_FALSE(QDir(Out).exists());
  }
  const TCommandRun NoFolder = RunProgram({"--variants", "2"});
  EXPECT_EQ(NoFolder.ExitCode, 2);
  EXPECT_TRUE(NoFolder.Error.contains(QStringLiteral("Укажите папку для вариантов: --out ПАПКА.")));
}

TEST(VariantsCommand, HelpAndVersionNeedNoDisplay) {
  const TCommandRun Help = RunProgram({"--help"});
  EXPECT_EQ(Help.ExitCode, 0);
  for (const char* Option :
       {"--variants <COUNT>", "--first <N>", "--vars <n>", "--rows <m>", "--steps <A-B>",
        "--denominator <D>", "--added", "--integer", "--out <DIR>", "--version"}) {
    EXPECT_TRUE(Help.Out.contains(QString::fromLatin1(Option))) << Option;
  }
  const TCommandRun Version = RunProgram({"--version"});
  EXPECT_EQ(Version.ExitCode, 0);
  // The version macro is a string literal joined to the name at compile time. Trimming removes the
  // line end that the program prints.
  EXPECT_EQ(Version.Out.trimmed(), QStringLiteral("dualsimplex " DUALSIMPLEX_VERSION));
}

}  // namespace
