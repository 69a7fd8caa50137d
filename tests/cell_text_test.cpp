#include "platform/cell_text.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

QImage Blank() {
  QImage Image(240, 32, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

QImage DrawnByDrawText(const QFont& Font, const QRect& Cell, const QString& Value) {
  QImage Image = Blank();
  QPainter Painter(&Image);
  Painter.setFont(Font);
  Painter.setPen(Qt::darkBlue);
  Painter.drawText(Cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Value);
  return Image;
}

QImage DrawnAsACell(TCellText& Text, const QFont& Font, const QRect& Cell, const QString& Value) {
  QImage Image = Blank();
  QPainter Painter(&Image);
  Painter.setFont(Font);
  Painter.setPen(Qt::darkBlue);
  Text.Draw(Painter, Cell, Value);
  return Image;
}

// A cell's text drawn from its glyphs looks exactly as drawText draws it, in
// the window's face at every size of the zoom, bold for the pivot cell, in
// cells wide enough and too narrow or too low for it; other texts are drawn
// by drawText itself.
TEST(CellText, LooksExactlyAsDrawTextDrawsIt) {
  const QString Texts[] = {
      QStringLiteral("0"),
      QStringLiteral("-0.333333333333333"),
      QStringLiteral("1234567.89012345"),
      QStringLiteral("-1.23456789012345E-300"),
      QStringLiteral("2.5E+15"),
      QStringLiteral("7,25"),
      QStringLiteral("-0.000123456789012345"),
      QStringLiteral("-2/3"),
      QStringLiteral("x12"),
      QStringLiteral("AVATAR To"),
      QString::fromUtf8("1٫5"),
      QStringLiteral("Шаг"),
      QString(),
  };
  const QRect Cells[] = {QRect(3, 2, 200, 16), QRect(3, 2, 40, 16), QRect(3, 4, 200, 8),
                         QRect(5, 1, 90, 28)};
  TCellText Text;
  for (const int Pixels : {11, 13, 16, 19, 26}) {
    for (const bool Bold : {false, true}) {
      QFont Font(QStringLiteral("MS Sans Serif"));
      Font.setPixelSize(Pixels);
      Font.setBold(Bold);
      for (const QRect& Cell : Cells) {
        for (const QString& Value : Texts) {
          SCOPED_TRACE(Value.toStdString() + ", " + std::to_string(Pixels) + " px" +
                       (Bold ? ", bold" : "") + ", cell " + std::to_string(Cell.width()) + " x " +
                       std::to_string(Cell.height()));
          EXPECT_EQ(DrawnAsACell(Text, Font, Cell, Value), DrawnByDrawText(Font, Cell, Value));
        }
      }
    }
  }
}

// A cell narrower than its number cuts it at every pixel just as drawText
// does: the glyphs left out beyond the cell's edge are those drawText clips.
TEST(CellText, ANumberCutByItsCellLooksAsDrawTextCutsIt) {
  const QString Value = QStringLiteral("-1234567.89012345");
  TCellText Text;
  for (const int Pixels : {11, 13, 19}) {
    QFont Font(QStringLiteral("MS Sans Serif"));
    Font.setPixelSize(Pixels);
    for (int Width = 0; Width <= 150; ++Width) {
      SCOPED_TRACE(std::to_string(Pixels) + " px, cell " + std::to_string(Width) + " wide");
      const QRect Cell(7, 2, Width, 24);
      EXPECT_EQ(DrawnAsACell(Text, Font, Cell, Value), DrawnByDrawText(Font, Cell, Value));
    }
  }
}

}  // namespace
