#pragma once

#include "platform/number_text.h"

#include <gtest/gtest.h>

// Numbers are written with the point before and after each test, whatever the
// locale and the test before it left.
class DecimalViewTest : public testing::Test {
 protected:
  void SetUp() override { UseThePoint(); }
  void TearDown() override { UseThePoint(); }

 private:
  static void UseThePoint() { SetDecimalSeparator(QStringLiteral(".")); }
};
