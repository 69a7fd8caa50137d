#include "picture/picture_texts.h"

#include "method/linear_text.h"
#include "method/rational_text.h"

#include <QStringList>

QString LinearText(const std::vector<TRational>& Coefficients) {
  std::vector<TLinearTerm> Terms;
  for (std::size_t j = 0; j < Coefficients.size(); ++j) {
    Terms.push_back({static_cast<int>(j) + 1, Coefficients[j]});
  }
  return LinearText(Terms);
}

QString ConstraintText(const TConstraintLine& Line) {
  const QChar Sign = Line.GreaterEqual ? QChar(0x2265) : QChar(0x2264);
  return QStringLiteral("%1 %2 %3").arg(LinearText({Line.A1, Line.A2}), Sign, ShownText(Line.B));
}

QString ObjectiveText(const std::vector<TRational>& Costs) {
  return QStringLiteral("Z = %1 \u2192 min").arg(LinearText(Costs));
}

QString PointText(const TExactPoint& Point) {
  return QStringLiteral("(%1; %2)").arg(ShownText(Point.X1), ShownText(Point.X2));
}

QString StepsText(const std::vector<int>& Steps) {
  QStringList Numbers;
  for (int Step : Steps) {
    Numbers << QString::number(Step);
  }
  return Numbers.join(QStringLiteral(", "));
}
