/*
 * Turns a problem file's text into the program's own problem, or throws an error naming the first
 * rule the file breaks. GLPK supplies the structure and doubles, while notes taken from the same
 * text restore the exact values behind those doubles. One TReading object carries the work: its
 * steps share the column order, the collected bounds and the two row lists, so each relies on
 * those run before it. Remarks gather along the way, and numbers that GLPK read as zero are
 * reported last.
 */
#include "files/problem_reading.h"

#include "files/exact_notes.h"
#include "files/exact_numbers.h"
#include "files/glpk_reader.h"
#include "files/zero_read_numbers.h"
#include "method/rational_text.h"
#include "platform/errors.h"
#include "state/problem_state.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

// Rows "dop1", "dop2" …: the constraints a file adds after optima.
std::optional<long> AddedNumber(const QByteArray& Name) {
  // Twelve characters leave at most nine digits after the prefix, so the conversion below cannot
  // overflow even a 32-bit long.
  if (!Name.startsWith("dop") || Name.size() > 12 || !IsDigits(Name.mid(3))) {
    return std::nullopt;
  }
  return Name.mid(3).toLong();
}

// "x7" → 7; 0 for any other name.
int VariableNumber(const QByteArray& Name) {
  // At most three digits are taken, and a leading zero is refused, so a number has one spelling:
  // "x7" gives 7, while "x07" and "x0" give 0.
  if (Name.size() > 4 || !Name.startsWith('x') || !IsDigits(Name.mid(1)) || Name[1] == '0') {
    return 0;
  }
  return Name.mid(1).toInt();
}

QString Text(const QByteArray& Name) {
  return QString::fromUtf8(Name);
}

// One reading of a GLPK problem into the program's problem; the steps run in
// the order of the refusals, so the first rule a file breaks is the one named.
class TReading {
 public:
  TReading(glp_prob* Lp, const std::vector<TExactNote>& Notes, const QString& Path)
      : FLp(Lp), FFile(FileLabel(Path)) {
    // Each exact value is stored beside the double GLPK would make of it, so that a lookup can
    // tell whether the note belongs to the number at hand. A later note for the same row and
    // column replaces the earlier one.
    for (const TExactNote& Note : Notes) {
      try {
        FNotes[{Note.Row, Note.Column}] = {Note.Value, GlpkDouble(Note.Value)};
      } catch (const EProgramError&) {
        // A value beyond the doubles fits no number of the file.
      }
    }
  }

  // The order matters beyond the choice of refusal: OrderColumns sets n() and the column maps,
  // CheckBounds collects the bounds that ClassifyRows counts, and ClassifyRows fills the lists
  // that ReadRows and ReadAdded walk. The result is moved out at the end, so call this once per
  // object.
  TProblemFile Result() {
    CheckDirection();
    OrderColumns();
    CheckBounds();
    ReadCosts();
    ClassifyRows();
    ReadRows();
    ReadAdded();
    // This has to wait for ReadRows, because the second half of an equality and a row made from a
    // bound count too: two variables with a single equality make two rows and pass.
    if (FResult.Problem.ConCount() < n()) {
      Refuse(QCoreApplication::translate(
                 "FileMessages",
                 "ограничений %1 меньше, чем переменных (%2), а программе нужно не "
                 "меньше ограничений, чем переменных")
                 .arg(QString::number(FResult.Problem.ConCount()), QString::number(n())));
    }
    AddRemarks();
    return std::move(FResult);
  }

 private:
  // An exact value from the file's text and the double it becomes, compared in Exact.
  struct TNote {
    TRational Value;
    double Glpk;
  };

  // Zero until OrderColumns has filled FColumns.
  int n() const { return static_cast<int>(FColumns.size()); }

  [[noreturn]] void Refuse(const QString& What) const {
    //: %1 is the file's name, %2 why it is refused
    throw EProgramError(
        QCoreApplication::translate("FileMessages", "Файл %1: %2").arg(FFile, What));
  }

