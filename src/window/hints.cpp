/*
 * Words the messages that tell the user why an input was refused or how a cell was read, and puts
 * them into the main window's status line. Functions that return a string build the sentence;
 * Refuse and the Explain functions take the cell or the counts from the window, call them and set
 * the hint. Whatever reaches MainForm needs the main window to exist already.
 */
#include "window/hints.h"

#include "method/rational.h"
#include "platform/number_text.h"
#include "window/dialog.h"

#include <QCoreApplication>
#include <QLabel>

// The counts are those of the constraints stored so far. The entry row lies just below them, hence
// m + 1: with two rows stored, the message names row 3.
QString RefusalText(TRefusal Why, int n, int m) {
  switch (Why) {
    case TRefusal::EmptyRightHandSide:
      return QCoreApplication::translate(
                 "WindowHints",
                 "Правая часть не может быть пустой или нулевой: впишите в строку %1 столбца B "
                 "число, отличное от нуля.")
          .arg(m + 1);
    case TRefusal::TooFewVariables:
      return QCoreApplication::translate(
          "WindowHints",
          "В задаче должно быть не меньше двух переменных: впишите коэффициенты первого "
          "ограничения хотя бы в столбцы x1 и x2 (пустая клетка левее заполненной — это 0).");
    case TRefusal::TooFewRows:
      // With nothing entered yet the general sentence would ask for 0 more constraints, so this
      // case gets its own.
      if (n == 0)
        return QCoreApplication::translate(
            "WindowHints",
            "Сначала введите ограничения: коэффициенты — в строку таблицы G, правую часть — в "
            "столбец B, выберите знак и нажмите «Добавить».");
      // Meant for m below n: 4 variables and 3 constraints ask for 1 more.
      return QCoreApplication::translate(
                 "WindowHints",
                 "Ограничений должно быть не меньше, чем переменных: переменных %1, "
                 "ограничений %2 — добавьте ещё %3.")
          .arg(n)
          .arg(m)
          .arg(n - m);
    case TRefusal::EmptyAddedRightHandSide:
      return QCoreApplication::translate(
          "WindowHints",
          "Правая часть не может быть пустой или нулевой: впишите в клетку B дополнительного "
          "ограничения число, отличное от нуля.");
  }
  return QString();
}

void Refuse(TRefusal Why) {
  MainForm->Hint->setText(RefusalText(Why, Problem.VarCount, Problem.ConCount));
}

namespace {

// The error box shows the whole text; the status line keeps to two lines.
QString Quoted(const QString& Text) {
  // The ellipsis counts towards the limit: 24 characters stay whole, 25 become the first 23 and
  // "…".
  constexpr int Longest = 24;
  return Text.size() > Longest ? Text.left(Longest - 1) + QStringLiteral("…") : Text;
}

}  // namespace

QString UnreadableCellText(const QString& Address, const QString& Text) {
  // The samples use the system's separator, so with a comma they read "12,5; -0,75; 1,5E-3".
  const QString Sep = DecimalSeparator();
  const QString Examples = QStringLiteral("12") + Sep + QStringLiteral("5; -0") + Sep +
                           QStringLiteral("75; 1") + Sep + QStringLiteral("5E-3");
  // One arg call fills all four places at once, so a "%3" typed into the cell is shown as typed
  // and not replaced.
  return QCoreApplication::translate(
             "WindowHints",
             "Клетка «%1» не читается как число: «%2». Числа здесь пишутся так: %3 "
             "(десятичный разделитель «%4») или дробью: 3/4.")
      .arg(Address, Quoted(Text), Examples, Sep);
}

// CellAddress finds the grid by its pointer, so Grid must be one of the main window's own.
void ExplainUnreadableCell(const TStringGrid& Grid, int ACol, int ARow) {
  MainForm->Hint->setText(
      UnreadableCellText(MainForm->CellAddress(&Grid, ACol, ARow), Grid.Cell(ACol, ARow)));
}

// Row is shown as given, so it must already count from 1; RefusalText, by contrast, adds the one
// itself.
QString ZeroRightHandSideText(int Row) {
  return QCoreApplication::translate(
             "WindowHints",
             "Правая часть строки %1 (столбец B) равна 0, а решение начинается только с "
             "ненулевыми правыми частями: впишите в неё число, отличное от нуля.")
      .arg(Row);
}

QString NegativeCostText(int j, const QString& Text) {
  return QCoreApplication::translate(
             "WindowHints",
             "Строка CP — это строка C над таблицей («C | П»): стоимость x%1 в ней отрицательна "
             "(«%2»), а метод начинает с неотрицательных стоимостей — впишите 0 или больше.")
      .arg(j)
      .arg(Quoted(Text));
}

QString TooLargeCellText(const QString& Address, const QString& Text) {
  const QString Largest = QStringLiteral("1") + DecimalSeparator() + QStringLiteral("8E308");
  return QCoreApplication::translate(
             "WindowHints",
             "Число в клетке «%1» слишком велико: «%2». По модулю числа здесь не больше "
             "примерно %3.")
      .arg(Address, Quoted(Text), Largest);
}

void ExplainTooLargeCell(const TStringGrid& Grid, int ACol, int ARow) {
  MainForm->Hint->setText(
      TooLargeCellText(MainForm->CellAddress(&Grid, ACol, ARow), Grid.Cell(ACol, ARow)));
}

QString ZeroReadText(const QString& Address, const QString& Text) {
  return QCoreApplication::translate(
             "WindowHints",
             "Число в клетке «%1» по модулю меньше 1E-400 и считается равным 0: «%2».")
      .arg(Address, Quoted(Text));
}

// Reports only the first such cell in the order given; an empty result means there is none.
QString ZeroReadNote(const std::vector<TCellPlace>& Cells) {
  for (const TCellPlace& Place : Cells) {
    const QString Text = Place.Grid->Cell(Place.Col, Place.Row);
    if (ReadsAsZeroButIsNot(Text)) {
      return ZeroReadText(MainForm->CellAddress(Place.Grid, Place.Col, Place.Row), Text);
    }
  }
  return {};
}

QString LockedCellText(const QString& Address, bool CostRowBeforeFirstRow) {
  if (CostRowBeforeFirstRow)
    return QCoreApplication::translate(
        "WindowHints",
        "Строка C открывается для ввода после первого ограничения: оно задаёт число "
        "переменных.");
  return QCoreApplication::translate(
             "WindowHints",
             "Клетка «%1» принадлежит программе: её заполняет сама программа, набранное "
             "не сохраняется.")
      .arg(Address);
}

void ExplainLockedCell(const TStringGrid& Grid, int ACol, int ARow) {
  // Before the first constraint sets the number of variables, the whole cost row is waiting for
  // it, so the message says when it opens instead of calling the cell the program's.
  const bool CostRowBeforeFirstRow = &Grid == MainForm->TableCP && Problem.VarCount == 0;
  MainForm->Hint->setText(
      LockedCellText(MainForm->CellAddress(&Grid, ACol, ARow), CostRowBeforeFirstRow));
}
