// The Debian package as ./lab package makes it, made here from the build by
// CPack: what it holds, the libraries dpkg-shlibdeps found, no error from
// lintian, a metainfo file appstreamcli accepts, and the program unpacked
// from it answering --version offscreen.
#include "support/file_problems.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a command printed, both streams, and how it ended.
struct TOutcome {
  // Stays -1 when the program does not start, crashes or runs out of time, so a test that expects
  // 0 fails in those cases too.
  int Code = -1;
  QString Output;
};

// Runs a program to its end and blocks the test meanwhile. Standard error is merged into standard
// output, so Output holds the messages of both in one text, which the tests print when a check
// fails.
TOutcome RunTool(
    const QString& Program, const QStringList& Arguments,
    const QProcessEnvironment& Environment = QProcessEnvironment::systemEnvironment()) {
  QProcess Process;
  Process.setProcessEnvironment(Environment);
  Process.setProcessChannelMode(QProcess::MergedChannels);
  Process.start(Program, Arguments);
  TOutcome Outcome;
  // The wait is at most 120000 ms, two minutes, and also returns false when the program could not
  // be started. A crash does finish the wait, so the exit status is asked before the code is
  // taken.
  if (Process.waitForFinished(120000) && Process.exitStatus() == QProcess::NormalExit) {
    Outcome.Code = Process.exitCode();
  }
  Outcome.Output = QString::fromLocal8Bit(Process.readAll());
  return Outcome;
}

class PackageTest : public testing::Test {
 protected:
  // The package, made into a folder of the test's own, and unpacked.
  static void SetUpTestSuite() {
    // The first tool not found ends the preparation: Folder stays null and Package empty, and
    // SetUp reads Missing to skip each test.
    for (const char* Tool : {"dpkg", "dpkg-shlibdeps", "lintian", "appstreamcli"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(Tool)).isEmpty()) {
        Missing = QString::fromLatin1(Tool);
        return;
      }
    }
    Folder = new QTemporaryDir;
    Made = RunTool(
        QStringLiteral(CPACK_COMMAND),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
         QStringLiteral(BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), Folder->path()});
    const QStringList Packages =
        QDir(Folder->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one package is accepted. With none or several, Package stays empty and SetUp fails
    // each test with what CPack printed.
    if (Packages.size() == 1) {
      Package = Folder->filePath(Packages.front());
      Unpacked = Folder->filePath(QStringLiteral("root"));
      // With -x dpkg only extracts the files into the folder and installs nothing, so the system's
      // package database is left alone.
      RunTool(QStringLiteral("dpkg"), {QStringLiteral("-x"), Package, Unpacked});
    }
  }

  static void TearDownTestSuite() {
    // Deleting the QTemporaryDir removes the package and the unpacked tree from the disk. After a
    // skipped suite the pointer is null and the delete does nothing.
    delete Folder;
    Folder = nullptr;
  }

  void SetUp() override {
    // Asked before Package, which is empty as well when a tool is missing: the other order would
    // report a failure instead of a skip.
    if (!Missing.isEmpty()) {
      GTEST_SKIP() << Missing.toStdString()
                   << " is not installed: the Debian package is made and checked only where "
                      "Debian's packaging tools are (./lab test installs them)";
    }
    ASSERT_FALSE(Package.isEmpty()) << "CPack made no package:\n" << Made.Output.toStdString();
  }

  // Reads one control field of the package. For a single name dpkg-deb prints the value alone, and
  // trimming takes off the line end, so the result can be compared whole.
  static QString Field(const QString& Name) {
    return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), Package, Name})
        .Output.trimmed();
  }

  static inline QString Missing;
  static inline QTemporaryDir* Folder = nullptr;
  static inline TOutcome Made;
  static inline QString Package;
  static inline QString Unpacked;
};

TEST_F(PackageTest, HoldsTheProgramItsMenuEntryIconsMetainfoAndManualPage) {
  EXPECT_EQ(QFileInfo(Package).fileName(),
            QStringLiteral("dualsimplex_" DUALSIMPLEX_VERSION "_amd64.deb"));
  const QStringList Files{
      QStringLiteral("usr/bin/dualsimplex"),
      QStringLiteral("usr/share/applications/dualsimplex.desktop"),
      QStringLiteral("usr/share/metainfo/ru.dualsimplex.DualSimplex.metainfo.xml"),
      QStringLiteral("usr/share/man/man1/dualsimplex.1.gz"),
      QStringLiteral("usr/share/doc/dualsimplex/copyright"),
      QStringLiteral("usr/share/doc/dualsimplex/changelog.gz"),
  };
  for (const QString& File : Files) {
    EXPECT_TRUE(QFileInfo(Unpacked + QLatin1Char('/') + File).isFile()) << File.toStdString();
  }
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    // One arg() call fills both places of %1, so 16 gives the folder 16x16.
    const QString Icon =
        QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/dualsimplex.png").arg(Size);
    EXPECT_TRUE(QFileInfo(Unpacked + QLatin1Char('/') + Icon).isFile()) << Icon.toStdString();
  }
  EXPECT_TRUE(QFileInfo(Unpacked + QStringLiteral("/usr/bin/dualsimplex")).isExecutable());
}

// The libraries the program links, each with the least version it needs.
TEST_F(PackageTest, DependsOnTheLibrariesTheProgramLinks) {
  const QString Depends = Field(QStringLiteral("Depends"));
  // The text up to ">=" shows that a least version is stated, whatever it is; the fonts are looked
  // for by name only.
  for (const char* Library : {"libqt6widgets6 (>=", "libqt6core6 (>=", "libgmp10 (>=",
                              "libglpk40 (>=", "libc6 (>=", "fonts-dejavu-core"}) {
    EXPECT_TRUE(Depends.contains(QString::fromLatin1(Library)))
        << Library << " in " << Depends.toStdString();
  }
  EXPECT_EQ(Field(QStringLiteral("Version")), QStringLiteral(DUALSIMPLEX_VERSION));
}

TEST_F(PackageTest, LintianFindsNoErrorAndAppStreamTakesTheMetainfo) {
  const TOutcome Lintian =
      RunTool(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"),
                                          QStringLiteral("--no-tag-display-limit"), Package});
  EXPECT_EQ(Lintian.Code, 0) << Lintian.Output.toStdString();
  EXPECT_FALSE(Lintian.Output.contains(QStringLiteral("E: "))) << Lintian.Output.toStdString();
  const TOutcome AppStream = RunTool(
      QStringLiteral("appstreamcli"),
      {QStringLiteral("validate"), QStringLiteral("--no-net"),
       Unpacked + QStringLiteral("/usr/share/metainfo/ru.dualsimplex.DualSimplex.metainfo.xml")});
  EXPECT_EQ(AppStream.Code, 0) << AppStream.Output.toStdString();
}

TEST_F(PackageTest, TheUnpackedProgramTellsItsVersion) {
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Else Qt warns that it has none and makes one in the temporary folder.
  const QTemporaryDir Runtime;
  Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
  const TOutcome Version = RunTool(Unpacked + QStringLiteral("/usr/bin/dualsimplex"),
                                   {QStringLiteral("--version")}, Environment);
  EXPECT_EQ(Version.Code, 0);
  // The comparison is exact and Output includes standard error, so a single warning from Qt beside
  // the version line would fail it.
  EXPECT_EQ(Version.Output, QStringLiteral("dualsimplex " DUALSIMPLEX_VERSION "\n"));
}

}  // namespace
