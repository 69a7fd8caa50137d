/*
 * Solves the tests' problems with GLPK, as a second opinion on the program's own results.
 * BuildProblem copies an exact problem into a GLPK one, rounding each value to the nearest double,
 * and the solvers read back an optimum with its point or proven infeasibility; other endings
 * throw. The analysis does not solve: it sets the basis it is given, has GLPK confirm that it is
 * optimal, and reads the prices and ranges there. GLPK numbers rows before columns, the program
 * numbers variables before slacks, and OurVariable translates.
 */
#include "support/glpk_oracle.h"

#include "method/rational.h"

#include <glpk.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TGlpk = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

TGlpk BuildProblem(const TExactProblem& Problem) {
  const int n = Problem.VarCount();
  std::vector<const TExactRow*> Rows;
  // Constraints come first and added rows after them, so GLPK's row i belongs to slack n + i, as
  // the analysis below assumes.
  for (const TExactRow& Row : Problem.Rows) {
    Rows.push_back(&Row);
  }
  for (const TExactRow& Row : Problem.Added) {
    Rows.push_back(&Row);
  }
  const int m = static_cast<int>(Rows.size());
  // The deleter frees the GLPK problem on every way out, exceptions included.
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
  // GLPK treats a request for zero rows as an error and aborts, so a problem without rows skips
  // the call.
  if (m > 0) {
    glp_add_rows(Lp.get(), m);
  }
  for (int i = 1; i <= m; ++i) {
    const TExactRow& Row = *Rows[i - 1];
    const double Rhs = NearestDouble(Row.Rhs);
    // GLPK reads only the bound that the type names, so the right-hand side can be passed as both.
    glp_set_row_bnds(Lp.get(), i, Row.GreaterEqual ? GLP_LO : GLP_UP, Rhs, Rhs);
    for (int j = 1; j <= n; ++j) {
      if (Row.Coefficients[j - 1] != 0) {
        RowIndex.push_back(i);
        ColIndex.push_back(j);
        Values.push_back(NearestDouble(Row.Coefficients[j - 1]));
      }
    }
  }
  // The count leaves out the unused element 0: four nonzero coefficients make five entries, and 4
  // is passed.
  glp_load_matrix(Lp.get(), static_cast<int>(Values.size()) - 1, RowIndex.data(), ColIndex.data(),
                  Values.data());
  return Lp;
}