  // GLPK returns null for a column without a name; that becomes an empty array, which
  // VariableNumber does not take as numbered.
  QByteArray ColumnName(int Column) const {
    const char* Name = glp_get_col_name(FLp, Column);
    return Name ? QByteArray(Name) : QByteArray();
  }

  QByteArray RowName(int Row) const {
    const char* Name = glp_get_row_name(FLp, Row);
    return Name ? QByteArray(Name) : QByteArray();
  }

  // The exact value of the number GLPK read as Value: the file's note for it
  // when the note's number is this one, else the shortest decimal.
  TRational Exact(const QByteArray& Row, const QByteArray& Column, double Value) const {
    // Equality of doubles is intended here: both sides should be the same conversion of the same
    // digits. A decimal with more digits than a double holds keeps them all through its note; when
    // the doubles differ, the note describes some other number and is passed over.
    const auto Found = FNotes.find({Row, Column});
    if (Found != FNotes.end() && Found->second.Glpk == Value) {
      return Found->second.Value;
    }
    return ShortestDecimal(Value);
  }

  void CheckDirection() {
    if (glp_get_obj_dir(FLp) == GLP_MAX) {
      Refuse(QCoreApplication::translate(
          "FileMessages",
          "задача на максимум, а программа решает задачи на минимум; умножьте "
          "целевую функцию на −1 и запишите Minimize"));
    }
  }

  // Columns named x1 … xn in any order are taken by their numbers; other
  // names in the order GLPK met them.
  void OrderColumns() {
    const int Count = glp_get_num_cols(FLp);
    if (Count > MaxVariables) {
      Refuse(
          QCoreApplication::translate("FileMessages",
                                      "переменных %1, а программа решает задачи не более чем с %2 "
                                      "переменными")
              .arg(QString::number(Count), QString::number(MaxVariables)));
    }
    // Both limits are checked before anything is sized or filled by column.
    if (Count < 2) {
      Refuse(QCoreApplication::translate("FileMessages",
                                         "переменных %1, а в задаче их должно быть не меньше двух")
                 .arg(QString::number(Count)));
    }
    // ByNumber[k] will hold the GLPK column named xk, with 0 for none yet; GLPK counts columns
    // from 1, so element 0 stays unused.
    std::vector<int> ByNumber(Count + 1, 0);
    bool Numbered = true;
    for (int Column = 1; Column <= Count; ++Column) {
      const int Number = VariableNumber(ColumnName(Column));
      // A number that is out of range or repeated drops the numbering for the whole file. If the
      // loop finishes, Count different numbers from 1..Count have filled every slot, so there can
      // be no gap. Columns x1, x2, x4 fail because 4 > 3, and then all three keep GLPK's order.
      if (Number < 1 || Number > Count || ByNumber[Number] != 0) {
        Numbered = false;
        break;
      }
      ByNumber[Number] = Column;
    }
    for (int k = 1; k <= Count; ++k) {
      FColumns.push_back(Numbered ? ByNumber[k] : k);
    }
    // For columns met as x2, x3, x1, FColumns is {3, 1, 2}, and the inverse gives FPosition[3] =
    // 0, FPosition[1] = 1 and FPosition[2] = 2.
    FPosition.assign(Count + 1, 0);
    for (int j = 0; j < Count; ++j) {
      FPosition[FColumns[j]] = j;
    }
    FRenamed = !Numbered;
  }

