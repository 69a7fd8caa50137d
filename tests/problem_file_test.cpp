// Problem files without a window: what GLPK's reader makes of a text, the
// checks that refuse what the program does not solve, and the texts we write.
#include "files/c_number_locale.h"
#include "files/exact_numbers.h"
#include "files/problem_reading.h"
#include "files/problem_writer.h"
#include "method/rational_text.h"
#include "platform/errors.h"
#include "support/file_problems.h"

#include <QTemporaryDir>

#include <glpk.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <random>

namespace {

// Takes its value from text because a literal such as 0.1 would already have been rounded to a
// double before it became a rational. Decimals, exponents and fractions such as 1/3 are all
// written this way in the expectations below.
TRational Exact(const char* Text) {
  return TextToRational(QString::fromLatin1(Text));
}

// The format picks the reader, while the name serves the messages: the refusals expected below
// quote «task.lp» or «task.mps» from here. No file of that name exists, since the text is handed
// over in memory.
TProblemFile Read(const QByteArray& Text, TFileFormat Format = TFileFormat::Lp) {
  return ReadProblemFile(Text, Format, Format == TFileFormat::Lp ? "task.lp" : "task.mps");
}

// Turns a refusal into its message, so that a table of cases can compare plain strings. A text
// that is wrongly accepted yields "(accepted)", which equals no expected message and so fails the
// comparison. An exception of another type is not caught here and fails the test by itself.
QString Refusal(const QByteArray& Text, TFileFormat Format = TFileFormat::Lp) {
  try {
    Read(Text, Format);
  } catch (const EProgramError& Error) {
    return Error.Message();
  }
  return QStringLiteral("(accepted)");
}

// A problem of two variables and two rows, the least number of variables the reader takes, with as
// many rows as it then demands. One row is >= and the other <=, so a lost sign shows up in a
// comparison.
const QByteArray TwoByTwo =
    "Minimize\n obj: x1 + 2 x2\nSubject To\n c1: x1 + 2 x2 >= 4\n c2: 3 x1 + x2 <= 6\nEnd\n";

// The term 0 x3 brings x3 in with a zero cost, and c2, which leaves x3 out, must still get a
// coefficient 0 in its place. The negative right-hand side keeps its sign and its row stays <=:
// -6.5e-3 is expected as exactly -0.0065.
TEST(ProblemFileReading, RowsKeepFileOrderSignsAndExactValues) {
  const TProblemFile File = Read(
      "\\ a comment\nMinimize\n obj: 0.1 x1 + 2 x2 + 0 x3\nSubject To\n"
      " c1: x1 + 2 x2 - 0.35 x3 >= 4\n c2: 3 x1 + x2 <= -6.5e-3\n c3: x2 + x3 >= 1\nEnd\n");
  TExactProblem Expected;
  Expected.Costs = {Exact("0.1"), 2, 0};
  Expected.Rows = {{{1, 2, Exact("-0.35")}, true, 4},
                   {{3, 1, 0}, false, Exact("-0.0065")},
                   {{0, 1, 1}, true, 1}};
  ExpectSameProblem(File.Problem, Expected);
  // One mark per variable is expected even when the file has no section of integer variables, so
  // callers may index the marks by variable without looking at the size first.
  EXPECT_EQ(File.Integer, std::vector<bool>(3, false));
  EXPECT_TRUE(File.Remarks.isEmpty()) << File.Remarks.join(' ').toStdString();
}

// GLPK hands over doubles, so digits beyond a double's precision are gone by the time the program
// sees a number. The rule tested is that the exact value becomes the shortest decimal that gives
// back the same double: 0.1 is then 1/10 and not the long binary fraction stored for it.
TEST(ProblemFileReading, NumbersAreTheShortestDecimalOfGlpksDouble) {
  const struct {
    const char* Written;
    bool KeptAsWritten;
  } Cases[] = {
      {"0.1", true},
      {"123456789012345", true},
      {"0.000123456789012345", true},
      {"1.5e-300", true},
      {"0.1234567890123456", true},      // 16 digits, the shortest of its double
      {"0.12345678901234567", false},    // 17 digits that another 17-digit decimal wins
      {"0.1234567890123456789", false},  // beyond what a double keeps
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Written);
    const QByteArray Text = QByteArray("Minimize\n obj: x1 + x2\nSubject To\n c1: ") +
                            Case.Written + " x1 + x2 >= 1\n c2: x1 >= 1\nEnd\n";
    // The variable's own name hides the function from here on, its initializer included, so the
    // call needs the leading colons to reach the function.
    const TRational Read = ::Read(Text).Problem.Rows[0].Coefficients[0];
    // strtod takes its decimal separator from the C locale. Under a locale with a comma it would
    // stop after the "0" of "0.1", and the expected value itself would be wrong.
    const TCNumberLocale Numbers;
    EXPECT_EQ(Read, ShortestDecimal(std::strtod(Case.Written, nullptr)));
    // Both sides are truth values, so the check works in both directions: a case marked true must
    // come back exactly as written, and one marked false must come back different.
    // 0.1234567890123456789, for instance, cannot survive with its 19 digits.
    EXPECT_EQ(Read == Exact(Case.Written), Case.KeptAsWritten);
  }
}

