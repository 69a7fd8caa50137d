#include "method/same_constraint.h"

#include <vector>

namespace {

// The row as "<=": coefficients, then the right-hand side.
std::vector<TRational> LessEqualForm(const TExactRow& Row) {
  std::vector<TRational> Form = Row.Coefficients;
  Form.push_back(Row.Rhs);
  if (Row.GreaterEqual) {
    for (TRational& Value : Form) {
      Value = -Value;
    }
  }
  return Form;
}

}  // namespace

bool SameConstraint(const TExactRow& A, const TExactRow& B) {
  const std::vector<TRational> First = LessEqualForm(A);
  const std::vector<TRational> Second = LessEqualForm(B);
  if (First.size() != Second.size()) {
    return false;
  }
  // The factor from the first entry that is not zero in both; zeros must meet zeros.
  TRational Factor = 0;
  for (std::size_t k = 0; k < First.size(); ++k) {
    if ((sgn(First[k]) == 0) != (sgn(Second[k]) == 0)) {
      return false;
    }
    if (sgn(First[k]) != 0) {
      const TRational Ratio = Second[k] / First[k];
      if (sgn(Factor) == 0) {
        Factor = Ratio;
      } else if (Ratio != Factor) {
        return false;
      }
    }
  }
  return sgn(Factor) > 0;
}

int RepeatedRow(const TExactProblem& Problem, const TExactRow& Row) {
  const std::vector<const TExactRow*> All = Problem.AllRows();
  for (std::size_t i = 0; i < All.size(); ++i) {
    if (SameConstraint(*All[i], Row)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}
