#include "platform/fit_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

namespace {

// The label on a white ground, and its text drawn again in a white picture
// with room to spill on every side: what the label draws is the whole text,
// when nothing of it spills beyond the label and the rest is the same.
QImage AsDrawn(TFitLabel& Label) {
  return Label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage WholeText(const TFitLabel& Label, const QFont& Font, int Spill) {
  QImage Picture(Label.size() + QSize(2 * Spill, 2 * Spill), QImage::Format_ARGB32);
  Picture.fill(Qt::white);
  QPainter Painter(&Picture);
  Painter.setFont(Font);
  Painter.setPen(Label.palette().color(Label.foregroundRole()));
  const int Margin = Label.margin();
  const QRect Room = Label.contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
  Painter.drawText(Room.translated(Spill, Spill),
                   static_cast<int>(Label.alignment()) |
                       (Label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                       Qt::TextDontClip,
                   Label.text());
  return Picture;
}

// A text too long for its label is drawn in a smaller font, all of it inside
// the label; the font the label reports stays the one set.
TEST(FitLabel, ATextTooLongIsDrawnWholeInASmallerFont) {
  QStringList Many;
  for (int k = 1; k <= 12; ++k)
    Many << QStringLiteral("x%1 = -0.333333333333333").arg(k);
  const struct {
    const char* Name;
    bool Wrap;
    QSize Size;
    QString Text;
  } Cases[] = {
      {"one line", false, {140, 20}, QStringLiteral("-1.23456789012345E-300")},
      {"wrapped", true, {400, 52}, QStringLiteral("Оптимум: ") + Many.join(QStringLiteral("; "))},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFitLabel Label;
    QPalette White = Label.palette();
    White.setColor(QPalette::Window, Qt::white);
    Label.setPalette(White);
    Label.setAutoFillBackground(true);
    QFont Font = Label.font();
    Font.setPixelSize(16);
    Label.setFont(Font);
    Label.setWordWrap(Case.Wrap);
    Label.setFixedSize(Case.Size);
    Label.setText(Case.Text);
    const QFont Shown = Label.ShownFont();
    EXPECT_LT(Shown.pixelSize(), 16);
    EXPECT_EQ(Label.font().pixelSize(), 16);
    const int Spill = 40;
    const QImage Whole = WholeText(Label, Shown, Spill);
    QImage Around = Whole;
    {
      QPainter Painter(&Around);
      Painter.fillRect(QRect(QPoint(Spill, Spill), Label.size()), Qt::white);
    }
    QImage Blank(Whole.size(), QImage::Format_ARGB32);
    Blank.fill(Qt::white);
    EXPECT_EQ(Around, Blank) << "nothing beyond the label";
    EXPECT_EQ(AsDrawn(Label), Whole.copy(QRect(QPoint(Spill, Spill), Label.size())));
  }
}

// The font a label draws in is the largest that fits as Qt measures it: on
// one line the text's advance within the width, wrapped its lines' height
// within the height, though the wrapped text is measured by its own layout.
TEST(FitLabel, TheFontIsTheLargestThatQtsOwnMeasureFits) {
  QStringList Many;
  for (int k = 1; k <= 12; ++k)
    Many << QStringLiteral("x%1 = -0.333333333333333").arg(k);
  const QString Texts[] = {QStringLiteral("2.8"), QStringLiteral("-1.23456789012345E-300"),
                           QStringLiteral("-123456789012345"), Many.join(QStringLiteral("; ")),
                           QStringLiteral("Шаг 1: из базиса выводится x4 (строка 2: -6 < 0).")};
  for (const bool Wrap : {false, true}) {
    // Widths a few pixels apart, so that some sizes fit by a pixel or miss by one.
    for (int Width = 100; Width <= 420; Width += 7) {
      for (const QString& Text : Texts) {
        SCOPED_TRACE(Text.toStdString() + ", " + std::to_string(Width) + " px" +
                     (Wrap ? ", wrapped" : ", one line"));
        TFitLabel Label;
        QFont Font = Label.font();
        Font.setPixelSize(16);
        Label.setFont(Font);
        Label.setWordWrap(Wrap);
        Label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label.setFixedSize(Width, Wrap ? 52 : 20);
        Label.setText(Text);
        const QRect Room = Label.contentsRect();
        const auto QtFits = [&](int Pixels) {
          Font.setPixelSize(Pixels);
          const QFontMetrics Metrics(Font);
          const int Flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
          return Wrap ? Metrics.boundingRect(Room, Flags, Text).height() <= Room.height()
                      : Metrics.horizontalAdvance(Text) <= Room.width();
        };
        // Down to 7 px; below that a text is clipped rather than made smaller.
        int Expected = 16;
        while (Expected > 7 && !QtFits(Expected))
          --Expected;
        EXPECT_EQ(Label.ShownFont().pixelSize(), Expected);
      }
    }
  }
}

}  // namespace
