#include "platform/number_text.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs with a real QApplication on the offscreen platform.
// The tests write their numbers with the point, whatever the locale they run
// under; the tests of the locale's separator read it themselves. The settings
// the program keeps between starts go to a folder of the program's own run,
// never the user's. The program that a test starts speaks Russian, whatever
// the user's language, unless the test asks for another.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QTemporaryDir Settings;
  setenv("XDG_CONFIG_HOME", Settings.path().toLocal8Bit().constData(), 1);
  setenv("LANGUAGE", "ru", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication App(argc, argv);
  SetDecimalSeparator(QStringLiteral("."));
  return RUN_ALL_TESTS();
}
