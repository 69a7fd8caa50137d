#include "platform/group_box.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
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
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Both(Case.Change);
    const QImage CachedImage = Cached.grab().toImage();
    const QImage PlainImage = Plain.grab().toImage();
    ASSERT_EQ(CachedImage.size(), PlainImage.size());
    EXPECT_LE(LargestDifference(CachedImage, PlainImage), 1);
  }
}

}  // namespace
