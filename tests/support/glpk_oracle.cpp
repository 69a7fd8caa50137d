#include "support/glpk_oracle.h"

#include "method/rational.h"

#include <glpk.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TGlpk = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

TGlpk BuildProblem(const TExactProblem& Problem) {
  const int n = Problem.VarCount();
  std::vector<const TExactRow*> Rows;
  for (const TExactRow& Row : Problem.Rows) {
    Rows.push_back(&Row);
  }
  for (const TExactRow& Row : Problem.Added) {
    Rows.push_back(&Row);
  }
  const int m = static_cast<int>(Rows.size());
  TGlpk Lp(glp_create_prob(), &glp_delete_prob);
  glp_set_obj_dir(Lp.get(), GLP_MIN);
  glp_add_cols(Lp.get(), n);
  for (int j = 1; j <= n; ++j) {
    glp_set_col_bnds(Lp.get(), j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(Lp.get(), j, NearestDouble(Problem.Costs[j - 1]));
  }
  // GLPK's arrays count from 1; element 0 is unused.
  std::vector<int> RowIndex{0};
  std::vector<int> ColIndex{0};
  std::vector<double> Values{0.0};
  if (m > 0) {
    glp_add_rows(Lp.get(), m);
  }
  for (int i = 1; i <= m; ++i) {
    const TExactRow& Row = *Rows[i - 1];
    const double Rhs = NearestDouble(Row.Rhs);
    glp_set_row_bnds(Lp.get(), i, Row.GreaterEqual ? GLP_LO : GLP_UP, Rhs, Rhs);
    for (int j = 1; j <= n; ++j) {
      if (Row.Coefficients[j - 1] != 0) {
        RowIndex.push_back(i);
        ColIndex.push_back(j);
        Values.push_back(NearestDouble(Row.Coefficients[j - 1]));
      }
    }
  }
  glp_load_matrix(Lp.get(), static_cast<int>(Values.size()) - 1, RowIndex.data(), ColIndex.data(),
                  Values.data());
  return Lp;
}

// Runs the method with messages off; any outcome but an optimum or proven
// infeasibility throws.
TLpResult Solve(const TExactProblem& Problem, int (*Method)(glp_prob*, const glp_smcp*),
                const char* Name) {
  TGlpk Lp = BuildProblem(Problem);
  glp_smcp Parameters;
  glp_init_smcp(&Parameters);
  Parameters.msg_lev = GLP_MSG_OFF;
  const int Code = Method(Lp.get(), &Parameters);
  if (Code != 0) {
    throw std::runtime_error(std::string(Name) + " failed with code " + std::to_string(Code));
  }
  switch (glp_get_status(Lp.get())) {
    case GLP_OPT: {
      std::vector<double> X(static_cast<std::size_t>(glp_get_num_cols(Lp.get()) + 1));
      for (int j = 1; j < static_cast<int>(X.size()); ++j) {
        X[j] = glp_get_col_prim(Lp.get(), j);
      }
      return {TLpStatus::Optimal, glp_get_obj_val(Lp.get()), X};
    }
    case GLP_NOFEAS:
      return {TLpStatus::Infeasible, 0.0, {}};
    default:
      throw std::runtime_error(std::string(Name) + " ended with status " +
                               std::to_string(glp_get_status(Lp.get())));
  }
}

}  // namespace

TLpResult SolveWithGlpk(const TExactProblem& Problem) {
  return Solve(Problem, glp_simplex, "glp_simplex");
}

TLpResult SolveExactlyWithGlpk(const TExactProblem& Problem) {
  return Solve(Problem, glp_exact, "glp_exact");
}
