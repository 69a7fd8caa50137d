/*
 * Makes random exact problems, compares two problems value by value, and asks glpsol what it makes
 * of a problem file. The random values are built as rationals from digit strings and powers of
 * ten, so no rounding enters them. The draws come from the caller's generator, so their order
 * decides which problem a seed gives. glpsol runs as a separate process that writes its solution
 * into a temporary folder; the status line there becomes a TLpResult, and a status that is neither
 * an optimum nor infeasible throws.
 */
#include "support/file_problems.h"

#include "files/exact_numbers.h"
#include "method/rational_text.h"
#include "window/dialog.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

bool Chance(std::mt19937_64& Random, double Probability) {
  return std::bernoulli_distribution(Probability)(Random);
}

long Uniform(std::mt19937_64& Random, long Low, long High) {
  return std::uniform_int_distribution<long>(Low, High)(Random);
}

// Digits times ten to the Exponent, exactly: "125" with -2 is 125 / 100 = 5/4. GMP's power takes
// an unsigned exponent, so the sign picks between dividing and multiplying.
TRational Decimal(const char* Digits, long Exponent) {
  TRational Value(mpz_class(Digits, 10));
  mpz_class Power;
  mpz_ui_pow_ui(Power.get_mpz_t(), 10,
                static_cast<unsigned long>(Exponent < 0 ? -Exponent : Exponent));
  if (Exponent < 0) {
    Value /= Power;
  } else {
    Value *= Power;
  }
  return Value;
}

std::string RandomDigits(std::mt19937_64& Random, int Count) {
  // The first digit is 1 to 9, so the number has exactly Count significant places and is never 0.
  std::string Digits(1, static_cast<char>('1' + Uniform(Random, 0, 8)));
  for (int I = 1; I < Count; ++I) {
    Digits += static_cast<char>('0' + Uniform(Random, 0, 9));
  }
  return Digits;
}

TRational NonZero(std::mt19937_64& Random) {
  TRational Value;
  // Draws again on 0, so one call may take several values from the generator.
  do {
    Value = RandomExactValue(Random);
  } while (Value == 0);
  return Value;
}

QString Text(const TRational& Value) {
  return QString::fromStdString(Value.get_str(10));
}

}  // namespace

void PrintTo(const QString& Text, std::ostream* Out) {
  *Out << '"' << Text.toStdString() << '"';
}

TRational RandomExactValue(std::mt19937_64& Random) {
  TRational Value;
  // Ten kinds with equal chances: about one value in ten is 0.
  switch (Uniform(Random, 0, 9)) {
    case 0:
      Value = 0;
      break;
    case 1:
      Value = TRational(Uniform(Random, 1, 99));
      break;
    case 2:
      Value = Decimal(RandomDigits(Random, static_cast<int>(Uniform(Random, 1, 15))).c_str(),
                      Uniform(Random, -8, 3));
      break;
    case 3:
      Value = Decimal(RandomDigits(Random, static_cast<int>(Uniform(Random, 16, 17))).c_str(),
                      Uniform(Random, -18, 0));
      break;
    case 4:
      Value = Decimal(RandomDigits(Random, static_cast<int>(Uniform(Random, 18, 30))).c_str(),
                      Uniform(Random, -30, -10));
      break;
    case 5:
      // The factor 3 gives fractions without a finite decimal, such as 1/3, unless the numerator
      // cancels it, as in 6/3.
      Value = TRational(Uniform(Random, 1, 50), Uniform(Random, 1, 50) * 3);
      break;
    case 6:
      Value = TRational(mpz_class(RandomDigits(Random, 25), 10),
                        mpz_class(RandomDigits(Random, 23), 10));
      break;
    case 7:
      // Subnormal as a double: GLPK reads it as 0; only the exact note keeps it.
      Value = Decimal(RandomDigits(Random, 3).c_str(), -312);
      break;
    case 8:
      // At most 99999E300, just under 1E305, which a double can still hold.
      Value = Decimal(RandomDigits(Random, 5).c_str(), Uniform(Random, 100, 300));
      break;
    default:
      Value = Decimal(RandomDigits(Random, 2).c_str(), -Uniform(Random, 1, 2));
      break;
  }
  // GMP does not reduce a fraction built from two integers, yet its comparisons and arithmetic
  // expect lowest terms: 6/3 must become 2/1 here.
  Value.canonicalize();
  // Negating a GMP value yields an expression object, so it is converted to give both branches one
  // type. A 0 stays 0.
  return Chance(Random, 0.4) ? TRational(-Value) : Value;
}

TExactProblem RandomExactProblem(std::mt19937_64& Random, int n, int m, int Added) {
  TExactProblem Problem;
  for (int j = 0; j < n; ++j) {
    // The sign is dropped to keep costs nonnegative; a cost may still be 0.
    Problem.Costs.push_back(abs(RandomExactValue(Random)));
  }
  // Coefficients may be 0, but the right-hand side is drawn until it is not.
  const auto RandomRow = [&](bool GreaterEqual) {
    TExactRow Row;
    for (int j = 0; j < n; ++j) {
      Row.Coefficients.push_back(RandomExactValue(Random));
    }
    Row.GreaterEqual = GreaterEqual;
    Row.Rhs = NonZero(Random);
    return Row;
  };
  for (int i = 0; i < m; ++i) {
    Problem.Rows.push_back(RandomRow(Chance(Random, 0.5)));
  }
  for (int k = 0; k < Added; ++k) {
    Problem.Added.push_back(RandomRow(false));
  }
  return Problem;
}

