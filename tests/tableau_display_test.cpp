#include "solver/tableau_display.h"
#include "platform/number_text.h"
#include "support/form_fixture.h"

#include <QLabel>

namespace {

class TableauDisplayTest : public FormTest {
 protected:
  // n = 2, m = 2 with distinct, recognisable values.
  void SetUp() override {
    FormTest::SetUp();
    TProblemState& S = Problem;
    S.VarCount = 2;
    S.ConCount = 2;
    S.Tab[0][0] = -2.5;
    S.Tab[1][0] = 1.0 / 3;
    S.Tab[2][0] = 0.00005;
    const double Cost[] = {-0.0, 2.0 / 3, 0.0001, 1e20};
    for (int j = 1; j <= 4; ++j) {
      S.Tab[0][j] = Cost[j - 1];
      S.Tab[1][j] = 10 + j;
      S.Tab[2][j] = -2.5e-7 * j;
    }
    S.NF[1] = 4;
    S.NF[2] = 2;
    S.NB[1] = 3;
    S.NB[2] = 1;
  }
};

TEST_F(TableauDisplayTest, BasicSolutionShowsZAndEveryVariableOnce) {
  Form->TableBR->SetCell(5, 0, "keep");
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2.5")) << "the label shows Z = -Tab[0][0]";
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 5),
            QStringList({"5E-5", "0", "0.333333333333333", "0", "", "keep"}));
}

TEST_F(TableauDisplayTest, BasicValueWinsOverTheNonbasicZero) {
  Problem.NF[1] = 3;
  ShowBasicSolution();
  EXPECT_EQ(Form->TableBR->Cell(2, 0), QStringLiteral("0.333333333333333"));
}

TEST_F(TableauDisplayTest, TableauShowsEveryCellOfTheState) {
  Form->TableB->SetRowCount(3);
  Form->TableGB->SetRowCount(3);
  Form->TableB->SetCell(0, 2, "entry");
  Form->TableGB->SetCell(0, 2, "entry");
  Form->TableGB->SetCell(4, 0, "beyond");
  Form->TableCP->SetCell(4, 0, "beyond");
  ShowTableau();
  EXPECT_EQ(Form->TableZ->Cell(0, 0), QStringLiteral("-2.5")) << "the grid shows -Z as stored";
  EXPECT_EQ(ColumnTexts(Form->TableB, 0, 0, 2),
            QStringList({"0.333333333333333", "5E-5", "entry"}));
  EXPECT_EQ(RowTexts(Form->TableCP, 0, 0, 4),
            QStringList({"0", "0.666666666666667", "0.0001", "1E20", "beyond"}));
  EXPECT_EQ(ColumnTexts(Form->TableNF, 0, 0, 1), QStringList({"4", "2"}));
  EXPECT_EQ(ColumnTexts(Form->TableNB, 0, 0, 1), QStringList({"3", "1"}));
  EXPECT_EQ(RowTexts(Form->TableGB, 0, 0, 4), QStringList({"11", "12", "13", "14", "beyond"}));
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 3),
            QStringList({"-2.5E-7", "-5E-7", "-7.5E-7", "-1E-6"}));
  EXPECT_EQ(Form->TableGB->Cell(0, 2), QStringLiteral("entry"));
  EXPECT_EQ(Form->TableGB->RowCount(), 3) << "the display changes no count";
}

TEST_F(TableauDisplayTest, TheLocaleSeparatorIsUsed) {
  SetDecimalSeparator(",");
  ShowTableau();
  ShowBasicSolution();
  SetDecimalSeparator(".");
  EXPECT_EQ(Form->TableB->Cell(0, 0), QStringLiteral("0,333333333333333"));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2,5"));
}

TEST_F(TableauDisplayTest, AnEmptyProblemWritesOnlyTheZLabel) {
  Problem.VarCount = 0;
  Problem.ConCount = 0;
  Problem.Tab[0][0] = 0.0;
  ShowBasicSolution();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("0"));
  EXPECT_EQ(RowTexts(Form->TableBR, 0, 0, 3), QStringList({"", "", "", ""}));
}

}  // namespace
