// Reads arbitrary texts as problem files. The first byte picks the format
// (even: CPLEX LP, odd: MPS), the rest is the file. A text must give either
// the program's refusal naming the file, or a problem the program solves
// (2..50 variables, at least as many rows, at most 50 with the added ones,
// costs >= 0, no right-hand side 0) that, written and read again, is the same
// problem exactly, with the same integer marks.

#include "files/problem_reading.h"
#include "files/problem_writer.h"
#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool Condition, const char* What) {
  if (!Condition) {
    std::fprintf(stderr, "%s\n", What);
    std::abort();
  }
}

bool SameRows(const std::vector<TExactRow>& A, const std::vector<TExactRow>& B) {
  if (A.size() != B.size()) {
    return false;
  }
  for (std::size_t i = 0; i < A.size(); ++i) {
    if (A[i].GreaterEqual != B[i].GreaterEqual || A[i].Rhs != B[i].Rhs ||
        A[i].Coefficients != B[i].Coefficients) {
      return false;
    }
  }
  return true;
}

void CheckProblem(const TProblemFile& File) {
  const TExactProblem& P = File.Problem;
  const int n = P.VarCount();
  Require(n >= 2 && n <= 50, "variable count");
  Require(P.ConCount() >= n, "fewer rows than variables");
  Require(P.ConCount() + static_cast<int>(P.Added.size()) <= 50, "too many rows");
  Require(static_cast<int>(File.Integer.size()) == n, "integer marks");
  for (const TRational& Cost : P.Costs) {
    Require(Cost >= 0, "negative cost");
  }
  for (const std::vector<TExactRow>* Rows : {&P.Rows, &P.Added}) {
    for (const TExactRow& Row : *Rows) {
      Require(static_cast<int>(Row.Coefficients.size()) == n, "row width");
      Require(Row.Rhs != 0, "zero right-hand side");
    }
  }
  for (const TExactRow& Row : P.Added) {
    Require(!Row.GreaterEqual, "an added row that is not <=");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) {
    return 0;
  }
  const TFileFormat Format = Data[0] % 2 ? TFileFormat::Mps : TFileFormat::Lp;
  const QString Name = Format == TFileFormat::Lp ? "fuzz.lp" : "fuzz.mps";
  const QByteArray Text(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
  TProblemFile File;
  try {
    File = ReadProblemFile(Text, Format, Name);
  } catch (const EProgramError& Error) {
    Require(Error.Message().startsWith(QStringLiteral("Файл «") + Name + QStringLiteral("»")),
            "a refusal that does not name the file");
    return 0;
  }
  CheckProblem(File);
  const QByteArray Written = ProblemFileText(File.Problem, File.Integer, Format);
  const TProblemFile Again = ReadProblemFile(Written, Format, Name);
  Require(Again.Problem.Costs == File.Problem.Costs, "costs changed on the round trip");
  Require(SameRows(Again.Problem.Rows, File.Problem.Rows), "rows changed on the round trip");
  Require(SameRows(Again.Problem.Added, File.Problem.Added),
          "added rows changed on the round trip");
  Require(Again.Integer == File.Integer, "integer marks changed on the round trip");
  return 0;
}
