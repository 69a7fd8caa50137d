#include "platform/group_box.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The largest difference of one colour channel between two images of one
// size, in levels of 255.
int LargestDifference(const QImage& A, const QImage& B) {
  const QImage First = A.convertToFormat(QImage::Format_ARGB32);
  const QImage Second = B.convertToFormat(QImage::Format_ARGB32);
  int Largest = 0;
  for (int y = 0; y < First.height(); ++y) {
    for (int x = 0; x < First.width(); ++x) {
      const QRgb P = First.pixel(x, y);
      const QRgb Q = Second.pixel(x, y);
      for (const int Shift : {0, 8, 16, 24}) {
        Largest = std::max(Largest, std::abs(static_cast<int>((P >> Shift) & 0xff) -
                                             static_cast<int>((Q >> Shift) & 0xff)));
      }
    }
  }
  return Largest;
}

// A cached group box and a plain one side by side, each with a label whose
// text changes as Z does during a run; after every change both must look
// the same, the label's new text included. The picture is kept with its
// translucent edges, which blend onto the window once more when copied: one
// level of 255 apart at most there.
TEST(GroupBox, LooksExactlyAsAPlainGroupBoxAfterEveryChange) {
  QWidget Window;
  Window.resize(700, 200);
  TGroupBox Cached(QStringLiteral("Информация"), &Window);
  QGroupBox Plain(QStringLiteral("Информация"), &Window);
  Cached.setGeometry(8, 8, 300, 120);
  Plain.setGeometry(360, 8, 300, 120);
  QLabel CachedLabel(QStringLiteral("Z = 0"), &Cached);
  QLabel PlainLabel(QStringLiteral("Z = 0"), &Plain);
  CachedLabel.setGeometry(20, 40, 140, 20);
  PlainLabel.setGeometry(20, 40, 140, 20);
  Window.show();
  const auto Both = [&](const std::function<void(QGroupBox&, QLabel&)>& Change) {
    Change(Cached, CachedLabel);
    Change(Plain, PlainLabel);
  };
  const struct {
    const char* Name;
    std::function<void(QGroupBox&, QLabel&)> Change;
  } Cases[] = {
      {"as built", [](QGroupBox&, QLabel&) {}},
      {"the label's text", [](QGroupBox&, QLabel& L) { L.setText(QStringLiteral("Z = 1.6")); }},
      {"the title", [](QGroupBox& G, QLabel&) { G.setTitle(QStringLiteral("Решение")); }},
      {"a larger font",
       [](QGroupBox& G, QLabel&) {
         QFont Font = G.font();
         Font.setPixelSize(19);
         G.setFont(Font);
       }},
      {"disabled", [](QGroupBox& G, QLabel&) { G.setEnabled(false); }},
      {"enabled again", [](QGroupBox& G, QLabel&) { G.setEnabled(true); }},
      {"resized", [](QGroupBox& G, QLabel&) { G.resize(280, 150); }},
      {"another palette",
       [](QGroupBox& G, QLabel&) {
         QPalette Palette = G.palette();
         Palette.setColor(QPalette::WindowText, Qt::darkRed);
         G.setPalette(Palette);
       }},
  };
  // What the window system holds of a box, as the last paints left it: a
  // whole repaint draws the box as a plain one does, a repaint under the
  // label copies from the picture.
  const auto Settle = [] {
    for (int Pass = 0; Pass < 3; ++Pass)
      QApplication::processEvents();
  };
  const auto OnScreen = [&Window](const QWidget& Box) {
    return Window.screen()
        ->grabWindow(Window.winId())
        .toImage()
        .copy(QRect(Box.mapTo(&Window, QPoint(0, 0)), Box.size()));
  };
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  int Tick = 0;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Both(Case.Change);
    Settle();
    // Then Z changes, as on every tick, and the top half of the box with its
    // title repaints, as when a window over it goes away.
    const QString Z = QStringLiteral("Z = %1").arg(++Tick * 1.25);
    Both([&Z](QGroupBox& G, QLabel& L) {
      L.setText(Z);
      G.update(QRect(0, 0, G.width(), G.height() / 2));
    });
    Settle();
    const QImage CachedImage = OnScreen(Cached);
    const QImage PlainImage = OnScreen(Plain);
    ASSERT_EQ(CachedImage.size(), PlainImage.size());
    EXPECT_LE(LargestDifference(CachedImage, PlainImage), 1);
  }
}

}  // namespace