// A row of the program has one sign and one right-hand side, so whatever has two sides is split,
// the <= half first. Here c1 gives rows 1 and 2, c2 gives row 3 and the bound on x3 gives row 4.
TEST(ProblemFileReading, EqualitiesRangesAndUpperBoundsBecomeRowsWithARemark) {
  const TProblemFile Lp = Read(
      "Minimize\n obj: x1 + x2 + x3\nSubject To\n c1: x1 + x2 = 5\n c2: x2 + x3 >= 1\n"
      "Bounds\n x3 <= 7\nEnd\n");
  // An ASSERT, because the lines below index up to Rows[3], which would run past the end if the
  // split had produced fewer rows.
  ASSERT_EQ(Lp.Problem.ConCount(), 4);
  EXPECT_FALSE(Lp.Problem.Rows[0].GreaterEqual);
  EXPECT_TRUE(Lp.Problem.Rows[1].GreaterEqual);
  EXPECT_EQ(Lp.Problem.Rows[0].Rhs, 5);
  EXPECT_EQ(Lp.Problem.Rows[1].Rhs, 5);
  // Both halves carry the same coefficients and the same right-hand side 5 and differ in the sign
  // alone. Neither half is multiplied by -1 at this stage.
  EXPECT_EQ(Lp.Problem.Rows[1].Coefficients, Lp.Problem.Rows[0].Coefficients);
  // An upper bound becomes a row with 1 at its variable and 0 elsewhere, placed after the rows of
  // the file. Its remark counts rows from 1, hence number 4 for index 3.
  EXPECT_EQ(Lp.Problem.Rows[3].Coefficients, (std::vector<TRational>{0, 0, 1}));
  EXPECT_EQ(Lp.Problem.Rows[3].Rhs, 7);
  EXPECT_FALSE(Lp.Problem.Rows[3].GreaterEqual);
  EXPECT_EQ(Lp.Remarks,
            QStringList({"Равенство «c1» записано двумя ограничениями: 1 (<=) и 2 (>=).",
                         "Граница x3 <= 7 записана ограничением 4."}));

  // MPS ranges: a "G" row with a range R is rhs <= a.x <= rhs + R.
  const TProblemFile Mps = Read(
      "NAME t\nROWS\n N obj\n G r1\n G r2\nCOLUMNS\n x1 obj 1 r1 1\n x1 r2 1\n x2 obj 1 r1 1\n"
      "RHS\n RHS r1 2 r2 1\nRANGES\n RNG r1 3\nENDATA\n",
      TFileFormat::Mps);
  // Row r1 has right-hand side 2 and range 3, so it means 2 <= x1 + x2 <= 5 and gives two rows,
  // with 5 in the <= row and 2 in the >= row. Row r2 has no range and makes the third.
  ASSERT_EQ(Mps.Problem.ConCount(), 3);
  EXPECT_EQ(Mps.Problem.Rows[0].Rhs, 5);
  EXPECT_FALSE(Mps.Problem.Rows[0].GreaterEqual);
  EXPECT_EQ(Mps.Problem.Rows[1].Rhs, 2);
  EXPECT_TRUE(Mps.Problem.Rows[1].GreaterEqual);
  EXPECT_EQ(Mps.Remarks.front(),
            "Двустороннее ограничение «r1» записано двумя ограничениями: 1 (<=) и 2 (>=).");
}

// When the names are x and a number, the number is the variable's place, wherever the name first
// occurs in the file. Otherwise the places follow the order in which the names are met, and a
// remark gives the correspondence.
TEST(ProblemFileReading, VariablesNamedXkAreTakenByTheirNumbersOthersInFileOrder) {
  const TProblemFile Numbered =
      Read("Minimize\n obj: 3 x2 + x1\nSubject To\n c1: x1 + 2 x2 >= 4\n c2: x1 >= 1\nEnd\n");
  // The objective mentions x2 first, so file order would have given 3, 1. Going by the numbers
  // puts the cost 1 of x1 in front, and as nothing was renamed no remark is due.
  EXPECT_EQ(Numbered.Problem.Costs, (std::vector<TRational>{1, 3}));
  EXPECT_EQ(Numbered.Problem.Rows[0].Coefficients, (std::vector<TRational>{1, 2}));
  EXPECT_TRUE(Numbered.Remarks.isEmpty());

  const TProblemFile Named = Read(
      "Minimize\n cost: 3 bread + milk\nSubject To\n c1: milk + 2 bread >= 4\n c2: milk >= "
      "1\nEnd\n");
  // «bread» is met first in the objective and takes the first place, although c1 begins with
  // «milk». The row is then rearranged to match: 2 for bread, 1 for milk.
  EXPECT_EQ(Named.Problem.Costs, (std::vector<TRational>{3, 1}));
  EXPECT_EQ(Named.Problem.Rows[0].Coefficients, (std::vector<TRational>{2, 1}));
  EXPECT_EQ(Named.Remarks, QStringList({"Переменные файла: x1 — «bread», x2 — «milk»."}));
}

