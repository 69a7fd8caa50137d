#include "window/picture_follow.h"

#include "picture/picture_window.h"
#include "platform/errors.h"
#include "sentences/counts.h"
#include "window/dialog.h"
#include "window/entered_problem.h"

#include <QAction>

namespace {

// A variable held by no row is nonbasic and therefore zero, as Point starts out. If row 1 holds
// variable 2 with value 3 and no row holds variable 1, the point is (0, 3).
TExactPoint BasicPoint(const TExactRun& Run) {
  const TExactTableau& T = Run.Tableau();
  TExactPoint Point{0, 0};
  for (int i = 1; i <= T.ConCount(); ++i) {
    if (T.NB(i) == 1) {
      Point.X1 = T.Value(i, 0);
    } else if (T.NB(i) == 2) {
      Point.X2 = T.Value(i, 0);
    }
  }
  return Point;
}

}  // namespace

TPictureModel PictureModel(const TMainForm& Form) {
  const TSession& S = Form.Session();
  TPictureModel Model;
  Model.Numbers = S.View;
  if (S.Run.VarCount() == 0) {
    if (Problem.VarCount == 2) {
      try {
        Model.Problem = EnteredProblem(Form);
      } catch (const EProgramError&) {
        // A cell being typed does not read yet: no picture until it does.
        return {};
      }
    }
    return Model;
  }
  if (S.Run.VarCount() != 2) {
    return Model;
  }
  // Each tick shows the basic solution of the run as it stood before the
  // tick's step; the points are those after 0, 1, 2 … steps, numbered as the
  // journal numbers the steps (the tick after an added constraint shows the
  // point of the optimum before it once more).
  Model.Problem = S.Log.Entered();
  const TRunEvents& Events = S.Log.Events();
  const std::size_t Shown = static_cast<std::size_t>(S.Log.Position());
  TExactRun Run = S.Log.RunAfter(0);
  for (std::size_t k = 0; k < Shown; ++k) {
    if (Events[k].Kind == TRunEvent::TKind::AddedConstraint) {
      Model.Problem.Added.push_back(Events[k].Added);
    } else if (static_cast<int>(Model.Path.size()) == Run.Steps()) {
      Model.Path.push_back(BasicPoint(Run));
    }
    ApplyEvent(Run, Events[k]);
  }
  Model.Optimal = Shown > 0 && Events[Shown - 1].Kind == TRunEvent::TKind::Step &&
                  Events[Shown - 1].Step.Outcome() == TStepOutcome::Optimal;
  return Model;
}

void TMainForm::ShowPicture() {
  if (!FPicture) {
    FPicture = new TPictureWindow(this);
  }
  FPicture->SetModel(PictureModel(*this));
  FPicture->show();
  FPicture->raise();
  FPicture->activateWindow();
}

void TMainForm::FollowInPicture() {
  const int n = FSession.Run.VarCount() > 0 ? FSession.Run.VarCount() : Problem.VarCount;
  ActPicture->setEnabled(n == 2);
  // An item greyed for the problem's size says why; before a problem, its tooltip does.
  ActPicture->setText(n == 0 || n == 2 ? tr("&График")
                                       : tr("&График (для задачи с двумя переменными)"));
  ActPicture->setToolTip(
      n == 0   ? tr("Рисунок появится с первым ограничением задачи с двумя переменными.")
      : n == 2 ? tr("Рисунок задачи в плоскости x1–x2")
               //: %1 is a count: "3 переменные".
               : tr("Рисунок строится в плоскости x1–x2, а в этой задаче %1.")
                     .arg(CountText(n, tr("переменная"), tr("переменные"), tr("переменных"))));
  if (FPicture && FPicture->isVisible()) {
    FPicture->SetModel(PictureModel(*this));
  }
}
