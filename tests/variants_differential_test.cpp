// 1,000 variants over a table of settings, each checked by means that share
// nothing with the generator: the exact solver written for the tests walks
// every part of the answer key and looks at every tableau on the way (the
// denominators, the unique choices, no degenerate step unless allowed, the
// steps in their range, a unique optimum), GLPK's exact simplex method and
// its branch and cut give the same optima, and glpsol reads the variant's LP
// file to the same last optimum; the program's own reader gives the problem back.
#include "files/problem_reading.h"
#include "method/rational.h"
#include "method/variant_search.h"
#include "support/file_problems.h"
#include "support/glpk_oracle.h"
#include "support/reference_simplex.h"
#include "support/variant_settings.h"
#include "variants/variant_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Variants 1 .. Count of each setting: 1,000 in all, fewer of the large ones.
struct TSettingsCase {
  const char* Name;
  TVariantSettings Settings;
  int Count;
};

void PrintTo(const TSettingsCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

constexpr TVariantNumbers Integers = TVariantNumbers::Integers;
constexpr TVariantNumbers Decimal = TVariantNumbers::OneDecimal;

// n x m, the steps, the kind and range of the numbers, the denominator.
TVariantSettings Settings(int n, int m, int MinSteps, int MaxSteps, TVariantNumbers Numbers,
                          int Low, int High, int Denominator) {
  return WithNumbers(VariantSettings(n, m, MinSteps, MaxSteps, Denominator), Numbers, Low, High);
}

const TSettingsCase SettingsCases[] = {
    {"Two", Settings(2, 2, 1, 2, Integers, 0, 9, 10), 60},
    {"TwoByThreePositive", Settings(2, 3, 2, 3, Integers, 1, 9, 10), 70},
    {"Three", Settings(3, 3, 2, 3, Integers, 0, 9, 10), 70},
    {"ThreeByFourNegative", Settings(3, 4, 2, 4, Integers, -3, 9, 10), 60},
    {"FourByFive", Settings(4, 5, 2, 4, Integers, 0, 9, 10), 50},
    {"Five", Settings(5, 5, 2, 4, Integers, 0, 9, 10), 50},
    {"SixByEight", Settings(6, 8, 2, 4, Integers, 0, 6, 12), 25},
    {"EightByTen", Settings(8, 10, 2, 4, Integers, 0, 9, 10), 10},
    {"FiveBySixLonger", Settings(5, 6, 3, 5, Integers, 0, 9, 10), 15},
    {"DecimalThreeByFour", Settings(3, 4, 2, 3, Decimal, 0, 5, 10), 50},
    {"DecimalFour", Settings(4, 4, 2, 3, Decimal, 0, 5, 20), 50},
    {"AddedTwoByThree", WithAdded(Settings(2, 3, 1, 3, Integers, 0, 9, 5)), 60},
    {"AddedFourByFive", WithAdded(Settings(4, 5, 2, 3, Integers, 0, 9, 10)), 50},
    {"AddedDecimalThree", WithAdded(Settings(3, 3, 2, 3, Decimal, 0, 5, 10)), 40},
    {"IntegerTwo", WithCuts(Settings(2, 2, 1, 2, Integers, 1, 9, 10), 3), 70},
    {"IntegerThreeByFour", WithCuts(Settings(3, 4, 2, 3, Integers, 0, 9, 10), 2), 60},
    {"IntegerFour", WithCuts(Settings(4, 4, 2, 4, Integers, 0, 9, 16), 3), 50},
    {"IntegerDecimalTwoByFour", WithCuts(Settings(2, 4, 1, 2, Decimal, 0, 3, 10), 3), 50},
    {"AddedAndInteger", WithCuts(WithAdded(Settings(3, 4, 2, 3, Integers, 0, 9, 10)), 3), 40},
    {"DegenerateStep", WithDegenerateStep(Settings(3, 3, 1, 3, Integers, 0, 5, 10)), 50},
    {"DegenerateStepAndAdded",
     WithAdded(WithDegenerateStep(Settings(4, 5, 2, 4, Integers, 0, 9, 10))), 20},
};

bool IsInteger(const TRational& Value) {
  return Value.get_den() == 1;
}

// A number of the data: of the kind asked for, within the range.
bool OfTheData(const TRational& Value, const TVariantSettings& S) {
  const bool Kind =
      S.Numbers == TVariantNumbers::Integers ? IsInteger(Value) : IsInteger(Value * 10);
  return Kind && Value >= S.Low && Value <= S.High;
}

// What the window takes: n >= 2 variables, m >= n rows, no negative cost,
// no right-hand side 0; and every number of the kind and range asked for,
// the costs positive unless a degenerate step is asked for.
testing::AssertionResult AcceptedProblem(const TExactProblem& P, const TVariantSettings& S) {
  if (P.VarCount() != S.Vars || P.ConCount() != S.Rows || P.ConCount() < P.VarCount()) {
    return testing::AssertionFailure() << P.VarCount() << " x " << P.ConCount();
  }
  bool Decimals = false;
  for (const TRational& c : P.Costs) {
    if (sgn(c) < 0 || (sgn(c) == 0 && !S.Degenerate) || !OfTheData(c, S)) {
      return testing::AssertionFailure() << "cost " << c;
    }
    Decimals = Decimals || !IsInteger(c);
  }
  for (const TExactRow* Row : P.AllRows()) {
    if (sgn(Row->Rhs) == 0 || !OfTheData(Row->Rhs, S)) {
      return testing::AssertionFailure() << "right-hand side " << Row->Rhs;
    }
    Decimals = Decimals || !IsInteger(Row->Rhs);
    for (const TRational& a : Row->Coefficients) {
      if (!OfTheData(a, S)) {
        return testing::AssertionFailure() << "coefficient " << a;
      }
      Decimals = Decimals || !IsInteger(a);
    }
  }
  if (S.Numbers == TVariantNumbers::OneDecimal && !Decimals) {
    return testing::AssertionFailure() << "no number with a decimal place";
  }
  return testing::AssertionSuccess();
}

// The tableau as a hand calculation has it: every value a fraction within the
// denominator allowed and, unless a degenerate step is asked for, no zero
// basic value and no zero reduced cost of a nonbasic variable.
testing::AssertionResult FitForHand(const TReferenceSimplex& R, const TVariantSettings& S) {
  const int Width = R.VarCount() + R.ConCount() + 1;
  for (int i = 0; i <= R.ConCount(); ++i) {
    for (int j = 0; j < Width; ++j) {
      if (R.At(i, j).get_den() > S.MaxDenominator) {
        return testing::AssertionFailure() << "Tab[" << i << "][" << j << "] = " << R.At(i, j);
      }
    }
  }
  if (S.Degenerate) {
    return testing::AssertionSuccess();
  }
  for (int i = 1; i <= R.ConCount(); ++i) {
    if (sgn(R.At(i, 0)) == 0) {
      return testing::AssertionFailure() << "a zero basic value in row " << i;
    }
  }
  for (int k = 1; k <= R.VarCount(); ++k) {
    if (sgn(R.At(0, R.NF(k))) == 0) {
      return testing::AssertionFailure() << "a zero reduced cost of x" << R.NF(k);
    }
  }
  return testing::AssertionSuccess();
}

// The reference walks one part of the key from where it stands: every
// tableau fit for work by hand, each step the only choice of row (and of
// column, unless a degenerate step is asked for) and the key's pivot and Z,
// MinSteps..MaxSteps steps, and at the end a unique optimum with the key's x
// and Z. Degenerate counts the steps that leave Z as it was.
testing::AssertionResult WalksThePart(TReferenceSimplex& R, const TVariantPart& Part,
                                      TReferenceRule Rule, int MinSteps, int MaxSteps,
                                      const TVariantSettings& S, int& Degenerate) {
  Degenerate = 0;
  for (std::size_t Step = 0;; ++Step) {
    if (testing::AssertionResult Fit = FitForHand(R, S); !Fit) {
      return Fit << " before step " << Step + 1 << " of the part";
    }
    const auto [r, s] = R.Choose(Rule);
    if (r == 0) {
      break;
    }
    if (s == 0) {
      return testing::AssertionFailure() << "no feasible solution";
    }
    if (Step == Part.Steps.size()) {
      return testing::AssertionFailure() << "the key ends before the optimum";
    }
    for (int i = 1; i <= R.ConCount(); ++i) {
      if (i != r && R.At(i, 0) == R.At(r, 0)) {
        return testing::AssertionFailure() << "rows " << i << " and " << r << " tie";
      }
    }
    int Smallest = 0;
    for (int k = 1; k <= R.VarCount(); ++k) {
      const int v = R.NF(k);
      if (sgn(R.At(r, v)) < 0 && v != s && R.At(0, v) / -R.At(r, v) == R.At(0, s) / -R.At(r, s)) {
        ++Smallest;
      }
    }
    if (Smallest > 0 && !S.Degenerate) {
      return testing::AssertionFailure() << "the ratio test ties at step " << Step + 1;
    }
    const TVariantStep& Key = Part.Steps[Step];
    if (Key.Record.PivotRow != r || Key.Record.EnteringVariable != s ||
        Key.Record.LeavingVariable != R.NB(r) || Key.Record.PivotElement != R.At(r, s)) {
      return testing::AssertionFailure()
             << "the key's step " << Key.Record.Number << " pivots on (" << Key.Record.PivotRow
             << ", " << Key.Record.EnteringVariable << "), the reference on (" << r << ", " << s
             << ")";
    }
    const TRational Before = R.Z();
    R.Pivot(r, s);
    if (Key.Z != R.Z()) {
      return testing::AssertionFailure() << "Z after step " << Key.Record.Number;
    }
    Degenerate += R.Z() == Before ? 1 : 0;
  }
  const int Steps = static_cast<int>(Part.Steps.size());
  if (Steps < MinSteps || Steps > MaxSteps) {
    return testing::AssertionFailure() << Steps << " steps";
  }
  for (int k = 1; k <= R.VarCount(); ++k) {
    if (sgn(R.At(0, R.NF(k))) <= 0) {
      return testing::AssertionFailure() << "another optimum along x" << R.NF(k);
    }
  }
  const std::vector<TRational> X = R.Solution();
  for (int j = 1; j <= R.VarCount(); ++j) {
    if (X[j] != Part.X[j - 1]) {
      return testing::AssertionFailure() << "x" << j << " = " << X[j] << " in the reference";
    }
  }
  if (R.Z() != Part.Z) {
    return testing::AssertionFailure() << "Z = " << R.Z() << " in the reference";
  }
  return testing::AssertionSuccess();
}

bool IntegerPoint(const std::vector<TRational>& X) {
  return std::all_of(X.begin(), X.end(), IsInteger);
}

// The row a . x <= b is broken at X.
bool CutsOff(const TExactRow& Row, const std::vector<TRational>& X) {
  TRational Activity = 0;
  for (std::size_t j = 0; j < X.size(); ++j) {
    Activity += Row.Coefficients[j] * X[j];
  }
  return Activity > Row.Rhs;
}

void ExpectNear(double Actual, const TRational& Expected, const char* What) {
  const double Value = NearestDouble(Expected);
  EXPECT_NEAR(Actual, Value, 1e-9 * std::max(1.0, std::abs(Value))) << What;
}

// GLPK's optimum of the problem is the part's.
void ExpectGlpkOptimum(const TLpResult& Glpk, const TVariantPart& Part, bool WithX) {
  ASSERT_EQ(Glpk.Status, TLpStatus::Optimal);
  ExpectNear(Glpk.Z, Part.Z, "Z");
  for (std::size_t j = 0; WithX && j < Part.X.size(); ++j) {
    ExpectNear(Glpk.X[j + 1], Part.X[j], "x");
  }
}

class VariantsDifferentialTest : public testing::TestWithParam<TSettingsCase> {
 protected:
  void CheckVariant(const TVariant& V, const TVariantSettings& S) {
    ASSERT_TRUE(AcceptedProblem(V.Problem, S));
    TExactProblem Entered = V.Problem;
    Entered.Added.clear();
    TReferenceSimplex Reference(Entered);
    int Degenerate = 0;
    ASSERT_TRUE(WalksThePart(Reference, V.First, TReferenceRule::OrdinaryAscending, S.MinSteps,
                             S.MaxSteps, S, Degenerate))
        << "first part";
    // A degenerate step when asked for, else none (FitForHand sees to every part).
    ASSERT_EQ(Degenerate > 0, S.Degenerate) << Degenerate << " degenerate steps";
    ExpectGlpkOptimum(SolveExactlyWithGlpk(Entered), V.First, true);

    ASSERT_EQ(V.Second.has_value(), S.Added);
    ASSERT_EQ(V.Problem.Added.size(), S.Added ? 1u : 0u);
    if (S.Added) {
      const TExactRow& Row = V.Problem.Added.front();
      ASSERT_FALSE(Row.GreaterEqual);
      ASSERT_TRUE(CutsOff(Row, V.First.X)) << "the added row keeps the first optimum";
      Reference.Append(Row);
      ASSERT_TRUE(WalksThePart(Reference, *V.Second, TReferenceRule::OrdinaryListOrder,
                               AddedMinSteps, AddedMaxSteps, S, Degenerate))
          << "second part";
      ExpectGlpkOptimum(SolveExactlyWithGlpk(V.Problem), *V.Second, true);
    }

    ASSERT_EQ(V.Integer, std::vector<bool>(S.Integer ? S.Vars : 0, true));
    if (S.Integer) {
      ASSERT_GE(V.Cuts.size(), 1u);
      ASSERT_LE(static_cast<int>(V.Cuts.size()), S.MaxCuts);
      const TVariantPart* Before = V.Second ? &*V.Second : &V.First;
      for (std::size_t k = 0; k < V.Cuts.size(); ++k) {
        ASSERT_FALSE(IntegerPoint(Before->X)) << "an integer optimum before cut " << k + 1;
        const TGomoryCut& Derived = V.Cuts[k].Cut;
        ASSERT_LE(Derived.Rhs.get_den(), S.MaxDenominator);
        for (const TLinearTerm& Term : Derived.RowTerms) {
          ASSERT_LE(Term.Coefficient.get_den(), S.MaxDenominator) << "x" << Term.Variable;
        }
        const TExactRow& Cut = Derived.Proposal;
        ASSERT_TRUE(std::all_of(Cut.Coefficients.begin(), Cut.Coefficients.end(), IsInteger));
        ASSERT_TRUE(CutsOff(Cut, Before->X)) << "cut " << k + 1 << " keeps the optimum";
        Reference.Append(Cut);
        ASSERT_TRUE(WalksThePart(Reference, V.Cuts[k].Part, TReferenceRule::OrdinaryListOrder, 1,
                                 CutMaxSteps, S, Degenerate))
            << "after cut " << k + 1;
        Before = &V.Cuts[k].Part;
      }
      ASSERT_TRUE(IntegerPoint(Before->X));
      // Every cut keeps every integer point: the last optimum is the integer program's.
      ExpectGlpkOptimum(SolveIntegerWithGlpk(V.Problem), *Before, false);
    } else {
      ASSERT_TRUE(V.Cuts.empty());
    }

    // The file opens as any problem file does and glpsol reads it to the last optimum.
    const QByteArray Text = VariantFileText(V);
    const TProblemFile Read = ReadProblemFile(Text, TFileFormat::Lp, VariantFileName(V.Number));
    ExpectSameProblem(Read.Problem, V.Problem);
    ASSERT_EQ(Read.Integer, std::vector<bool>(S.Vars, S.Integer));
    const QString Path = FFolder.filePath(VariantFileName(V.Number));
    WriteFile(Path, Text);
    const TLpResult Glpsol = SolveWholeLpFileWithGlpsol(Path);
    ASSERT_EQ(Glpsol.Status, TLpStatus::Optimal);
    ExpectNear(Glpsol.Z, V.Last().Z, "glpsol's Z");
  }

  QTemporaryDir FFolder;
};

TEST_P(VariantsDifferentialTest, EveryVariantMeetsItsSettingsAndAgreesWithGlpk) {
  const TVariantSettings& S = GetParam().Settings;
  for (int Number = 1; Number <= GetParam().Count; ++Number) {
    SCOPED_TRACE(testing::Message() << "variant " << Number);
    const TVariantSearch Search = FindVariant(S, Number);
    ASSERT_TRUE(Search.Variant.has_value()) << Search.Attempts << " candidates";
    ASSERT_EQ(Search.Variant->Number, Number);
    CheckVariant(*Search.Variant, S);
    if (HasFatalFailure() || HasFailure()) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, VariantsDifferentialTest, testing::ValuesIn(SettingsCases),
                         [](const testing::TestParamInfo<TSettingsCase>& Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