  void CheckBounds() {
    for (int j = 0; j < n(); ++j) {
      const int Column = FColumns[j];
      const QString Name = Text(ColumnName(Column));
      const int Type = glp_get_col_type(FLp, Column);
      if (Type == GLP_FR) {
        Refuse(QCoreApplication::translate(
                   "FileMessages",
                   "переменная «%1» свободна (free), а программа решает задачи только "
                   "с x ≥ 0")
                   .arg(Name));
      }
      if (Type == GLP_UP) {
        Refuse(QCoreApplication::translate(
                   "FileMessages",
                   "переменная «%1» может быть отрицательной (нижней границы нет), а "
                   "программа решает задачи только с x ≥ 0")
                   .arg(Name));
      }
      // Columns without a lower bound must be refused before this line: for them GLPK returns
      // -DBL_MAX, which would appear in the message as if the file had given it.
      const TRational Lower = ShortestDecimal(glp_get_col_lb(FLp, Column));
      if (Lower < 0) {
        Refuse(QCoreApplication::translate(
                   "FileMessages",
                   "переменная «%1» может быть отрицательной (нижняя граница %2), а "
                   "программа решает задачи только с x ≥ 0")
                   .arg(Name, DecimalText(Lower)));
      }
      if (Lower > 0) {
        Refuse(QCoreApplication::translate(
                   "FileMessages",
                   "у переменной «%1» нижняя граница %2, а программа решает задачи "
                   "только с границей x ≥ 0; запишите её ограничением задачи")
                   .arg(Name, DecimalText(Lower)));
      }
      // The lower bound is known to be 0 here, so the upper one alone is left to express. A
      // variable fixed at 0 also arrives here with an upper bound of 0, and is refused later when
      // its row reaches CheckRhs.
      if (Type == GLP_DB || Type == GLP_FX) {
        FBounds.push_back({j, ShortestDecimal(glp_get_col_ub(FLp, Column))});
      }
      // GLPK reports an integer column bounded by 0 and 1 as binary, a separate kind, so both
      // kinds must be tested to mark it as integer.
      const int Kind = glp_get_col_kind(FLp, Column);
      FResult.Integer.push_back(Kind == GLP_IV || Kind == GLP_BV);
    }
  }

  void ReadCosts() {
    // Index 0 of GLPK's objective coefficients is the constant term, not a column.
    const TRational Constant = ShortestDecimal(glp_get_obj_coef(FLp, 0));
    if (Constant != 0) {
      Refuse(QCoreApplication::translate(
                 "FileMessages",
                 "в целевой функции есть постоянное слагаемое %1, а программа решает "
                 "задачи без него")
                 .arg(DecimalText(Constant)));
    }
    for (int j = 0; j < n(); ++j) {
      const int Column = FColumns[j];
      // Costs are looked up under the fixed key "obj", whatever the file calls its objective.
      const TRational Cost = Exact("obj", ColumnName(Column), glp_get_obj_coef(FLp, Column));
      if (Cost < 0) {
        Refuse(QCoreApplication::translate(
                   "FileMessages",
                   "коэффициент целевой функции при переменной «%1» отрицателен (%2), "
                   "а программа требует неотрицательных")
                   .arg(Text(ColumnName(Column)), DecimalText(Cost)));
      }
      FResult.Problem.Costs.push_back(Cost);
    }
  }

  // Which rows are added ones, and whether all rows fit.
  void ClassifyRows() {
    // The total is worked out before any row is built, and must match what ReadRows and ReadAdded
    // will produce. One bounded variable, one equality, two inequalities and one dop row give 1 +
    // 2 + 2 + 1 = 6.
    const int Count = glp_get_num_rows(FLp);
    int Entered = static_cast<int>(FBounds.size());
    std::multimap<long, int> Added;
    for (int Row = 1; Row <= Count; ++Row) {
      const int Type = glp_get_row_type(FLp, Row);
      if (const std::optional<long> Number = AddedNumber(RowName(Row))) {
        if (Type != GLP_UP && Type != GLP_LO) {
          Refuse(QCoreApplication::translate(
                     "FileMessages",
                     "дополнительное ограничение «%1» должно быть неравенством <= или "
                     ">=")
                     .arg(Text(RowName(Row))));
        }
        // Sorting is by number, so dop2 comes before dop10 wherever they stand in the file. The
        // multimap keeps rows whose numbers coincide, such as dop2 and dop02, in the order of
        // their rows.
        Added.emplace(*Number, Row);
      } else {
        FRows.push_back(Row);
        // Equalities and two-sided rows become two constraints, free rows none, and the rest one.
        Entered += Type == GLP_FX || Type == GLP_DB ? 2 : Type == GLP_FR ? 0 : 1;
      }
    }
    for (const auto& [Number, Row] : Added) {
      FAdded.push_back(Row);
    }
    const int Total = Entered + static_cast<int>(FAdded.size());
    if (Total > MaxConstraints) {
      Refuse(QCoreApplication::translate(
                 "FileMessages",
                 "ограничений %1 (с границами переменных, равенствами по два и "
                 "дополнительными ограничениями dop), а программа принимает не более %2")
                 .arg(QString::number(Total), QString::number(MaxConstraints)));
    }
  }