void ExpectSameProblem(const TExactProblem& Actual, const TExactProblem& Expected) {
  ASSERT_EQ(Actual.VarCount(), Expected.VarCount());
  for (int j = 0; j < Expected.VarCount(); ++j) {
    ASSERT_EQ(Actual.Costs[j], Expected.Costs[j]) << "cost of x" << j + 1;
  }
  // ASSERT leaves only this lambda: after a difference in the constraints the added rows are still
  // compared. The sizes are compared first, so the indexing below stays inside both vectors.
  const auto SameRows = [](const std::vector<TExactRow>& A, const std::vector<TExactRow>& E,
                           const char* Kind) {
    ASSERT_EQ(A.size(), E.size()) << Kind;
    for (std::size_t i = 0; i < E.size(); ++i) {
      ASSERT_EQ(A[i].GreaterEqual, E[i].GreaterEqual) << Kind << " row " << i + 1 << " sign";
      ASSERT_EQ(A[i].Rhs, E[i].Rhs)
          << Kind << " row " << i + 1 << " rhs " << Text(A[i].Rhs).toStdString() << " vs "
          << Text(E[i].Rhs).toStdString();
      ASSERT_EQ(A[i].Coefficients.size(), E[i].Coefficients.size());
      for (std::size_t j = 0; j < E[i].Coefficients.size(); ++j) {
        ASSERT_EQ(A[i].Coefficients[j], E[i].Coefficients[j])
            << Kind << " row " << i + 1 << " x" << j + 1 << ": "
            << Text(A[i].Coefficients[j]).toStdString() << " vs "
            << Text(E[i].Coefficients[j]).toStdString();
      }
    }
  };
  SameRows(Actual.Rows, Expected.Rows, "constraint");
  SameRows(Actual.Added, Expected.Added, "added");
}

void WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
  ASSERT_EQ(File.write(Bytes), Bytes.size());
}

QByteArray FileBytes(const QString& Path) {
  QFile File(Path);
  // A file that cannot be opened reads as empty, the same as an empty file.
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

namespace {

// The outcome a line of glpsol's solution states: "s bas ROWS COLUMNS PRIMAL
// DUAL OBJECTIVE" (f feasible, n no feasible solution) or "s mip ROWS COLUMNS
// STATUS OBJECTIVE" (o optimal, n no integer point); none for other lines.
std::optional<TLpResult> Outcome(const QList<QByteArray>& Words) {
  // The word count and the second word tell the two kinds apart. "s bas 2 2 f f 2.8" has seven
  // words: primal status at 4, dual status at 5, objective at 6. "s mip 2 2 o 3" has six, with the
  // objective at 5.
  const bool Basic = Words.size() == 7 && Words[0] == "s" && Words[1] == "bas";
  const bool Integer = Words.size() == 6 && Words[0] == "s" && Words[1] == "mip";
  if (!Basic && !Integer) {
    return std::nullopt;
  }
  // Word 4 holds the primal status in one kind and the integer status in the other, and "n" means
  // no solution in both.
  if (Words[4] == "n") {
    return TLpResult{TLpStatus::Infeasible, 0.0, {}};
  }
  // A basic solution is optimal only when it is both primal and dual feasible; "f" with another
  // dual status, as for an unbounded problem, falls through to the throw.
  if (Basic && Words[4] == "f" && Words[5] == "f") {
    return TLpResult{TLpStatus::Optimal, Words[6].toDouble(), {}};
  }
  if (Integer && Words[4] == "o") {
    return TLpResult{TLpStatus::Optimal, Words[5].toDouble(), {}};
  }
  throw std::runtime_error("glpsol ended with " + Words.join(' ').toStdString());
}

// glpsol with the arguments given, and the outcome its solution file states.
TLpResult GlpsolOutcome(QStringList Arguments) {
  // The folder is deleted when this function ends, so the solution is parsed before returning.
  QTemporaryDir Folder;
  const QString Solution = Folder.filePath(QStringLiteral("solution.txt"));
  QProcess Glpsol;
  Arguments << QStringLiteral("-w") << Solution;
  Glpsol.start(QStringLiteral("glpsol"), Arguments);
  // The wait is in milliseconds, one minute at most, and also fails when glpsol could not be
  // started.
  if (!Glpsol.waitForFinished(60000) || Glpsol.exitCode() != 0) {
    throw std::runtime_error("glpsol failed: " + Glpsol.readAllStandardOutput().toStdString());
  }
  for (const QByteArray& Line : FileBytes(Solution).split('\n')) {
    // simplified() folds runs of spaces into one, which the word counts in Outcome rely on. The
    // first line that states an outcome decides.
    if (const std::optional<TLpResult> Result = Outcome(Line.simplified().split(' '))) {
      return *Result;
    }
  }
  throw std::runtime_error("glpsol wrote no solution");
}

}  // namespace

TLpResult SolveWithGlpsol(const QString& Path, TFileFormat Format) {
  // With --nomip glpsol ignores integer marks and writes an "s bas" line.
  return GlpsolOutcome(
      {Format == TFileFormat::Lp ? QStringLiteral("--lp") : QStringLiteral("--freemps"), Path,
       QStringLiteral("--nomip"), QStringLiteral("--nopresol")});
}

TLpResult SolveWholeLpFileWithGlpsol(const QString& Path) {
  // Without --nomip a file with integer variables is solved as an integer program and yields an "s
  // mip" line, which is why Outcome reads both kinds.
  return GlpsolOutcome({QStringLiteral("--lp"), Path});
}
