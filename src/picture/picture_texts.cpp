/*
 * Writes the picture's labels: a constraint line is repacked as an exact row of two coefficients,
 * relation and right side for the shared row formatter, and an empty step list gives an empty
 * text.
 */
#include "picture/picture_texts.h"

#include "method/problem_text.h"
#include "method/rational_text.h"

#include <QStringList>

QString ConstraintText(const TConstraintLine& Line, TNumberView View) {
  return ConstraintText(TExactRow{{Line.A1, Line.A2}, Line.GreaterEqual, Line.B}, View);
}

QString PointText(const TExactPoint& Point, TNumberView View) {
  return QStringLiteral("(%1; %2)").arg(ShownText(Point.X1, View), ShownText(Point.X2, View));
}

QString StepsText(const std::vector<int>& Steps) {
  QStringList Numbers;
  for (int Step : Steps) {
    Numbers << QString::number(Step);
  }
  return Numbers.join(QStringLiteral(", "));
}