// What GLPK found: the optimum and its point, read by the given routines, or
// no feasible point; any other status throws.
TLpResult Outcome(glp_prob* Lp, int Status, double (*Column)(glp_prob*, int),
                  double (*Objective)(glp_prob*), const char* Name) {
  // The simplex and integer routines share these status codes, so one switch serves both.
  switch (Status) {
    case GLP_OPT: {
      // X counts from 1 like GLPK's columns; X[0] stays 0.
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
  // A nonzero code means the method broke off. Code 0 says only that it finished, so the status is
  // still examined in Outcome.
  if (Code != 0) {
    throw std::runtime_error(std::string(Name) + " failed with code " + std::to_string(Code));
  }
  return Outcome(Lp.get(), glp_get_status(Lp.get()), glp_get_col_prim, glp_get_obj_val, Name);
}

// A variable of GLPK (row k <= m, column k - m) in this program's numbering.
int OurVariable(int k, int m, int n) {
  if (k == 0) {
    return 0;
  }
  // With m = 2 and n = 2, GLPK's 1 is row 1, here slack 3, and its 3 is column 1, here x1. 0
  // stands for no variable.
  return k <= m ? n + k : k - m;
}

double Unbounded(double Limit) {
  // GLPK reports a missing limit as plus or minus DBL_MAX, which becomes a true infinity here.
  if (Limit == -DBL_MAX) {
    return -HUGE_VAL;
  }
  return Limit == DBL_MAX ? HUGE_VAL : Limit;
}

}  // namespace

TLpResult SolveWithGlpk(const TExactProblem& Problem) {
  return Solve(Problem, glp_simplex, "glp_simplex");
}

TLpResult SolveExactlyWithGlpk(const TExactProblem& Problem) {
  // The arithmetic is exact, but on the rounded data: a coefficient 1/3 enters as its nearest
  // double.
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
  // An infeasible relaxation has no integer point either. For one that is not optimal in another
  // way, glp_intopt returns a nonzero code and the throw below follows.
  if (glp_get_status(Lp.get()) == GLP_NOFEAS) {
    return {TLpStatus::Infeasible, 0.0, {}};
  }
  for (int j = 1; j <= Problem.VarCount(); ++j) {
    // Every variable becomes integer, and only after the relaxation has been solved.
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

TGlpkAnalysis AnalyseWithGlpk(const TExactProblem& Problem, const std::vector<int>& Basic) {
  TGlpk Lp = BuildProblem(Problem);
  const int n = glp_get_num_cols(Lp.get());
  const int m = glp_get_num_rows(Lp.get());
  // Indexed by the program's numbering, 1 to n for variables and n + 1 to n + m for slacks; 0 is
  // unused.
  std::vector<bool> IsBasic(static_cast<std::size_t>(n + m + 1));
  for (int v : Basic) {
    IsBasic[static_cast<std::size_t>(v)] = true;
  }
  for (int j = 1; j <= n; ++j) {
    glp_set_col_stat(Lp.get(), j, IsBasic[j] ? GLP_BS : GLP_NL);
  }
  for (int i = 1; i <= m; ++i) {
    // A nonbasic row sits on its only bound: the lower one for ">=", the upper one for "<=".
    const int Bound = glp_get_row_type(Lp.get(), i) == GLP_LO ? GLP_NL : GLP_NU;
    glp_set_row_stat(Lp.get(), i, IsBasic[n + i] ? GLP_BS : Bound);
  }
  // glp_warm_up computes the solution of the given basis without pivoting. The analysis routines
  // below need an optimal basis, so both its primal and its dual solution must be feasible.
  if (glp_warm_up(Lp.get()) != 0 || glp_get_prim_stat(Lp.get()) != GLP_FEAS ||
      glp_get_dual_stat(Lp.get()) != GLP_FEAS) {
    throw std::runtime_error("GLPK does not find the basis optimal");
  }
  TGlpkAnalysis Analysis;
  // X and ShadowPrices get a leading 0 and count from 1; Costs and Rows get none, so the range of
  // x1 is Costs[0].
  Analysis.X.push_back(0.0);
  for (int j = 1; j <= n; ++j) {
    Analysis.X.push_back(glp_get_col_prim(Lp.get(), j));
    const double Cost = glp_get_obj_coef(Lp.get(), j);
    // For a nonbasic variable the cost may rise without limit and fall by its reduced cost, where
    // the variable itself would enter. Cost 5 with reduced cost 2 gives the range from 3 to
    // infinity.
    TGlpkRange Range{{Cost - glp_get_col_dual(Lp.get(), j), j}, {HUGE_VAL, 0}};
    if (IsBasic[j]) {
      double Low = 0;
      double High = 0;
      int LowVariable = 0;
      int HighVariable = 0;
      // Columns follow the m rows in GLPK's joint numbering, hence m + j.
      glp_analyze_coef(Lp.get(), m + j, &Low, &LowVariable, nullptr, &High, &HighVariable, nullptr);
      Range = {{Unbounded(Low), OurVariable(LowVariable, m, n)},
               {Unbounded(High), OurVariable(HighVariable, m, n)}};
    }
    Analysis.Costs.push_back(Range);
  }
  Analysis.ShadowPrices.push_back(0.0);
  for (int i = 1; i <= m; ++i) {
    Analysis.ShadowPrices.push_back(glp_get_row_dual(Lp.get(), i));
    // For a basic ">=" row with bound 4 and activity 7, the bound may go down without limit and up
    // to 7, where slack n + i reaches 0.
    const double Activity = glp_get_row_prim(Lp.get(), i);
    // An inactive row may move its bound to its activity.
    TGlpkRange Range = glp_get_row_type(Lp.get(), i) == GLP_LO
                           ? TGlpkRange{{-HUGE_VAL, 0}, {Activity, n + i}}
                           : TGlpkRange{{Activity, n + i}, {HUGE_VAL, 0}};
    // An active row has a nonbasic slack, and moving its bound shifts the basic solution, so GLPK
    // works out how far it can go.
    if (!IsBasic[n + i]) {
      double Low = 0;
      double High = 0;
      int LowVariable = 0;
      int HighVariable = 0;
      glp_analyze_bound(Lp.get(), i, &Low, &LowVariable, &High, &HighVariable);
      Range = {{Unbounded(Low), OurVariable(LowVariable, m, n)},
               {Unbounded(High), OurVariable(HighVariable, m, n)}};
    }
    Analysis.Rows.push_back(Range);
  }
  return Analysis;
}
