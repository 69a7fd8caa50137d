#include "files/problem_writer.h"

#include "files/exact_notes.h"
#include "files/exact_numbers.h"

#include <QCoreApplication>

namespace {

// Lines of an LP file stay short; a long row goes on in indented lines.
constexpr int kLineLength = 78;

QByteArray Numbered(const char* Prefix, int Number) {
  return QByteArray(Prefix) + QByteArray::number(Number);
}

// The names of the rows in file order: r1 … rm, then dop1 … dopK.
std::vector<QByteArray> RowNames(const TExactProblem& Problem) {
  // Callers pair Names[i] with AllRows()[i], so order and count must match that list; 2 typed rows
  // and 1 added row give r1, r2, dop1.
  std::vector<QByteArray> Names;
  for (int i = 1; i <= Problem.ConCount(); ++i) {
    Names.push_back(Numbered("r", i));
  }
  for (int k = 1; k <= static_cast<int>(Problem.Added.size()); ++k) {
    Names.push_back(Numbered("dop", k));
  }
  return Names;
}

// An empty list of marks makes each variable continuous. Only the upper end is checked, so j must
// not be negative.
bool IsInteger(const std::vector<bool>& Integer, int j) {
  return j < static_cast<int>(Integer.size()) && Integer[j];
}

// The numbers of one file, with the notes of those that need them.
class TNumbers {
 public:
  QByteArray Text(const TRational& Value, const QByteArray& Row, const QByteArray& Column) {
    Note(Value, Row, Column);
    return FileNumberText(Value);
  }
  // The text of |Value| for a term whose sign is written apart; the note keeps the sign.
  QByteArray Magnitude(const TRational& Value, const QByteArray& Row, const QByteArray& Column) {
    // The note gets the signed value: -1/3 is written as a minus and the decimal of 1/3, while its
    // note holds -1/3.
    Note(Value, Row, Column);
    return FileNumberText(abs(Value));
  }
  const std::vector<TExactNote>& Notes() const { return FNotes; }

 private:
  void Note(const TRational& Value, const QByteArray& Row, const QByteArray& Column) {
    if (!NumberTextIsExact(Value)) {
      FNotes.push_back({Row, Column, Value});
    }
  }

  // In the order the numbers are written: row by row for LP; column by column, then the right-hand
  // sides, for MPS.
  std::vector<TExactNote> FNotes;
};

QByteArray Header(TFileFormat Format) {
  const QByteArray Mark = Format == TFileFormat::Lp ? "\\" : "*";
  const QByteArray Check = Format == TFileFormat::Lp ? "glpsol --lp" : "glpsol --freemps";
  // The comment lines at the top of a saved problem file, in the language shown.
  const auto Line = [&Mark](const QString& Text) { return Mark + ' ' + Text.toUtf8() + '\n'; };
  return Line(QCoreApplication::translate(
             "FileComments",
             "Задача из программы «Двойственный симплекс-метод»: минимум при x >= 0.")) +
         Line(QCoreApplication::translate("FileComments",
                                          "r1, r2 … — ограничения задачи; dop1, dop2 … — "
                                          "ограничения, добавленные после оптимумов.")) +
         //: %1 is the command of GLPK's solver that reads the file
         Line(QCoreApplication::translate("FileComments",
                                          "Проверка другим решателем: %1 <этот файл>")
                  .arg(QString::fromLatin1(Check)));
}

// One LP line of terms "+ 2 x1 - 0.5 x3", broken where it grows long.
class TLpLine {
 public:
  explicit TLpLine(QByteArray Start) : FLine(std::move(Start)) {}
  void Add(const QByteArray& Term) {
    // A term moves to the next line whole. With 70 bytes on the line, a 9-byte term makes 79 and
    // starts a new one, while an 8-byte term makes 78 and stays.
    if (FLine.size() + Term.size() > kLineLength) {
      FText += FLine + '\n';
      FLine = "   ";
    }
    FLine += Term;
  }
  QByteArray Text() const { return FText + FLine + '\n'; }

