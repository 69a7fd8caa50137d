#include "window/entered_problem.h"

#include "method/rational.h"
#include "platform/errors.h"
#include "window/dialog.h"

#include <QCoreApplication>

namespace {

// The cell read exactly, an empty one counting as 0; What names the cell in
// the refusal. The status line is left alone: the picture reads the problem
// on every change of the window, and a refusal says it all.
TRational CellValue(const TStringGrid& Grid, int Col, int Row, const QString& What) {
  const QString Text = Grid.Cell(Col, Row);
  try {
    return Text.isEmpty() ? TRational(0) : TextToRational(Text);
  } catch (const EMathError&) {
    //: %1 names the cell, as "в ограничении 2 коэффициент при x1"; %2 is its text.
    throw EProgramError(
        QCoreApplication::translate("WindowEnteredProblem",
                                    "Задача не сохранена: %1 «%2» — слишком большое число")
            .arg(What, Text));
  } catch (const EProgramError&) {
    //: %1 names the cell, as "в ограничении 2 коэффициент при x1"; %2 is its text.
    throw EProgramError(QCoreApplication::translate("WindowEnteredProblem",
                                                    "Задача не сохранена: %1 «%2» — не число")
                            .arg(What, Text));
  }
}

}  // namespace

TExactProblem EnteredProblem(const TMainForm& Form) {
  const int n = Problem.VarCount;
  const int m = Problem.ConCount;
  TExactProblem Entered;
  for (int j = 0; j < n; ++j) {
    Entered.Costs.push_back(CellValue(
        *Form.TableCP, j, 0,
        //: Names a cell inside "Задача не сохранена: %1 …".
        QCoreApplication::translate("WindowEnteredProblem", "коэффициент целевой функции при x%1")
            .arg(j + 1)));
  }
  for (int r = 0; r < m; ++r) {
    TExactRow Row;
    Row.GreaterEqual = Problem.GreaterEqual[r + 1];
    const int Sign = Row.GreaterEqual ? -1 : 1;
    for (int j = 0; j < n; ++j) {
      Row.Coefficients.push_back(
          Sign * CellValue(*Form.TableGB, j, r,
                           QCoreApplication::translate("WindowEnteredProblem",
                                                       "в ограничении %1 коэффициент при x%2")
                               .arg(QString::number(r + 1), QString::number(j + 1))));
    }
    Row.Rhs = Sign * CellValue(*Form.TableB, 0, r,
                               QCoreApplication::translate("WindowEnteredProblem",
                                                           "правая часть ограничения %1")
                                   .arg(r + 1));
    Entered.Rows.push_back(std::move(Row));
  }
  return Entered;
}
