#include "platform/fit_label.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The label as it draws itself, and the same label drawn without its text
// with QPainter::drawText then writing the text over it in the font the
// label chose: the two must be the same to the pixel.
QImage AsDrawn(TFitLabel& Label) {
  return Label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage AsDrawText(TFitLabel& Label) {
  const QString Text = Label.text();
  const QFont Shown = Label.ShownFont();
  Label.setText(QString());
  QPixmap Picture = Label.grab();
  Label.setText(Text);
  QPainter Painter(&Picture);
  Painter.setFont(Shown);
  Painter.setPen(Label.palette().color(Label.foregroundRole()));
  const int Margin = Label.margin();
  Painter.drawText(Label.contentsRect().adjusted(Margin, Margin, -Margin, -Margin),
                   static_cast<int>(Label.alignment()) |
                       (Label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine),
                   Text);
  Painter.end();
  return Picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

struct TTextCase {
  std::string Name;
  QString Text;
};

// Each text at each size and alignment, in a new label that Shape makes
// ready: as the label draws itself it must be what drawText draws.
void ExpectDrawnAsDrawTextDraws(std::initializer_list<int> Sizes,
                                std::initializer_list<Qt::Alignment> Alignments,
                                const std::vector<TTextCase>& Texts,
                                const std::function<void(TFitLabel&)>& Shape) {
  for (const int Pixels : Sizes) {
    for (const Qt::Alignment Alignment : Alignments) {
      for (const TTextCase& Case : Texts) {
        SCOPED_TRACE(Case.Name + ", " + std::to_string(Pixels) + " px, alignment " +
                     std::to_string(static_cast<int>(Alignment)));
        TFitLabel Label;
        Shape(Label);
        QFont Font = Label.font();
        Font.setPixelSize(Pixels);
        Label.setFont(Font);
        Label.setAlignment(Alignment);
        Label.setText(Case.Text);
        EXPECT_EQ(AsDrawn(Label), AsDrawText(Label));
      }
    }
  }
}

// The status line lays a sentence out once, to fit it and to draw it; what
// it draws is what drawText draws, for every alignment, size and kind of text.
TEST(FitLabel, AWrappedTextLooksExactlyAsDrawTextDrawsIt) {
  QStringList Many;
  for (int k = 1; k <= 40; ++k)
    Many << QStringLiteral("x%1 = -0.333333333333333").arg(k);
  ExpectDrawnAsDrawTextDraws(
      {11, 13, 17},
      {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop,
       Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignRight | Qt::AlignVCenter},
      {
          {"one line", QStringLiteral("Шаг 1: строка 2 (x4 = -6 < 0) выводится из базиса.")},
          {"wrapped",
           QStringLiteral("Шаг 12: строка 37 (x55 = -1.32154876541235 < 0) выводится из базиса; "
                          "входит x18: наименьшее отношение 0.153846153846154 из 14 кандидатов.")},
          {"made smaller", QStringLiteral("Оптимум: ") + Many.join(QStringLiteral("; "))},
          {"a word longer than the line", QString(120, QLatin1Char('7'))},
          {"a line break, drawn by drawText itself",
           QStringLiteral("Первая строка\nвторая строка")},
          {"a tab, drawn by drawText itself", QStringLiteral("Столбец\tзначение")},
          {"an ampersand", QStringLiteral("Файл & отчёт")},
      },
      [](TFitLabel& Label) {
        Label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Label.setMargin(2);
        Label.setWordWrap(true);
        Label.setFixedSize(400, 52);
      });
}

// Z is one line that changes on every tick, drawn from its glyphs when it is
// a number; it looks as drawText draws it, whatever it holds and however it
// is aligned.
TEST(FitLabel, AOneLineTextLooksExactlyAsDrawTextDrawsIt) {
  ExpectDrawnAsDrawTextDraws(
      {11, 16, 19},
      {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop,
       Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter},
      {
          {"2.8", QStringLiteral("2.8")},
          {"a 15-digit number", QStringLiteral("-747.690592632321")},
          {"an exponent", QStringLiteral("-1.23456789012345E-300")},
          {"a comma", QStringLiteral("7,25")},
          {"a fraction, drawn by drawText", QStringLiteral("14/5")},
          {"words, drawn by drawText", QStringLiteral("Z = 2")},
          {"a number too long for the label", QString(40, QLatin1Char('7'))},
          {"nothing", QString()},
      },
      [](TFitLabel& Label) {
        QFont Bold = Label.font();
        Bold.setBold(true);
        Label.setFont(Bold);
        Label.setFixedSize(140, 20);
      });
}

// A new sentence repaints the inside of the status line, and its frame is not
// drawn again for it; what the window system holds is still the whole label
// as a full repaint draws it.
TEST(FitLabel, ANewTextLeavesTheFrameAsItWas) {
  TFitLabel Label;
  Label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label.setMargin(2);
  Label.setWordWrap(true);
  Label.setAutoFillBackground(true);
  Label.setFixedSize(400, 52);
  Label.setText(QStringLiteral("Шаг 1: строка 2 (x4 = -6 < 0) выводится из базиса."));
  Label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Label));
  for (const char* Sentence :
       {"Шаг 2: строка 1 (x3 = -2 < 0) выводится из базиса; входит x2 — отношение 0.4.",
        "Оптимум: все правые части неотрицательны.", ""}) {
    Label.setText(QString::fromUtf8(Sentence));
    for (int Pass = 0; Pass < 3; ++Pass)
      QApplication::processEvents();
    const QImage OnScreen = Label.screen()->grabWindow(Label.winId()).toImage();
    EXPECT_EQ(OnScreen.convertToFormat(QImage::Format_ARGB32), AsDrawn(Label)) << Sentence;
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
                           QStringLiteral("Шаг 1: строка 2 (x4 = -6 < 0) выводится из базиса.")};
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