  // The row's coefficients in the order of our variables, zeros included, so the result has n()
  // elements for any row.
  std::vector<TRational> Coefficients(int Row) const {
    // GLPK fills these arrays from element 1, hence the extra place.
    std::vector<int> Index(n() + 1);
    std::vector<double> Value(n() + 1);
    const int Length = glp_get_mat_row(FLp, Row, Index.data(), Value.data());
    std::vector<double> ByPosition(n(), 0.0);
    for (int k = 1; k <= Length; ++k) {
      // GLPK lists the nonzero elements by its own column numbers; FPosition moves each to our
      // variable's place, and columns it does not list stay 0.
      ByPosition[FPosition[Index[k]]] = Value[k];
    }
    std::vector<TRational> Exacts;
    for (int j = 0; j < n(); ++j) {
      Exacts.push_back(Exact(RowName(Row), ColumnName(FColumns[j]), ByPosition[j]));
    }
    return Exacts;
  }

  // Subject names the right-hand side in the refusal of a zero one.
  void CheckRhs(const TExactRow& Row, const QString& Subject) const {
    if (Row.Rhs == 0) {
      //: %1 names the right-hand side, e.g. "у ограничения «r1» правая часть"
      Refuse(
          QCoreApplication::translate("FileMessages",
                                      "%1 равна 0, а программа решает задачи только с ненулевыми "
                                      "правыми частями")
              .arg(Subject));
    }
  }

  // Rows for the initial problem go through here, so none enters with a zero right-hand side. The
  // row is copied, which lets ReadRows change and append the same one again.
  void Append(const TExactRow& Row, const QString& Subject) {
    CheckRhs(Row, Subject);
    FResult.Problem.Rows.push_back(Row);
  }

