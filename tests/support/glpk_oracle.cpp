#include "support/glpk_oracle.h"

#include <glpk.h>

#include <memory>
#include <stdexcept>
#include <string>

TLpResult SolveWithGlpk(const TLinearProgram& Problem) {
  const int n = Problem.VarCount();
  const int m = Problem.ConCount();
  std::unique_ptr<glp_prob, decltype(&glp_delete_prob)> Lp(glp_create_prob(), &glp_delete_prob);
  glp_set_obj_dir(Lp.get(), GLP_MIN);
  glp_add_cols(Lp.get(), n);
  for (int j = 1; j <= n; ++j) {
    glp_set_col_bnds(Lp.get(), j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(Lp.get(), j, Problem.Costs[j - 1]);
  }
  // GLPK's arrays count from 1; element 0 is unused.
  std::vector<int> RowIndex{0};
  std::vector<int> ColIndex{0};
  std::vector<double> Values{0.0};
  if (m > 0) {
    glp_add_rows(Lp.get(), m);
  }
  for (int i = 1; i <= m; ++i) {
    const TLinearProgram::TRow& Row = Problem.Rows[i - 1];
    glp_set_row_bnds(Lp.get(), i, Row.GreaterEqual ? GLP_LO : GLP_UP, Row.Rhs, Row.Rhs);
    for (int j = 1; j <= n; ++j) {
      if (Row.Coefficients[j - 1] != 0.0) {
        RowIndex.push_back(i);
        ColIndex.push_back(j);
        Values.push_back(Row.Coefficients[j - 1]);
      }
    }
  }
  glp_load_matrix(Lp.get(), static_cast<int>(Values.size()) - 1, RowIndex.data(), ColIndex.data(),
                  Values.data());

  glp_smcp Parameters;
  glp_init_smcp(&Parameters);
  Parameters.msg_lev = GLP_MSG_OFF;
  const int Code = glp_simplex(Lp.get(), &Parameters);
  if (Code != 0) {
    throw std::runtime_error("glp_simplex failed with code " + std::to_string(Code));
  }
  switch (glp_get_status(Lp.get())) {
    case GLP_OPT:
      return {TLpStatus::Optimal, glp_get_obj_val(Lp.get())};
    case GLP_NOFEAS:
      return {TLpStatus::Infeasible, 0.0};
    default:
      throw std::runtime_error("glp_simplex ended with status " +
                               std::to_string(glp_get_status(Lp.get())));
  }
}
