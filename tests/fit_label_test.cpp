#include "platform/fit_label.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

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
                   static_cast<int>(Label.alignment()) | Qt::TextWordWrap, Text);
  Painter.end();
  return Picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The status line lays a sentence out once, to fit it and to draw it; what
// it draws is what drawText draws, for every alignment, size and kind of text.
TEST(FitLabel, AWrappedTextLooksExactlyAsDrawTextDrawsIt) {
  QStringList Many;
  for (int k = 1; k <= 40; ++k)
    Many << QStringLiteral("x%1 = -0.333333333333333").arg(k);
  const struct {
    const char* Name;
    QString Text;
  } Texts[] = {
      {"one line", QStringLiteral("Шаг 1: строка 2 (x4 = -6 < 0) выводится из базиса.")},
      {"wrapped",
       QStringLiteral("Шаг 12: строка 37 (x55 = -1.32154876541235 < 0) выводится из базиса; "
                      "входит x18: наименьшее отношение 0.153846153846154 из 14 кандидатов.")},
      {"made smaller", QStringLiteral("Оптимум: ") + Many.join(QStringLiteral("; "))},
      {"a word longer than the line", QString(120, QLatin1Char('7'))},
      {"a line break, drawn by drawText itself", QStringLiteral("Первая строка\nвторая строка")},
      {"a tab, drawn by drawText itself", QStringLiteral("Столбец\tзначение")},
      {"an ampersand", QStringLiteral("Файл & отчёт")},
  };
  const Qt::Alignment Alignments[] = {
      Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop,
      Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignRight | Qt::AlignVCenter};
  for (const int Pixels : {11, 13, 17}) {
    for (const Qt::Alignment Alignment : Alignments) {
      for (const auto& Case : Texts) {
        SCOPED_TRACE(std::string(Case.Name) + ", " + std::to_string(Pixels) + " px, alignment " +
                     std::to_string(static_cast<int>(Alignment)));
        TFitLabel Label;
        QFont Font = Label.font();
        Font.setPixelSize(Pixels);
        Label.setFont(Font);
        Label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Label.setMargin(2);
        Label.setWordWrap(true);
        Label.setAlignment(Alignment);
        Label.setFixedSize(400, 52);
        Label.setText(Case.Text);
        EXPECT_EQ(AsDrawn(Label), AsDrawText(Label));
      }
    }
  }
}

}  // namespace