  void ReadRows() {
    for (const int Row : FRows) {
      const QByteArray Name = RowName(Row);
      //: The subject of "%1 равна 0, …"
      const QString Named =
          QCoreApplication::translate("FileMessages", "у ограничения «%1» правая часть")
              .arg(Text(Name));
      const int Type = glp_get_row_type(FLp, Row);
      if (Type == GLP_FR) {
        FRemarks << QCoreApplication::translate("FileMessages",
                                                "Строка «%1» ничего не ограничивает и пропущена.")
                        .arg(Text(Name));
        // A skipped row takes no constraint number, so the numbers quoted in later remarks may
        // differ from the row's place in the file.
        continue;
      }
      TExactRow Entered{Coefficients(Row), false, {}};
      if (Type == GLP_LO) {
        Entered.GreaterEqual = true;
        Entered.Rhs = Exact(Name, "rhs", glp_get_row_lb(FLp, Row));
        Append(Entered, Named);
        continue;
      }
      if (Type == GLP_UP) {
        Entered.Rhs = Exact(Name, "rhs", glp_get_row_ub(FLp, Row));
        Append(Entered, Named);
        continue;
      }
      // An equality, or a row bounded on both sides: a "<=" row and a ">=" row.
      const bool Equality = Type == GLP_FX;
      // Notes have one "rhs" key per row, which cannot stand for two different ends, so a
      // two-sided row takes the shortest decimals of both bounds instead.
      Entered.Rhs = Equality ? Exact(Name, "rhs", glp_get_row_ub(FLp, Row))
                             : ShortestDecimal(glp_get_row_ub(FLp, Row));
      Append(Entered, Named);
      // The coefficients stay as they are; x1 + x2 = 5 becomes x1 + x2 <= 5 followed by x1 + x2 >=
      // 5.
      Entered.GreaterEqual = true;
      Entered.Rhs = Equality ? Exact(Name, "rhs", glp_get_row_lb(FLp, Row))
                             : ShortestDecimal(glp_get_row_lb(FLp, Row));
      Append(Entered, Named);
      // Read straight after both appends, the count is the number of the ">=" row, and the one
      // before it is the "<=" row.
      const int Second = FResult.Problem.ConCount();
      //: %1 is "Равенство" or "Двустороннее ограничение", %2 the row's name, %3 and %4 numbers
      FRemarks << QCoreApplication::translate(
                      "FileMessages", "%1 «%2» записано двумя ограничениями: %3 (<=) и %4 (>=).")
                      .arg(Equality ? QCoreApplication::translate("FileMessages", "Равенство")
                                    : QCoreApplication::translate("FileMessages",
                                                                  "Двустороннее ограничение"),
                           Text(Name), QString::number(Second - 1), QString::number(Second));
    }
    // Bound rows follow all the file's own rows, so they do not shift the numbers already quoted
    // in remarks.
    for (const auto& [j, Upper] : FBounds) {
      // With three variables, a bound of 4 on the second gives the row (0, 1, 0) <= 4.
      TExactRow Bound{std::vector<TRational>(n()), false, Upper};
      Bound.Coefficients[j] = 1;
      const QString Name = Text(ColumnName(FColumns[j]));
      //: The subject of "%1 равна 0, …"
      Append(Bound, QCoreApplication::translate("FileMessages", "у переменной «%1» верхняя граница")
                        .arg(Name));
      FRemarks << QCoreApplication::translate("FileMessages",
                                              "Граница %1 <= %2 записана ограничением %3.")
                      .arg(Name, DecimalText(Upper), QString::number(FResult.Problem.ConCount()));
    }
  }

  void ReadAdded() {
    QStringList Names;
    for (const int Row : FAdded) {
      const QByteArray Name = RowName(Row);
      TExactRow Added{Coefficients(Row), false, {}};
      if (glp_get_row_type(FLp, Row) == GLP_LO) {
        // Added constraints are stored as "<=" here, so a ">=" row has both sides negated: x1 + 2
        // x2 >= 3 becomes -x1 - 2 x2 <= -3.
        Added.Rhs = -Exact(Name, "rhs", glp_get_row_lb(FLp, Row));
        for (TRational& Coefficient : Added.Coefficients) {
          Coefficient = -Coefficient;
        }
        FRemarks << QCoreApplication::translate(
                        "FileMessages",
                        "Ограничение «%1» (>=) будет добавлено в виде <=, с "
                        "противоположными знаками.")
                        .arg(Text(Name));
      } else {
        Added.Rhs = Exact(Name, "rhs", glp_get_row_ub(FLp, Row));
      }
      CheckRhs(Added,
               //: The subject of "%1 равна 0, …"
               QCoreApplication::translate("FileMessages",
                                           "у дополнительного ограничения «%1» правая часть")
                   .arg(Text(Name)));
      FResult.Problem.Added.push_back(std::move(Added));
      Names << Text(Name);
    }
    if (Names.size() == 1) {
      FRemarks << QCoreApplication::translate(
                      "FileMessages",
                      "Ограничение %1 будет добавлено после оптимума: оно появится в группе "
                      "«Дополнительное ограничение:», и его добавит кнопка «Добавить "
                      "ограничение».")
                      .arg(Names.front());
    } else if (Names.size() > 1) {
      FRemarks << QCoreApplication::translate(
                      "FileMessages",
                      "Ограничения %1 будут добавлены по одному, каждое после очередного "
                      "оптимума: оно появится в группе «Дополнительное ограничение:», и его "
                      "добавит кнопка «Добавить ограничение».")
                      .arg(Names.join(QStringLiteral(", ")));
    }
  }