 private:
  QByteArray FText;
  QByteArray FLine;
};

// Value -1/2 with j = 2 gives " - 0.5 x3". Zero gets a plus, so a zero cost still yields a term
// and its column.
QByteArray Term(TNumbers& Numbers, const TRational& Value, const QByteArray& Row, int j) {
  const QByteArray Column = Numbered("x", j + 1);
  return (sgn(Value) < 0 ? " - " : " + ") + Numbers.Magnitude(Value, Row, Column) + ' ' + Column;
}

QByteArray LpText(const TExactProblem& Problem, const std::vector<bool>& Integer,
                  TNumbers& Numbers) {
  const int n = Problem.VarCount();
  // Every variable appears in the objective, so GLPK makes the columns in order.
  TLpLine Objective(" obj:");
  for (int j = 0; j < n; ++j) {
    Objective.Add(Term(Numbers, Problem.Costs[j], "obj", j));
  }
  QByteArray Text = "Minimize\n" + Objective.Text() + "Subject To\n";
  const std::vector<QByteArray> Names = RowNames(Problem);
  const std::vector<const TExactRow*> Rows = Problem.AllRows();
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const TExactRow& Row = *Rows[i];
    TLpLine Line(' ' + Names[i] + ':');
    bool Empty = true;
    for (int j = 0; j < n; ++j) {
      if (Row.Coefficients[j] != 0) {
        Line.Add(Term(Numbers, Row.Coefficients[j], Names[i], j));
        Empty = false;
      }
    }
    // An LP row needs a term before its relation sign, so a row of zeros gets 0 x1, which leaves
    // its meaning unchanged.
    if (Empty) {
      Line.Add(" 0 x1");
    }
    Line.Add((Row.GreaterEqual ? " >= " : " <= ") + Numbers.Text(Row.Rhs, Names[i], "rhs"));
    Text += Line.Text();
  }
  // Starts empty because each name brings its own leading space; the section is written only if a
  // mark was found.
  TLpLine Generals(QByteArray{});
  bool AnyInteger = false;
  for (int j = 0; j < n; ++j) {
    if (IsInteger(Integer, j)) {
      Generals.Add(' ' + Numbered("x", j + 1));
      AnyInteger = true;
    }
  }
  if (AnyInteger) {
    Text += "General\n" + Generals.Text();
  }
  return Text + "End\n";
}

QByteArray MpsText(const TExactProblem& Problem, const std::vector<bool>& Integer,
                   TNumbers& Numbers) {
  const int n = Problem.VarCount();
  const std::vector<QByteArray> Names = RowNames(Problem);
  const std::vector<const TExactRow*> Rows = Problem.AllRows();
  QByteArray Text = "NAME dualsimplex\nROWS\n N obj\n";
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    Text += (Rows[i]->GreaterEqual ? " G " : " L ") + Names[i] + '\n';
  }
  Text += "COLUMNS\n";
  int Markers = 0;
  for (int j = 0; j < n; ++j) {
    const QByteArray Column = Numbered("x", j + 1);
    // Neighbouring integer columns share one pair of markers: marks 1, 1, 0, 1 put M1 before x1,
    // M2 after x2, M3 before x4 and M4 after x4. The test for j == 0 comes first so that IsInteger
    // is not asked about -1.
    const bool Starts = IsInteger(Integer, j) && (j == 0 || !IsInteger(Integer, j - 1));
    if (Starts) {
      Text += ' ' + Numbered("M", ++Markers) + " 'MARKER' 'INTORG'\n";
    }
    // The cost always, so that every column exists and in order.
    Text += ' ' + Column + " obj " + Numbers.Text(Problem.Costs[j], "obj", Column) + '\n';
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      const TRational& Value = Rows[i]->Coefficients[j];
      if (Value != 0) {
        Text += ' ' + Column + ' ' + Names[i] + ' ' + Numbers.Text(Value, Names[i], Column) + '\n';
      }
    }
    const bool Ends = IsInteger(Integer, j) && (j == n - 1 || !IsInteger(Integer, j + 1));
    if (Ends) {
      Text += ' ' + Numbered("M", ++Markers) + " 'MARKER' 'INTEND'\n";
    }
  }
  Text += "RHS\n";
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    // MPS takes a missing right-hand side as 0, so zeros are left out.
    if (Rows[i]->Rhs != 0) {
      Text += " RHS " + Names[i] + ' ' + Numbers.Text(Rows[i]->Rhs, Names[i], "rhs") + '\n';
    }
  }
  // GLPK takes an integer column without bounds as binary; PL keeps it x >= 0.
  QByteArray Bounds;
  for (int j = 0; j < n; ++j) {
    if (IsInteger(Integer, j)) {
      Bounds += " PL BND " + Numbered("x", j + 1) + '\n';
    }
  }
  if (!Bounds.isEmpty()) {
    Text += "BOUNDS\n" + Bounds;
  }
  return Text + "ENDATA\n";
}

}  // namespace

QByteArray ProblemFileText(const TExactProblem& Problem, const std::vector<bool>& Integer,
                           TFileFormat Format) {
  TNumbers Numbers;
  // A statement of its own because the operands of + have no fixed order of evaluation: inside the
  // return, Notes() could be read before the body fills it.
  const QByteArray Body = Format == TFileFormat::Lp ? LpText(Problem, Integer, Numbers)
                                                    : MpsText(Problem, Integer, Numbers);
  return Header(Format) + ExactNotesText(Format, Numbers.Notes()) + Body;
}
