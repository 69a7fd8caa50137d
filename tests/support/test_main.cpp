#include "platform/number_text.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The screens of the offscreen platform: a desktop that holds the window at
// 200 %, and beside it a laptop's 1366 x 768, onto which a test moves the
// window to see it fit a small screen.
const char* const Screens = R"({"screens": [
  {"name": "Desktop", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96},
  {"name": "Laptop", "x": 2560, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}
]})";

// The offscreen platform with those screens, unless another platform was asked for.
void UseOffscreenScreens(const QTemporaryDir& Folder) {
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (Platform && std::string(Platform) != "offscreen") {
    return;
  }
  const QByteArray Config = Folder.filePath(QStringLiteral("screens.json")).toLocal8Bit();
  if (std::FILE* File = std::fopen(Config.constData(), "w")) {
    std::fputs(Screens, File);
    std::fclose(File);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + Config).constData(), 1);
  }
}

}  // namespace

// Every test program runs with a real QApplication on the offscreen platform.
// The tests write their numbers with the point, whatever the locale they run
// under; the tests of the locale's separator read it themselves. The settings
// and the unsaved work the program keeps between starts go to a folder of the
// program's own run, never the user's. The program that a test starts speaks Russian, whatever
// the user's language, unless the test asks for another.
int main(int argc, char** argv) {
  const QTemporaryDir Settings;
  UseOffscreenScreens(Settings);
  setenv("XDG_CONFIG_HOME", Settings.path().toLocal8Bit().constData(), 1);
  setenv("LANGUAGE", "ru", 1);
  setenv("XDG_DATA_HOME", Settings.path().toLocal8Bit().constData(), 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication App(argc, argv);
  SetDecimalSeparator(QStringLiteral("."));
  return RUN_ALL_TESTS();
}