// Only "x" and digits without a leading zero number a variable, and only
// "dop" and digits mark an added row; other names are kept in file order.
TEST(ProblemFileReading, NamesThatOnlyLookNumberedAreOrdinary) {
  // One name that does not count as numbered is enough to put all the variables into file order.
  // The file's own x1 stands second in the objective, so it becomes the second variable, with cost
  // 1 after the other's 3.
  for (const char* Name : {"x02", "x2a", "x"}) {
    SCOPED_TRACE(Name);
    const QByteArray First = Name;
    const TProblemFile File =
        Read("Minimize\n obj: 3 " + First + " + x1\nSubject To\n c1: x1 + 2 " + First +
             " >= 4\n c2: x1 >= 1\nEnd\n");
    // Renamed in file order: the first column met is x1.
    EXPECT_EQ(File.Problem.Costs, (std::vector<TRational>{3, 1}));
    EXPECT_FALSE(File.Remarks.isEmpty());
  }
  // Each of these names differs a little from an added row's name, by a missing number, extra
  // characters or a capital letter. The row must count among the ordinary ones, so ConCount is 2
  // and Added stays empty.
  for (const char* Name : {"dop", "dopa", "dop1a", "dop1.5", "Dop1"}) {
    SCOPED_TRACE(Name);
    const TProblemFile File = Read(QByteArray("Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= "
                                              "1\n ") +
                                   Name + ": x2 >= 1\nEnd\n");
    EXPECT_EQ(File.Problem.ConCount(), 2);
    EXPECT_TRUE(File.Problem.Added.empty());
  }
  const TProblemFile Added = Read(
      "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\n dop12: x1 <= 5\nEnd\n");
  // The number need not start at 1: a lone dop12 is an added row all the same. The numbers serve
  // to put added rows in order.
  EXPECT_EQ(Added.Problem.Added.size(), 1u);
}

