#include "sentences/cell_places.h"

#include <QCoreApplication>

namespace {

// The context of these texts for translation.
struct TSentence {
  Q_DECLARE_TR_FUNCTIONS(SentencesCellPlaces)
};

QString Variable(int Number) {
  return QStringLiteral("x%1").arg(Number);
}

QString Inverse(int Column) {
  return TSentence::tr("B⁻¹, столбец %1").arg(Column);
}

// A column of the constraint or cost row: a structural variable, then the
// slack block, which the revised method shows as B⁻¹ (П over it).
QString ColumnName(TGridPart Part, int ACol, const TProblemShape& S) {
  if (ACol < S.n)
    return Part == TGridPart::CostRow ? TSentence::tr("оценка %1").arg(Variable(ACol + 1))
                                      : Variable(ACol + 1);
  if (ACol < S.n + S.m)
    return Part == TGridPart::CostRow ? TSentence::tr("П, столбец %1").arg(ACol - S.n + 1)
                                      : Inverse(ACol - S.n + 1);
  return QString();
}

// The grid as its label in the window names it.
QString GridName(TGridPart Part) {
  switch (Part) {
    case TGridPart::MinusZ:
      return QStringLiteral("−Z");
    case TGridPart::RightHandSides:
      return QStringLiteral("B");
    case TGridPart::CostRow:
      return QStringLiteral("C | П");
    case TGridPart::Matrix:
      return QStringLiteral("G | B⁻¹");
    case TGridPart::BasicVariables:
      return QStringLiteral("NB");
    case TGridPart::NonbasicVariables:
      return QStringLiteral("NF");
    case TGridPart::BasicSolution:
      //: Follows "таблица" (table) in a cell's address.
      return TSentence::tr("базисного решения");
    case TGridPart::AddedCoefficients:
      //: Follows "таблица" (table) in a cell's address.
      return TSentence::tr("G дополнительного ограничения");
    case TGridPart::AddedRightHandSide:
      //: Follows "таблица" (table) in a cell's address.
      return TSentence::tr("B дополнительного ограничения");
  }
  return QString();
}

QString MatrixPlace(int ACol, int ARow, const TProblemShape& S) {
  // Before the first row every column may still hold a variable.
  if (S.n == 0)
    return ARow == 0 ? TSentence::tr("новое ограничение, %1").arg(Variable(ACol + 1)) : QString();
  if (ARow < S.m) {
    const QString Column = ColumnName(TGridPart::Matrix, ACol, S);
    return Column.isEmpty() ? QString() : TSentence::tr("строка %1, %2").arg(ARow + 1).arg(Column);
  }
  if (ARow == S.m && S.Entry && ACol < S.n)
    return TSentence::tr("новое ограничение, %1").arg(Variable(ACol + 1));
  return QString();
}

}  // namespace

QString CellPlace(TGridPart Part, int ACol, int ARow, const TProblemShape& S) {
  if (ACol < 0 || ARow < 0)
    return QString();
  switch (Part) {
    case TGridPart::MinusZ:
      return ACol == 0 && ARow == 0 ? QStringLiteral("−Z") : QString();
    case TGridPart::RightHandSides:
      if (ACol != 0)
        return QString();
      if (ARow < S.m)
        return TSentence::tr("правая часть строки %1").arg(ARow + 1);
      return ARow == S.m && S.Entry ? TSentence::tr("правая часть нового ограничения") : QString();
    case TGridPart::CostRow:
      return ARow == 0 ? ColumnName(Part, ACol, S) : QString();
    case TGridPart::Matrix:
      return MatrixPlace(ACol, ARow, S);
    case TGridPart::BasicVariables:
      return ACol == 0 && ARow < S.m ? TSentence::tr("базисная переменная строки %1").arg(ARow + 1)
                                     : QString();
    case TGridPart::NonbasicVariables:
      return ACol == 0 && ARow < S.n ? TSentence::tr("небазисная переменная №%1").arg(ARow + 1)
                                     : QString();
    case TGridPart::BasicSolution:
      return ARow == 0 && ACol < S.n + S.m
                 ? TSentence::tr("базисное решение, %1").arg(Variable(ACol + 1))
                 : QString();
    case TGridPart::AddedCoefficients:
      return ARow == 0 && ACol < S.n
                 ? TSentence::tr("дополнительное ограничение, %1").arg(Variable(ACol + 1))
                 : QString();
    case TGridPart::AddedRightHandSide:
      return ACol == 0 && ARow == 0 ? TSentence::tr("правая часть дополнительного ограничения")
                                    : QString();
  }
  return QString();
}

QString CellAddress(TGridPart Part, int ACol, int ARow, const TProblemShape& Shape) {
  const QString Place = CellPlace(Part, ACol, ARow, Shape);
  if (!Place.isEmpty())
    return Place;
  //: %1 is the grid's label, such as "B" or "базисного решения" (of the basic solution).
  return TSentence::tr("таблица %1, строка %2, столбец %3")
      .arg(GridName(Part))
      .arg(ARow + 1)
      .arg(ACol + 1);
}

QString CellToolTip(const QString& Place, const QString& Text) {
  if (Place.isEmpty())
    return Text;
  if (Text.isEmpty())
    return Place;
  return Place + QStringLiteral(": ") + Text;
}
