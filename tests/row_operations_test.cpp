/*
 * Checks the scan that turns a non-finite tableau cell into an EMathError. The tests build small
 * states through one helper, plant infinities and NaNs inside or just outside rows 0..m and
 * columns 0..n+m, and compare the outcome: silence for a finite tableau, otherwise a message in
 * which overflow takes precedence over an invalid operation.
 */
#include "solver/row_operations.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Two structural variables and the given right-hand sides; every row beyond
// them holds a NaN that no scan bounded by m may see.
TProblemState WithRightHandSides(const std::vector<double>& Rhs) {
  TProblemState S;
  S.VarCount = 2;
  S.ConCount = static_cast<int>(Rhs.size());
  for (int i = S.ConCount + 1; i <= MaxConstraints; ++i) {
    S.Tab[i][0] = std::numeric_limits<double>::quiet_NaN();
  }
  for (int i = 1; i <= S.ConCount; ++i) {
    S.Tab[i][0] = Rhs[i - 1];
  }
  return S;
}

TEST(CheckTableauFinite, PassesAFiniteTableauAndIgnoresCellsOutsideIt) {
  TProblemState S = WithRightHandSides({1.0, -1e308, 1e308});
  // The largest double is still finite and must pass.
  S.Tab[0][1] = std::numeric_limits<double>::max();
  // With n = 2 and m = 3 this is column 6, one past the last used column; the NaN below is in row
  // 4, one past the last row.
  S.Tab[0][S.VarCount + S.ConCount + 1] = std::numeric_limits<double>::infinity();
  S.Tab[S.ConCount + 1][1] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NO_THROW(CheckTableauFinite(S));
}

struct TNonFiniteCase {
  const char* Name;
  std::vector<double> Values;  // row 2 from column 0 on
  bool WithNaN;                // a NaN in row 1, which the scan meets first
  const char* Message;
};

TEST(CheckTableauFinite, ReportsAnOverflowAheadOfAnInvalidOperation) {
  const double Inf = std::numeric_limits<double>::infinity();
  const TNonFiniteCase Cases[] = {
      {"an infinity", {1.0, Inf}, false, "Floating point overflow"},
      {"a negative infinity in the last column",
       {1.0, 2.0, 3.0, -Inf},
       false,
       "Floating point overflow"},
      {"a NaN alone", {1.0}, true, "Invalid floating point operation"},
      {"a NaN before an infinity", {1.0, 2.0, Inf}, true, "Floating point overflow"},
  };
  // In the last case the NaN comes first but the overflow is reported, so the scan may not stop at
  // a NaN.
  for (const TNonFiniteCase& Case : Cases) {
    TProblemState S = WithRightHandSides({1.0, 2.0});
    for (int j = 0; j < static_cast<int>(Case.Values.size()); ++j) {
      S.Tab[2][j] = Case.Values[j];
    }
    if (Case.WithNaN) {
      S.Tab[1][1] = std::numeric_limits<double>::quiet_NaN();
    }
    try {
      CheckTableauFinite(S);
      ADD_FAILURE() << Case.Name << ": no error";
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), Case.Message) << Case.Name;
    }
  }
}

}  // namespace