// The file mixes dop2, dop1 and ordinary rows on purpose. Ordinary rows keep their own order and
// make up ConCount, while the added ones go into a list of their own, sorted by number, so dop1
// comes first although it is written later.
TEST(ProblemFileReading, AddedRowsAreKeptInTheirNumbersOrderAndIntegerMarksKept) {
  const TProblemFile File = Read(
      "Minimize\n obj: x1 + x2 + x3\nSubject To\n dop2: x1 + x3 >= 2\n r1: x1 + x2 >= 4\n"
      " dop1: x2 <= 3\n r2: x2 + x3 >= 1\n r3: x1 + x3 >= 1\nGeneral\n x3 x1\nEnd\n");
  ASSERT_EQ(File.Problem.ConCount(), 3);
  ASSERT_EQ(File.Problem.Added.size(), 2u);
  EXPECT_EQ(File.Problem.Added[0].Coefficients, (std::vector<TRational>{0, 1, 0}));
  EXPECT_EQ(File.Problem.Added[0].Rhs, 3);
  // A ">=" row added after an optimum is offered as the "<=" row it equals.
  EXPECT_EQ(File.Problem.Added[1].Coefficients, (std::vector<TRational>{-1, 0, -1}));
  EXPECT_EQ(File.Problem.Added[1].Rhs, -2);
  EXPECT_FALSE(File.Problem.Added[1].GreaterEqual);
  // The section lists x3 before x1, yet the marks are indexed by variable and the remark names x1
  // first, so the order in the section does not matter.
  EXPECT_EQ(File.Integer, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(File.Remarks.contains(
      "Ограничения dop1, dop2 будут добавлены по одному, каждое после очередного оптимума: оно "
      "появится в группе «Дополнительное ограничение:», и его добавит кнопка «Добавить "
      "ограничение»."));
  EXPECT_TRUE(File.Remarks.contains("Целочисленные переменные: x1, x3."));
}

// An exact note is a comment line naming a row or the objective, then a variable or rhs, then a
// fraction. To GLPK it is a comment, while the reader puts the fraction in place of the rounded
// number: the body says 0.3333333333333333 and the cost becomes 1/3.
TEST(ProblemFileReading, ExactNotesGiveValuesThatTheNumbersCannotCarry) {
  const QByteArray Body =
      "Minimize\n obj: 0.3333333333333333 x1 + x2\nSubject To\n"
      " r1: 0.12345678901234568 x1 + x2 >= 1.6666666666666667\n r2: x1 >= 1\nEnd\n";
  const QByteArray Notes =
      "\\ exact obj x1 1/3\n\\ exact r1 x1 1234567890123456789/10000000000000000000\n"
      "\\ exact r1 rhs 5/3\n";
  const TProblemFile Noted = Read(Notes + Body);
  EXPECT_EQ(Noted.Problem.Costs[0], TRational(1, 3));
  EXPECT_EQ(Noted.Problem.Rows[0].Coefficients[0], Exact("0.1234567890123456789"));
  EXPECT_EQ(Noted.Problem.Rows[0].Rhs, TRational(5, 3));

  // A number edited after saving wins over its note; malformed notes are skipped.
  QByteArray Edited = Notes + "\\ exact r1 x2 2/0\n\\ exact r1 x2 abc\n" + Body;
  // The number no longer agrees with its note of 1/3, so the note has to give way and the cost is
  // 1/2. Otherwise an edit made by hand in the file would be lost without a word.
  Edited.replace("0.3333333333333333 x1", "0.5 x1");
  // Gives x2 in r1 the coefficient 3, the very place the two malformed notes point at. A fraction
  // over zero and a word must leave that 3 alone, and the intact notes must still work: the
  // right-hand side stays 5/3.
  Edited.replace("x2 >= 1.666", "3 x2 >= 1.666");
  const TProblemFile Read = ::Read(Edited);
  EXPECT_EQ(Read.Problem.Costs[0], TRational(1, 2));
  EXPECT_EQ(Read.Problem.Rows[0].Coefficients[1], 3);
  EXPECT_EQ(Read.Problem.Rows[0].Rhs, TRational(5, 3));
}

TEST(ProblemFileReading, WhatGlpkRefusesIsNamedWithItsLineInRussian) {
  const struct {
    const char* Text;
    TFileFormat Format;
    const char* Message;
  } Cases[] = {
      {"Minimize\n obj: x1 + x2\nSubject To\n c1: x1 ++ x2 >= 3\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: пропущено имя переменной"},
      // What is missing is named on its own line, not on the line of the token after it.
      {"Minimize\n obj: x1 + x2\nSubject To\n c1: x1 + x2 >=\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: пропущена правая часть"},
      {"Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >=\n\n\\ next\n r2: x1 >= 1\nEnd\n",
       TFileFormat::Lp, "Файл «task.lp», строка 4: пропущена правая часть"},
      {"Minimize\n obj: x1 + x2\nSubject To\n c1: x1 + x2\n c2: x1 >= 1\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: пропущен знак ограничения <=, >= или ="},
      {"Minimize\n obj: x1 + x2\nSubject To\n c1: x1 + x2 >= End\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: пропущена правая часть"},
      {"garbage\n", TFileFormat::Lp, "Файл «task.lp», строка 1: нет слова Minimize или Maximize"},
      {"Minimize\n obj: x1\nSubject To\n c1: x1 >= 1\n c1: x1 >= 2\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 5: ограничение «c1» задано дважды"},
      {"Minimize\n obj: x1\nSubject To\n c1: x1 >= 1e999\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: число «1e999» слишком велико"},
      {"Minimize\n obj: x1 ^ x2\nSubject To\n c1: x1 >= 1\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 2: недопустимый символ «^»"},
      // A character of several bytes whole, with its code; a byte of no
      // character by its value.
      {"Minimize\n obj: x1 + Ж2 \\ Жук\nSubject To\n c1: x1 >= 1\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 2: недопустимый символ «Ж» (U+0416)"},
      {"Minimize\n obj: x1 + x2\nSubject To\n c1: x1 + €3 >= 1\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 4: недопустимый символ «€» (U+20AC)"},
      {"Minimize\n obj: x1 + \xff\xfe\nEnd\n", TFileFormat::Lp,
       "Файл «task.lp», строка 2: недопустимый байт 0xFF: файл не текстовый или не в кодировке "
       "UTF-8"},
      {"   \n\n", TFileFormat::Lp, "Файл «task.lp» пуст"},
      {"NAME t\nROWS\n N obj\n G r1\nCOLUMNS\n x1 obj 1 r1 2\n x1 obj 1\nRHS\n RHS r1 1\nENDATA\n",
       TFileFormat::Mps, "Файл «task.mps», строка 7: коэффициент в строке «obj» задан дважды"},
      {"NAME t\nROWS\n N obj\n G r1\nCOLUMNS\n x1 obj 1 r1 two\nENDATA\n", TFileFormat::Mps,
       "Файл «task.mps», строка 6: «two» не является числом"},
      {"NAME t\nROWS\n N obj\n G r1\nCOLUMNS\n x1 obj 1 r9 1\nENDATA\n", TFileFormat::Mps,
       "Файл «task.mps», строка 6: нет строки «r9»"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    // The expected messages hold Cyrillic letters in the source, so they are decoded as UTF-8
    // explicitly. The text under test passes as raw bytes, which lets one case contain bytes that
    // form no character.
    EXPECT_EQ(Refusal(Case.Text, Case.Format), QString::fromUtf8(Case.Message));
  }
}

// Three differences of form that must not change the problem read: a mark at the start, two-byte
// line ends and fields laid out in fixed columns.
TEST(ProblemFileReading, WindowsLineEndsAByteOrderMarkAndFixedMpsAreRead) {
  // The mark goes in front of the first keyword, where a reader that did not skip it would meet
  // three stray bytes instead of Minimize.
  QByteArray Windows = "\xEF\xBB\xBF" + TwoByTwo;
  Windows.replace("\n", "\r\n");
  ExpectSameProblem(Read(Windows).Problem, Read(TwoByTwo).Problem);
  // Fixed MPS, where a name may hold a blank, which the free format cannot read.
  const TProblemFile Fixed = Read(
      "NAME          FIXED\nROWS\n N  COST\n G  ROW A\n L  ROW B\nCOLUMNS\n"
      "    X ONE     COST               1.0   ROW A              1.0\n"
      "    X ONE     ROW B              1.0\n"
      "    X TWO     COST               2.0   ROW A              1.0\n"
      "RHS\n    RHS       ROW A              2.0   ROW B              5.0\nENDATA\n",
      TFileFormat::Mps);
  // Names with a blank inside are ordinary names, so the variables follow file order: «X ONE» with
  // cost 1, then «X TWO» with cost 2. The caller passes just Mps, so telling the fixed layout from
  // the free one is left to the reader.
  EXPECT_EQ(Fixed.Problem.Costs, (std::vector<TRational>{1, 2}));
  ASSERT_EQ(Fixed.Problem.ConCount(), 2);
  EXPECT_EQ(Fixed.Problem.Rows[1].Rhs, 5);
}

// These texts are well formed for GLPK but fall outside what the program solves. Each message
// names the rule broken and, where there is one, the row or variable at fault by its name in the
// file.
TEST(ProblemFileReading, WhatTheProgramDoesNotSolveIsRefusedNamingTheRowOrVariable) {
  QByteArray Wide = "Minimize\n obj:";
  QByteArray WideRows = "Subject To\n";
  // One variable past the limit of 50, each with a row of its own so that rows are not fewer than
  // variables. The text thus has 51 rows as well, and the expected message shows that the
  // variables are checked first.
  for (int j = 1; j <= 51; ++j) {
    Wide += " + x" + QByteArray::number(j);
    WideRows += " c" + QByteArray::number(j) + ": x" + QByteArray::number(j) + " >= 1\n";
  }
  QByteArray Tall = "Minimize\n obj: x1 + x2\nSubject To\n";
  // Stops at 49 so that two cases can reach 51 in different ways: an equality, which counts as two
  // rows, and two added dop rows. A count of the rows as they stand in the file would give 50 for
  // the first and let it through.
  for (int i = 1; i <= 49; ++i) {
    Tall += " c" + QByteArray::number(i) + ": x1 + x2 >= 1\n";
  }
  const struct {
    const char* Rule;
    QByteArray Text;
    const char* Message;
  } Cases[] = {
      {"maximisation", "Maximize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nEnd\n",
       "Файл «task.lp»: задача на максимум, а программа решает задачи на минимум; умножьте "
       "целевую функцию на −1 и запишите Minimize"},
      {"negative cost", "Minimize\n obj: x1 - 3 x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nEnd\n",
       "Файл «task.lp»: коэффициент целевой функции при переменной «x2» отрицателен (-3), а "
       "программа требует неотрицательных"},
      {"more than 50 variables", Wide + "\n" + WideRows + "End\n",
       "Файл «task.lp»: переменных 51, а программа решает задачи не более чем с 50 переменными"},
      {"one variable", "Minimize\n obj: x1\nSubject To\n c1: x1 >= 1\nEnd\n",
       "Файл «task.lp»: переменных 1, а в задаче их должно быть не меньше двух"},
      {"more than 50 rows", Tall + " c50: x1 + x2 = 3\nEnd\n",
       "Файл «task.lp»: ограничений 51 (с границами переменных, равенствами по два и "
       "дополнительными ограничениями dop), а программа принимает не более 50"},
      {"more than 50 rows with added ones", Tall + " dop1: x1 <= 3\n dop2: x1 <= 2\nEnd\n",
       "Файл «task.lp»: ограничений 51 (с границами переменных, равенствами по два и "
       "дополнительными ограничениями dop), а программа принимает не более 50"},
      {"fewer rows than variables",
       "Minimize\n obj: x1 + x2 + x3\nSubject To\n c1: x1 + x2 + x3 >= 1\n c2: x1 >= 1\nEnd\n",
       "Файл «task.lp»: ограничений 2 меньше, чем переменных (3), а программе нужно не меньше "
       "ограничений, чем переменных"},
      {"free variable",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n x2 free\nEnd\n",
       "Файл «task.lp»: переменная «x2» свободна (free), а программа решает задачи только с x ≥ 0"},
      {"negative lower bound",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n x1 >= -2\nEnd\n",
       "Файл «task.lp»: переменная «x1» может быть отрицательной (нижняя граница -2), а "
       "программа решает задачи только с x ≥ 0"},
      {"no lower bound",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n -inf <= x1 <= 4\n"
       "End\n",
       "Файл «task.lp»: переменная «x1» может быть отрицательной (нижней границы нет), а "
       "программа решает задачи только с x ≥ 0"},
      {"positive lower bound",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n x2 >= 1.5\nEnd\n",
       "Файл «task.lp»: у переменной «x2» нижняя граница 1.5, а программа решает задачи только с "
       "границей x ≥ 0; запишите её ограничением задачи"},
      {"zero upper bound",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\nBounds\n x2 = 0\nEnd\n",
       "Файл «task.lp»: у переменной «x2» верхняя граница равна 0, а программа решает задачи "
       "только с ненулевыми правыми частями"},
      {"zero right-hand side",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x1 - x2 <= 0\nEnd\n",
       "Файл «task.lp»: у ограничения «c2» правая часть равна 0, а программа решает задачи "
       "только с ненулевыми правыми частями"},
      {"zero right-hand side of an added row",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\n dop1: x1 <= 0\nEnd\n",
       "Файл «task.lp»: у дополнительного ограничения «dop1» правая часть равна 0, а программа "
       "решает задачи только с ненулевыми правыми частями"},
      {"added equality",
       "Minimize\n obj: x1 + x2\nSubject To\n c1: x1 >= 1\n c2: x2 >= 1\n dop1: x1 = 2\nEnd\n",
       "Файл «task.lp»: дополнительное ограничение «dop1» должно быть неравенством <= или >="},
      {"constant term",
       "NAME t\nROWS\n N obj\n G r1\n G r2\nCOLUMNS\n x1 obj 1 r1 1\n x2 obj 1 r2 1\nRHS\n"
       " RHS r1 1 r2 1\n RHS obj 5\nENDATA\n",
       "Файл «task.mps»: в целевой функции есть постоянное слагаемое 5, а программа решает "
       "задачи без него"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Rule);
    // Only the MPS texts of this table begin with NAME, so the start of the text decides the
    // format and the table needs no column for it.
    const TFileFormat Format = Case.Text.startsWith("NAME") ? TFileFormat::Mps : TFileFormat::Lp;
    EXPECT_EQ(Refusal(Case.Text, Format), QString::fromUtf8(Case.Message));
  }
}

// What GLPK itself reads from our text: the nearest doubles, the names, the signs.
TEST(ProblemFileWriting, GlpkReadsTheNearestDoublesUnderOurNames) {
  // A fixed seed makes every run go through the same problems, so a failing case can be repeated.
  std::mt19937_64 Random(7);
  QTemporaryDir Folder;
  // The remainders vary the sizes independently: 2 to 6 variables, 5 to 8 rows and up to 2 added
  // rows. Case 4 has 6 variables and 5 rows, which ReadProblemFile would refuse, but here GLPK
  // reads the text directly.
  for (int Case = 0; Case < 40; ++Case) {
    const TFileFormat Format = Case % 2 ? TFileFormat::Mps : TFileFormat::Lp;
    const TExactProblem Problem = RandomExactProblem(Random, 2 + Case % 5, 5 + Case % 4, Case % 3);
    const QString Path = Folder.filePath(QStringLiteral("written"));
    WriteFile(Path, ProblemFileText(Problem, {}, Format));
    glp_prob* Lp = glp_create_prob();
    // Keeps GLPK's own reading messages out of the test output. The switch belongs to GLPK as a
    // whole and not to this problem object, so it is turned on again right after reading.
    glp_term_out(GLP_OFF);
    // GLPK reads numbers with the point, as glpsol does, whatever the locale.
    const TCNumberLocale Numbers;
    // As the program reads MPS: without glpsol's tolerance, which drops numbers below 1e-12.
    glp_mpscp Parameters;
    // Fills the whole structure with GLPK's defaults and so has to come before the tolerance is
    // changed, or it would overwrite the change.
    glp_init_mpscp(&Parameters);
    Parameters.tol_mps = 0.0;
    const int Code =
        Format == TFileFormat::Lp
            ? glp_read_lp(Lp, nullptr, Path.toLocal8Bit().constData())
            : glp_read_mps(Lp, GLP_MPS_FILE, &Parameters, Path.toLocal8Bit().constData());
    glp_term_out(GLP_ON);
    // Nothing below makes sense for a problem that was not read. The message prints the file as
    // written, because the next case overwrites the same path.
    ASSERT_EQ(Code, 0) << FileBytes(Path).toStdString();
    const int n = Problem.VarCount();
    ASSERT_EQ(glp_get_num_cols(Lp), n);
    // Added rows are ordinary rows to GLPK, so its count is that of both lists together.
    ASSERT_EQ(glp_get_num_rows(Lp), Problem.ConCount() + static_cast<int>(Problem.Added.size()));
    for (int j = 1; j <= n; ++j) {
      EXPECT_EQ(glp_get_col_name(Lp, j), "x" + std::to_string(j));
      // Exact equality of doubles is meant: the text must lead GLPK to the very double GlpkDouble
      // gives for the exact value. GLPK numbers columns from 1, and the vectors here start at 0.
      EXPECT_EQ(glp_get_obj_coef(Lp, j), GlpkDouble(Problem.Costs[j - 1]));
    }
    // GLPK fills these arrays from element 1 and leaves element 0 unused, so they need one place
    // more than the number of variables.
    std::vector<int> Index(n + 1);
    std::vector<double> Value(n + 1);
    for (int i = 1; i <= glp_get_num_rows(Lp); ++i) {
      const bool Added = i > Problem.ConCount();
      // Rows past ConCount belong to the added list. With 5 ordinary rows, row 6 is Added[0] and
      // must be named dop1, since the numbers of added rows start again from 1.
      const TExactRow& Row =
          Added ? Problem.Added[i - 1 - Problem.ConCount()] : Problem.Rows[i - 1];
      EXPECT_EQ(glp_get_row_name(Lp, i),
                (Added ? "dop" + std::to_string(i - Problem.ConCount()) : "r" + std::to_string(i)));
      // A >= row has a lower bound and no upper one, and a <= row the reverse, so the sign decides
      // both the type expected and which of the two bounds holds the right-hand side.
      EXPECT_EQ(glp_get_row_type(Lp, i), Row.GreaterEqual ? GLP_LO : GLP_UP);
      EXPECT_EQ(Row.GreaterEqual ? glp_get_row_lb(Lp, i) : glp_get_row_ub(Lp, i),
                GlpkDouble(Row.Rhs));
      // GLPK returns the nonzero elements of a row, in an order of its own. Spreading them over a
      // row of zeros lets each variable be compared, so a coefficient dropped by mistake shows as
      // 0.0 against its true value.
      std::vector<double> Dense(n + 1, 0.0);
      const int Length = glp_get_mat_row(Lp, i, Index.data(), Value.data());
      for (int k = 1; k <= Length; ++k) {
        Dense[Index[k]] = Value[k];
      }
      for (int j = 1; j <= n; ++j) {
        EXPECT_EQ(Dense[j], GlpkDouble(Row.Coefficients[j - 1])) << "row " << i << ", x" << j;
      }
    }
    glp_delete_prob(Lp);
  }
}

// The full circle of writer and reader. Unlike the test above, which compares the nearest doubles,
// this one demands equal rationals, so numbers that no double holds have to get through by their
// exact notes.
TEST(ProblemFileWriting, SavedAndReadGiveTheSameExactProblemAndMarks) {
  std::mt19937_64 Random(20240607);
  for (int Case = 0; Case < 300; ++Case) {
    const TFileFormat Format = Case % 2 ? TFileFormat::Mps : TFileFormat::Lp;
    const int n = 2 + static_cast<int>(Random() % 9);
    const int Added = static_cast<int>(Random() % 4);
    // Never fewer rows than variables, as the reader requires. The largest case has 10 variables
    // and 15 rows with 3 added ones, far below the limit of 50.
    const int m = n + static_cast<int>(Random() % 6);
    const TExactProblem Problem = RandomExactProblem(Random, n, m, Added);
    std::vector<bool> Integer;
    for (int j = 0; j < n; ++j) {
      // Marks about a third of the variables. A draw with no mark at all must also come back as a
      // full vector of false values.
      Integer.push_back(Random() % 3 == 0);
    }
    const QByteArray Text = ProblemFileText(Problem, Integer, Format);
    SCOPED_TRACE(Text.toStdString());
    const TProblemFile File = Read(Text, Format);
    ExpectSameProblem(File.Problem, Problem);
    EXPECT_EQ(File.Integer, Integer);
    // Tiny values travel in exact notes: none is said to be read as 0.
    EXPECT_TRUE(File.Remarks.filter(QStringLiteral("прочитано как 0")).isEmpty());
  }
}

// A number no zero but below the normal doubles is read by GLPK as 0, and
// the remarks name it with its line; one in a name or a comment is no number.
TEST(ProblemFileReading, NumbersThatGlpkReadsAsZeroAreNamed) {
  const TProblemFile Lp = Read(
      "Minimize\n obj: 4.9e-324 x1 + x2 \\ 1e-999\nSubject To\n"
      " r1: 1e-400 x1 + 2 x2 >= 4\n r2: 3 x1 + x2 + 0 y1e400 >= 6\n r3: x1 + 2.5e-308 x2 >= 1\n"
      " r4: 0.0000e-400 x1 + x2 >= 2\nEnd\n");
  EXPECT_EQ(Lp.Problem.Costs[0], 0);
  EXPECT_EQ(Lp.Problem.Rows[0].Coefficients[0], 0);
  // Filtered because the list holds another remark as well: y1e400 is an ordinary name, so the
  // variables are renamed in file order and the correspondence is reported.
  EXPECT_EQ(Lp.Remarks.filter(QStringLiteral("прочитано как 0")),
            QStringList({"Число 4.9e-324 в строке 2 по модулю меньше 2.2E-308 и прочитано как 0.",
                         "Число 1e-400 в строке 4 по модулю меньше 2.2E-308 и прочитано как 0."}));
  const TProblemFile Mps = Read(
      "NAME t\nROWS\n N obj\n G r1\n G r2\nCOLUMNS\n x1 obj 1 r1 1e-99999\n"
      " x1 r2 1\n x2 obj 1 r1 1\n x2 r2 -1e-310\nRHS\n RHS r1 1 r2 1\nENDATA\n",
      TFileFormat::Mps);
  // The remark speaks of the size of the number, so it quotes 1e-310 without the minus sign that
  // the file has.
  EXPECT_EQ(Mps.Remarks.filter(QStringLiteral("прочитано как 0")),
            QStringList({"Число 1e-99999 в строке 7 по модулю меньше 2.2E-308 и прочитано как 0.",
                         "Число 1e-310 в строке 10 по модулю меньше 2.2E-308 и прочитано как 0."}));
}

// 0.1 and -2.5 come back exactly as the shortest decimals of their doubles and need no note. 1/3
// has no finite decimal and the 19-digit number exceeds a double, so two notes are due, and the
// counts below rule out more.
TEST(ProblemFileWriting, OnlyValuesTheNumbersCannotCarryGetAnExactNote) {
  TExactProblem Problem;
  Problem.Costs = {Exact("0.1"), 2};
  Problem.Rows = {{{1, Exact("1/3")}, true, 4},
                  {{Exact("-2.5"), 1}, false, Exact("0.1234567890123456789")}};
  const QByteArray Lp = ProblemFileText(Problem, {false, true}, TFileFormat::Lp);
  EXPECT_TRUE(Lp.contains("\\ exact r1 x2 1/3\n"));
  EXPECT_TRUE(Lp.contains("\\ exact r2 rhs 1234567890123456789/10000000000000000000\n"));
  EXPECT_EQ(Lp.count("\\ exact "), 2);
  // The writer puts a sign before each term and spells out coefficients of 1. These checks fix the
  // text itself, so a change of layout that reads back equally well still fails here.
  EXPECT_TRUE(Lp.contains(" obj: + 0.1 x1 + 2 x2\n"));
  EXPECT_TRUE(Lp.contains(" r1: + 1 x1 + 0.3333333333333333 x2 >= 4\n"));
  EXPECT_TRUE(Lp.contains(" r2: - 2.5 x1 + 1 x2 <= 0.12345678901234568\n"));
  EXPECT_TRUE(Lp.contains("General\n x2\nEnd\n"));
  const QByteArray Mps = ProblemFileText(Problem, {false, true}, TFileFormat::Mps);
  EXPECT_TRUE(Mps.contains("* exact r1 x2 1/3\n"));
  // The same two notes, now behind an asterisk, which starts a comment line in MPS.
  EXPECT_EQ(Mps.count("* exact "), 2);
}

}  // namespace
