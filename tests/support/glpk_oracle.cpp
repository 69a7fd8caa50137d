/*
 * Solves an exact problem with GLPK, as a second opinion on the optimum. BuildProblem translates
 * the rows, bounds and costs into a GLPK object, a solver routine runs on it, and Outcome turns
 * the status and values into a TLpResult. The two simplex variants share Solve, while the integer
 * variant first solves the relaxation and then branches from its basis. The GLPK object is owned
 * by a unique_ptr, so it is freed on the throwing paths too.
 */
#include "support/glpk_oracle.h"

#include "method/rational.h"

#include <glpk.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TGlpk = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

// Joins the entered and added rows into one list, entered ones first: with 3 rows and 1 added, the
// added one becomes GLPK row 4. The list holds pointers into Problem, which has to outlive the
// call. At least one variable is needed, as GLPK does not accept adding 0 columns.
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
    // GLP_LO reads only the lower bound, so x_j >= 0 has no upper limit.
    glp_set_col_bnds(Lp.get(), j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(Lp.get(), j, NearestDouble(Problem.Costs[j - 1]));
  }
  // GLPK's arrays count from 1; element 0 is unused.
  std::vector<int> RowIndex{0};
  std::vector<int> ColIndex{0};
  std::vector<double> Values{0.0};
  // GLPK treats a request for 0 rows as an error, so a problem without constraints skips it.
  if (m > 0) {
    glp_add_rows(Lp.get(), m);
  }
  for (int i = 1; i <= m; ++i) {
    const TExactRow& Row = *Rows[i - 1];
    const double Rhs = NearestDouble(Row.Rhs);
    // GLP_LO uses the first bound and GLP_UP the second, so passing the right-hand side twice
    // serves both signs.
    glp_set_row_bnds(Lp.get(), i, Row.GreaterEqual ? GLP_LO : GLP_UP, Rhs, Rhs);
    for (int j = 1; j <= n; ++j) {
      if (Row.Coefficients[j - 1] != 0) {
        RowIndex.push_back(i);
        ColIndex.push_back(j);
        Values.push_back(NearestDouble(Row.Coefficients[j - 1]));
      }
    }
  }
  // The count leaves out the unused element 0: a row 1, 2 gives three stored values and a count of
  // 2.
  glp_load_matrix(Lp.get(), static_cast<int>(Values.size()) - 1, RowIndex.data(), ColIndex.data(),
                  Values.data());
  return Lp;
}

// What GLPK found: the optimum and its point, read by the given routines, or
// no feasible point; any other status throws.
TLpResult Outcome(glp_prob* Lp, int Status, double (*Column)(glp_prob*, int),
                  double (*Objective)(glp_prob*), const char* Name) {
  // The readers come in as parameters because GLPK keeps the simplex and the integer solution
  // apart, each with its own routines. An unbounded problem has neither status handled here and
  // ends in the throw.
  switch (Status) {
    case GLP_OPT: {
      std::vector<double> X(static_cast<std::size_t>(glp_get_num_cols(Lp) + 1));
      for (int j = 1; j < static_cast<int>(X.size()); ++j) {
        X[j] = Column(Lp, j);
      }
      return {TLpStatus::Optimal, Objective(Lp), X};
    }
    case GLP_NOFEAS:
      return {TLpStatus::Infeasible, 0.0, {}};
    default:
      throw std::runtime_error(std::string(Name) + " ended with status " + std::to_string(Status));
  }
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
  // A nonzero code means that the method did not run to a proper end, so the status is read only
  // after 0.
  if (Code != 0) {
    throw std::runtime_error(std::string(Name) + " failed with code " + std::to_string(Code));
  }
  return Outcome(Lp.get(), glp_get_status(Lp.get()), glp_get_col_prim, glp_get_obj_val, Name);
}

}  // namespace

TLpResult SolveWithGlpk(const TExactProblem& Problem) {
  return Solve(Problem, glp_simplex, "glp_simplex");
}

TLpResult SolveExactlyWithGlpk(const TExactProblem& Problem) {
  return Solve(Problem, glp_exact, "glp_exact");
}

TLpResult SolveIntegerWithGlpk(const TExactProblem& Problem) {
  TGlpk Lp = BuildProblem(Problem);
  // GLPK's MIP presolver fails an assertion on some of these problems: the
  // relaxation is solved first instead, as branch and cut without it needs.
  glp_smcp Simplex;
  glp_init_smcp(&Simplex);
  Simplex.msg_lev = GLP_MSG_OFF;
  if (glp_simplex(Lp.get(), &Simplex) != 0) {
    throw std::runtime_error("glp_simplex failed on the relaxation");
  }
  // Without a point in the relaxation there is no integer point either. Other statuses short of an
  // optimum go on to glp_intopt, which refuses to start without an optimal basis and so leads to
  // the throw below.
  if (glp_get_status(Lp.get()) == GLP_NOFEAS) {
    return {TLpStatus::Infeasible, 0.0, {}};
  }
  for (int j = 1; j <= Problem.VarCount(); ++j) {
    glp_set_col_kind(Lp.get(), j, GLP_IV);
  }
  glp_iocp Parameters;
  glp_init_iocp(&Parameters);
  Parameters.msg_lev = GLP_MSG_OFF;
  const int Code = glp_intopt(Lp.get(), &Parameters);
  if (Code != 0) {
    throw std::runtime_error("glp_intopt failed with code " + std::to_string(Code));
  }
  return Outcome(Lp.get(), glp_mip_status(Lp.get()), glp_mip_col_val, glp_mip_obj_val,
                 "glp_intopt");
}
