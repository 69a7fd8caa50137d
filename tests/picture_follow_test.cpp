// The picture follows the window: Вид → График for two variables, the rows
// entered so far, then the basic solutions each tick showed, the added
// constraints, and a new start.
#include "window/picture_follow.h"
#include "picture/path_marks.h"
#include "picture/picture_texts.h"
#include "picture/picture_window.h"
#include "support/form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

class PictureFollowTest : public FormTest {
 protected:
  TPictureWindow* Picture() const { return Form->findChild<TPictureWindow*>(); }

  static std::vector<TExactPoint> Points(
      std::initializer_list<std::pair<const char*, const char*>> Xs) {
    std::vector<TExactPoint> Path;
    for (const auto& [X1, X2] : Xs) {
      Path.push_back({TRational(X1), TRational(X2)});
    }
    return Path;
  }

  static void ExpectPath(const TPictureModel& Model, const std::vector<TExactPoint>& Expected) {
    ASSERT_EQ(Model.Path.size(), Expected.size());
    for (std::size_t k = 0; k < Expected.size(); ++k) {
      EXPECT_EQ(Model.Path[k].X1, Expected[k].X1) << "point " << k;
      EXPECT_EQ(Model.Path[k].X2, Expected[k].X2) << "point " << k;
    }
  }
};

TEST_F(PictureFollowTest, ThePictureFollowsTheTypicalRunAndItsAddedConstraint) {
  EXPECT_FALSE(Form->ActPicture->isEnabled()) << "no problem yet";
  EnterRow({"1", "2"}, "4", true);
  ASSERT_TRUE(Form->ActPicture->isEnabled()) << "two variables";
  Form->ActPicture->trigger();
  ASSERT_NE(Picture(), nullptr);
  EXPECT_TRUE(Picture()->isVisible());
  ASSERT_EQ(Picture()->Model().Problem.ConCount(), 1) << "the row entered so far";
  EXPECT_TRUE(Picture()->Model().Problem.Rows[0].GreaterEqual);
  EXPECT_EQ(Picture()->Model().Problem.Rows[0].Coefficients[1], 2) << "as typed, not negated";

  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  EXPECT_EQ(Picture()->Model().Problem.ConCount(), 2);
  ASSERT_TRUE(RunToOutcome());
  const std::vector<TExactPoint> Typical = Points({{"0", "0"}, {"2", "0"}, {"8/5", "6/5"}});
  ExpectPath(Picture()->Model(), Typical);
  EXPECT_TRUE(Picture()->Model().Optimal);

  Click(Form->dopogr);
  Form->stringDop->SetCell(0, 0, QStringLiteral("1"));
  Form->b->SetCell(0, 0, QStringLiteral("1"));
  Click(Form->dopogr);
  ASSERT_EQ(Picture()->Model().Problem.Added.size(), 1u);
  EXPECT_FALSE(Picture()->Model().Optimal) << "the added row cuts the optimum off";
  ASSERT_TRUE(RunToOutcome());
  // The tick after the added constraint shows the cut-off point once more; the
  // points are numbered as the journal numbers the steps, step 3 leading to the new optimum.
  ExpectPath(Picture()->Model(), Points({{"0", "0"}, {"2", "0"}, {"8/5", "6/5"}, {"1", "3"}}));
  EXPECT_TRUE(Picture()->Model().Optimal);
  const std::vector<TPathMark> Marks = PathMarks(Picture()->Model().Path);
  ASSERT_EQ(Marks.size(), 4u);
  EXPECT_EQ(StepsText(Marks.back().Steps), QStringLiteral("3"));
  const TRunEvents& Events = Session().Log.Events();
  EXPECT_EQ(Events[Events.size() - 2].Record().Number, 3) << "the journal's step to (1; 3)";

  Click(Form->ButRepeat);
  EXPECT_FALSE(Form->ActPicture->isEnabled()) << "nothing entered after the reset";
  EXPECT_EQ(Picture()->Model().Problem.VarCount(), 0);
}

// The picture reads the problem on every change; a cell it cannot read is
// left out of the picture and is not the status line's business until a press
// that needs it.
TEST_F(PictureFollowTest, ACellThePictureCannotReadLeavesTheStatusLineAlone) {
  EnterRow({"1", "2"}, "4", true);
  Form->ActPicture->trigger();
  EnterCosts({"abc", "1"});
  EnterRow({"3", "1"}, "6", true);
  EXPECT_EQ(Problem.ConCount, 2);
  // The line says what to do next, as after any accepted row, and nothing of the cell.
  EXPECT_EQ(
      Form->Hint->text(),
      QStringLiteral("Ограничений 2, переменных 2: впишите стоимости в строку C и нажмите "
                     "«Пошаговый режим» или «Пакетный режим» — или введите ещё ограничение."));
}

TEST_F(PictureFollowTest, ThreeVariablesHaveNoPicture) {
  EnterRow({"1", "1", "1"}, "3", false);
  EXPECT_FALSE(Form->ActPicture->isEnabled());
  EXPECT_EQ(PictureModel(*Form).Problem.VarCount(), 0);
  // The greyed item says why.
  EXPECT_EQ(Form->ActPicture->text(), QStringLiteral("&График (для задачи с двумя переменными)"));
  EXPECT_EQ(Form->ActPicture->toolTip(),
            QStringLiteral("Рисунок строится в плоскости x1–x2, а в этой задаче 3 переменные."));
  Click(Form->ButRepeat);
  EnterRow({"1", "1"}, "3", false);
  EXPECT_TRUE(Form->ActPicture->isEnabled());
  EXPECT_EQ(Form->ActPicture->text(), QStringLiteral("&График"));
}

}  // namespace