  void AddRemarks() {
    QStringList Renamed;
    QStringList Integer;
    for (int j = 0; j < n(); ++j) {
      const QString Ours = QStringLiteral("x%1").arg(j + 1);
      const QString Theirs = Text(ColumnName(FColumns[j]));
      // After a fallback to GLPK's order some names may still agree with ours, and those are left
      // out of the list.
      if (FRenamed && Theirs != Ours) {
        Renamed << QStringLiteral("%1 — «%2»").arg(Ours, Theirs);
      }
      if (FResult.Integer[j]) {
        Integer << Ours;
      }
    }
    if (!Renamed.isEmpty()) {
      // Put first, so that the user meets the renaming before the remarks gathered earlier.
      FRemarks.prepend(QCoreApplication::translate("FileMessages", "Переменные файла: %1.")
                           .arg(Renamed.join(QStringLiteral(", "))));
    }
    if (!Integer.isEmpty()) {
      FRemarks << QCoreApplication::translate("FileMessages", "Целочисленные переменные: %1.")
                      .arg(Integer.join(QStringLiteral(", ")));
    }
    FResult.Remarks = FRemarks;
  }

  // Borrowed from the caller, which must keep the problem alive while the reading runs.
  glp_prob* FLp;
  QString FFile;
  // Keyed by row and column name; "obj" stands in the row's place for costs, and "rhs" in the
  // column's place for right-hand sides.
  std::map<std::pair<QByteArray, QByteArray>, TNote> FNotes;
  // Our variable j (from 0) is GLPK's column FColumns[j]; FPosition is the inverse.
  std::vector<int> FColumns;
  std::vector<int> FPosition;
  bool FRenamed = false;
  // Upper bounds u of our variables j, which become rows x_j <= u.
  std::vector<std::pair<int, TRational>> FBounds;
  // GLPK row numbers: FRows in the order of the file, FAdded in the order of the dop numbers.
  std::vector<int> FRows;
  std::vector<int> FAdded;
  QStringList FRemarks;
  TProblemFile FResult;
};

}  // namespace

// GLPK reads first, so a text it refuses throws before the notes are made. The smart pointer holds
// the problem through the whole reading.
TProblemFile ReadProblemFile(const QByteArray& Text, TFileFormat Format, const QString& Path) {
  const TGlpkProblem Lp = ReadWithGlpk(Text, Format, Path);
  const std::vector<TExactNote> Notes = ReadExactNotes(Text, Format);
  TProblemFile File = TReading(Lp.get(), Notes, Path).Result();
  // A number too small for GLPK is no zero to the one who wrote it: it is named.
  const std::vector<TZeroReadNumber> Zeros = NumbersReadAsZero(Text, Format, Notes);
  // At most three such numbers get a remark each; five of them give three remarks and a closing
  // one that counts the other 2.
  constexpr std::size_t Named = 3;
  for (std::size_t k = 0; k < std::min(Zeros.size(), Named); ++k) {
    File.Remarks << QCoreApplication::translate(
                        "FileMessages",
                        "Число %1 в строке %2 по модулю меньше 2.2E-308 и прочитано "
                        "как 0.")
                        .arg(QString::fromLatin1(Zeros[k].Text), QString::number(Zeros[k].Line));
  }
  // The test also keeps the unsigned subtraction below from wrapping around.
  if (Zeros.size() > Named) {
    File.Remarks << QCoreApplication::translate("FileMessages",
                                                "Таких чисел, прочитанных как 0, ещё %1.")
                        .arg(Zeros.size() - Named);
  }
  return File;
}
