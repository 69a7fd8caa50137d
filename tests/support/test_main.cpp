#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs with a real QApplication on the offscreen platform.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication App(argc, argv);
  return RUN_ALL_TESTS();
}
