// «Решаю сам» in the real window: a student makes each step with real clicks
// and keys, errs, is told why in the status line, tries again, uses the
// hints; the run log keeps it all, and the journal and the report show it.
#include "history/journal_window.h"
#include "platform/cell_marks.h"
#include "report/report_file.h"
#include "support/cycling_problems.h"
#include "support/exact_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "window/report_commands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class SelfCheckTest : public FormTest {
 protected:
  // A real left click on the middle of the cell.
  static void ClickCell(TStringGrid* Grid, int Col, int Row) {
    const QModelIndex Index = Grid->model()->index(Row, Col);
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Grid->visualRect(Index).center());
    QApplication::processEvents();
  }
  // A shortcut as a real key event to the active window.
  void Key(Qt::Key Which, Qt::KeyboardModifiers Modifiers = Qt::ControlModifier) {
    Form->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(Form, Which, Modifiers);
    QApplication::processEvents();
  }
  QString Said() const { return Form->Hint->text(); }
  void StartSelfCheck(bool Numbers) {
    Key(Qt::Key_T);
    ASSERT_TRUE(Form->ActSelfCheck->isChecked());
    if (Numbers) {
      Form->ActCheckNumbers->trigger();
    }
    Click(Form->Step);
    QApplication::processEvents();
  }
  // Every mark of one kind on the grid, as "col,row" texts.
  static QStringList Marked(const TStringGrid* Grid, TCellMark Mark) {
    QStringList Cells;
    for (int Row = 0; Row < Grid->RowCount(); ++Row) {
      for (int Col = 0; Col < Grid->ColCount(); ++Col) {
        if (Grid->Marks(Col, Row).testFlag(Mark)) {
          Cells << QStringLiteral("%1,%2").arg(Col).arg(Row);
        }
      }
    }
    return Cells;
  }
  bool AnyMark(TCellMark Mark) const {
    for (const TStringGrid* Grid :
         {Form->TableZ, Form->TableB, Form->TableCP, Form->TableGB, Form->TableNB, Form->TableBR}) {
      if (!Marked(Grid, Mark).isEmpty()) {
        return true;
      }
    }
    return false;
  }
  // «Далее» and the tick it asks for.
  void Next() {
    ASSERT_TRUE(Form->next->isEnabled());
    Click(Form->next);
    ASSERT_TRUE(WaitFor([&] { return !Form->Timer->isActive(); }));
    QApplication::processEvents();
  }
  const TRunEvent& Event(int k) const {
    return Session().Log.Events()[static_cast<std::size_t>(k)];
  }
};

// The typical problem made by a student who errs once in each part of the
// first step, asks for the answers in the second, claims the wrong end, then
// goes on after the added x1 <= 1 in the full tableau; the journal and the
// report say how each step was made.
TEST_F(SelfCheckTest, AStudentMakesTheTypicalProblemAndItsAddedConstraint) {
  EnterTypicalProblem();
  StartSelfCheck(true);
  EXPECT_FALSE(Form->Timer->isActive()) << "the first step waits for the student";
  EXPECT_FALSE(Form->next->isEnabled()) << "«Далее» carries out a step whose choices are right";
  EXPECT_FALSE(AnyMark(TCellMark::NextPivotRow)) << "the next row's frame would give it away";
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Решаю сам: выберите ведущую строку")));

  // The decision: row 1 is wrong, row 2 (clicked in NB) right.
  ClickCell(Form->TableB, 0, 0);
  EXPECT_EQ(Said(),
            QStringLiteral("Строка 1 не подходит: её правая часть -4, а в строке 2 меньше: -6."));
  EXPECT_EQ(Marked(Form->TableB, TCellMark::Chosen), QStringList{"0,0"}) << "the choice is framed";
  EXPECT_FALSE(Form->next->isEnabled());
  ClickCell(Form->TableNB, 0, 1);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка 2 — верно.")));
  EXPECT_EQ(Marked(Form->TableGB, TCellMark::Chosen), (QStringList{"0,1", "1,1", "2,1", "3,1"}));

  // The entering variable: x2 has the larger ratio, x1 (clicked in G) is right.
  ClickCell(Form->TableCP, 1, 0);
  EXPECT_EQ(Said(),
            QStringLiteral("x2 не подходит: её отношение 1 больше, чем у x1: 0.333333333333333."));
  ClickCell(Form->TableGB, 0, 0);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("x1 — верно")));
  EXPECT_FALSE(Session().Run.Steps()) << "a right choice alone changes nothing but its mark";

  // The numbers: -Z, B, the cost row, B⁻¹ and the basic solution after the step.
  EXPECT_TRUE(Form->ActCheck->isEnabled());
  TypeIntoCell(Form->TableZ, 0, 0, QStringLiteral("-2"));
  TypeIntoCell(Form->TableB, 0, 0, QStringLiteral("-2"));
  TypeIntoCell(Form->TableB, 0, 1, QStringLiteral("2"));
  TypeIntoCell(Form->TableCP, 1, 0, QStringLiteral("0.67"));
  TypeIntoCell(Form->TableCP, 3, 0, QStringLiteral("1/3"));
  TypeIntoCell(Form->TableGB, 3, 0, QStringLiteral("-0.333"));
  TypeIntoCell(Form->TableGB, 3, 1, QStringLiteral("0.333"));
  TypeIntoCell(Form->TableBR, 0, 0, QStringLiteral("2"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Said(), QStringLiteral("Верно 6, неверно 2; первая ошибка: оценка x2 — нужно не "
                                   "меньше трёх значащих цифр."));
  EXPECT_EQ(Marked(Form->TableCP, TCellMark::Wrong), QStringList{"1,0"});
  EXPECT_EQ(Marked(Form->TableGB, TCellMark::Wrong), QStringList{"3,1"}) << "the sign";
  EXPECT_EQ(Marked(Form->TableZ, TCellMark::Right), QStringList{"0,0"});
  TypeIntoCell(Form->TableCP, 1, 0, QStringLiteral("0.667"));
  TypeIntoCell(Form->TableGB, 3, 1, QStringLiteral("-1/3"));
  Key(Qt::Key_Return);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Все вписанные значения верны (8).")));
  Next();
  ASSERT_EQ(Session().Run.Steps(), 1);
  EXPECT_EQ(Form->TableB->Cell(0, 1), QStringLiteral("2")) << "the program's own values";
  EXPECT_FALSE(AnyMark(TCellMark::Chosen)) << "the next step starts afresh";
  EXPECT_TRUE(Event(0).Student.Made);
  EXPECT_FALSE(Event(0).Student.Again);
  EXPECT_EQ(Event(0).Student.Attempts.size(), 6u);

  // The second step with the answers shown: the decision, then all the numbers.
  Key(Qt::Key_H);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка 1 — верно.")));
  ClickCell(Form->TableCP, 1, 0);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("x2 — верно")));
  Key(Qt::Key_H);
  EXPECT_EQ(Form->TableB->Cell(0, 0), QStringLiteral("1.2")) << "the hint writes every value";
  Next();
  ASSERT_EQ(Session().Run.Steps(), 2);

  // The end: not "no feasible solution", but the optimum.
  Key(Qt::Key_2);
  EXPECT_EQ(Said(), QStringLiteral(
                        "Допустимое решение есть: все правые части неотрицательны — это оптимум."));
  EXPECT_FALSE(Form->next->isEnabled());
  Key(Qt::Key_1);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Верно: все правые части неотрицательны")));
  Next();
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));

  // x1 <= 1 added; the full-tableau step: row 3, then x3, whose column is a slack's.
  AddConstraint({"1", "0"}, "1");
  Click(Form->Step);
  QApplication::processEvents();
  EXPECT_FALSE(Form->Timer->isActive());
  ClickCell(Form->TableNB, 0, 2);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка 3 — верно.")));
  ClickCell(Form->TableCP, 3, 0);
  EXPECT_EQ(Said(),
            QStringLiteral("x4 не может войти: её коэффициент в ведущей строке 3 равен 0.4, "
                           "а входит переменная с отрицательным коэффициентом."));
  ClickCell(Form->TableCP, 2, 0);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("x3 — верно")));
  Next();
  Key(Qt::Key_1);
  Next();
  ASSERT_EQ(Form->Z->text(), QStringLiteral("4"));

  // The journal: how each step was made.
  Key(Qt::Key_J, Qt::ControlModifier);
  TJournalWindow* Journal = Form->findChild<TJournalWindow*>();
  ASSERT_NE(Journal, nullptr);
  const QStringList Lines = {
      "Решаю сам: строка — со 2-й попытки; столбец — со 2-й попытки; расчёт — со 2-й попытки",
      "Решаю сам: строка — показано; столбец — верно; расчёт — показан",
      "Решаю сам: оптимум — со 2-й попытки",
      "",
      "Решаю сам: строка — верно; столбец — со 2-й попытки",
      "Решаю сам: оптимум — верно",
  };
  for (int k = 0; k < Lines.size(); ++k) {
    Journal->Entries->setCurrentRow(k);
    QApplication::processEvents();
    EXPECT_EQ(Journal->Student->isVisible() ? Journal->Student->text() : QString(), Lines[k]) << k;
  }
  Journal->close();

  // The report names the student and sums the steps up.
  WhenModal([](QWidget* Dialog) {
    Dialog->findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Анна Иванова"));
    Dialog->findChild<QLineEdit*>(QStringLiteral("Group"))->setText(QStringLiteral("ПМ-21"));
    QTest::keyClick(Dialog, Qt::Key_Return);
  });
  Form->ActStudent->trigger();
  EXPECT_EQ(Session().StudentData.Name, QStringLiteral("Анна Иванова"));
  const QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("отчёт.html"));
  SaveReport(Path);
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QString Html = QString::fromUtf8(File.readAll());
  EXPECT_TRUE(Html.contains(QStringLiteral("Студент: Анна Иванова, группа ПМ-21.")));
  for (const auto& [What, Count] :
       {std::pair{"Шагов, сделанных в режиме «Решаю сам»", 5}, std::pair{"из них без подсказок", 4},
        std::pair{"Ошибок в выборе ведущей строки (или конца решения)", 2},
        std::pair{"Ошибок в выборе входящей переменной", 2},
        std::pair{"Неверных значений в расчёте", 2}, std::pair{"Подсказок", 2}}) {
    const QString Row = QStringLiteral(">%1</th><td align=\"right\">%2</td>")
                            .arg(QString::fromUtf8(What))
                            .arg(Count);
    EXPECT_TRUE(Html.contains(Row)) << Row.toStdString();
  }
  EXPECT_TRUE(Html.contains(
      QStringLiteral("Решаю сам: строка — со 2-й попытки; столбец — со 2-й попытки")));
}

// Beale's example made alone through the window: at every step each wrong
// row and each wrong column is named, the right ones are accepted, also under
// the anti-cycling rule, and the run is the program's own to the optimum.
TEST_F(SelfCheckTest, BealesExampleIsMadeAloneWithEveryWrongMoveNamed) {
  const TExactProblem Beale = ::Beale();
  for (const TExactRow& Row : Beale.Rows) {
    QStringList Coefficients;
    for (const TRational& Value : Row.Coefficients) {
      Coefficients << QString::fromStdString(Value.get_str());
    }
    EnterRow(Coefficients, QString::fromStdString(Row.Rhs.get_str()), Row.GreaterEqual);
  }
  QStringList Costs;
  for (const TRational& Value : Beale.Costs) {
    Costs << QString::fromStdString(Value.get_str());
  }
  EnterCosts(Costs);
  StartSelfCheck(false);
  TExactRun Own = Loaded(Beale);
  int AntiCycling = 0;
  for (int Step = 0; Step < 30; ++Step) {
    SCOPED_TRACE(Step);
    const TStepRecord Planned = Own.PlanStep();
    if (Planned.Outcome == TStepOutcome::Optimal) {
      ClickCell(Form->TableB, 0, 0);
      EXPECT_TRUE(Said().startsWith(QStringLiteral("Строку выбирать не нужно")));
      Key(Qt::Key_1);
      Next();
      break;
    }
    ASSERT_EQ(Planned.Outcome, TStepOutcome::Pivot);
    AntiCycling += Planned.Rule == TChoiceRule::AntiCycling;
    for (int Row = 1; Row <= Own.ConCount(); ++Row) {
      if (Row != Planned.PivotRow) {
        ClickCell(Form->TableGB, 0, Row - 1);
        EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка %1 не подходит").arg(Row)))
            << Said().toStdString();
      }
    }
    ClickCell(Form->TableB, 0, Planned.PivotRow - 1);
    EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка %1 — верно").arg(Planned.PivotRow)));
    for (int Variable = 1; Variable <= Own.VarCount() + Own.ConCount(); ++Variable) {
      if (Variable != Planned.EnteringVariable) {
        ClickCell(Form->TableCP, Variable - 1, 0);
        EXPECT_TRUE(Said().startsWith(QStringLiteral("x%1 не ").arg(Variable)))
            << Said().toStdString();
      }
    }
    ClickCell(Form->TableGB, Planned.EnteringVariable - 1, 0);
    EXPECT_TRUE(Said().startsWith(QStringLiteral("x%1 — верно").arg(Planned.EnteringVariable)));
    Next();
    Own.CarryOut(Planned);
  }
  EXPECT_GT(AntiCycling, 0) << "the rule was in force in some step";
  EXPECT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  EXPECT_EQ(Session().Run.Steps(), Own.Steps());
  for (int k = 0; k < Session().Log.Position(); ++k) {
    EXPECT_TRUE(Event(k).Student.Made) << k;
  }
}

// Going back keeps a step half made, going forward brings it back; a step made
// again after going back says so; the mode off goes on as a step-by-step run.
TEST_F(SelfCheckTest, TheHistoryKeepsTheStudentsStepAndARetryIsSaidToBeOne) {
  EnterTypicalProblem();
  StartSelfCheck(false);
  ClickCell(Form->TableB, 0, 1);
  ClickCell(Form->TableCP, 0, 0);
  Next();
  ClickCell(Form->TableB, 0, 0);
  const QStringList Framed = Marked(Form->TableB, TCellMark::Chosen);
  ASSERT_EQ(Framed, QStringList{"0,0"});
  Click(Form->Back);
  EXPECT_EQ(Marked(Form->TableB, TCellMark::Chosen), QStringList{"0,1"})
      << "the first step as its choices left it";
  EXPECT_EQ(Session().Student.Part, TStudentPart::Numbers);
  Key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Marked(Form->TableB, TCellMark::Chosen), Framed) << "the half-made step is back";
  EXPECT_EQ(Session().Student.Part, TStudentPart::Entering);

  // Back before the first step, and the first step made once more.
  Click(Form->Back);
  ASSERT_EQ(Session().Log.Position(), 0);
  Next();
  EXPECT_TRUE(Event(0).Student.Again);
  Key(Qt::Key_J);
  TJournalWindow* Journal = Form->findChild<TJournalWindow*>();
  ASSERT_NE(Journal, nullptr);
  Journal->Entries->setCurrentRow(0);
  QApplication::processEvents();
  EXPECT_EQ(Journal->Student->text(),
            QStringLiteral("Решаю сам: повторно, после «Назад»: строка — верно; столбец — верно"));
  Journal->close();

  // The mode off: «Далее» makes the step the program plans.
  Key(Qt::Key_T);
  EXPECT_FALSE(Form->ActSelfCheck->isChecked());
  EXPECT_TRUE(Form->next->isEnabled());
  Next();
  EXPECT_EQ(Session().Run.Steps(), 2);
  EXPECT_FALSE(Event(1).Student.Made);
  EXPECT_TRUE(AnyMark(TCellMark::NextPivotRow) ||
              Session().Run.PlanStep().Outcome == TStepOutcome::Optimal);
}

// The Gomory cut of the typical optimum, -2 x1 - x2 <= -5, made alone in the
// full tableau: the end claimed too early is named with the cut's row, the
// wrong row too, and the step goes to the integer optimum.
TEST_F(SelfCheckTest, TheStepAfterAGomoryCutIsMadeAlone) {
  SolveTypicalProblem();
  Key(Qt::Key_T);
  ASSERT_TRUE(Form->ActSelfCheck->isChecked()) << "the mode is on between runs' parts too";
  Click(Form->Gomory);
  Click(Form->dopogr);
  Click(Form->Step);
  QApplication::processEvents();
  EXPECT_FALSE(Form->Timer->isActive()) << "the cut's step waits for the student";
  Key(Qt::Key_1);
  EXPECT_EQ(Said(), QStringLiteral("Ещё не оптимум: в строке 3 правая часть -0.6 < 0."));
  ClickCell(Form->TableB, 0, 0);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка 1 не подходит"))) << Said().toStdString();
  ClickCell(Form->TableB, 0, 2);
  EXPECT_TRUE(Said().startsWith(QStringLiteral("Строка 3 — верно.")));
  Key(Qt::Key_H);
  EXPECT_TRUE(Said().contains(QStringLiteral("— верно"))) << Said().toStdString();
  Next();
  Key(Qt::Key_1);
  Next();
  EXPECT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  EXPECT_EQ(Form->Z->text(), QStringLiteral("3"));
  const TRunEvent& Cut =
      Session().Log.Events()[static_cast<std::size_t>(Session().Log.Position() - 2)];
  EXPECT_TRUE(Cut.Student.Made);
  EXPECT_EQ(Cut.Student.Attempts.size(), 4u) << "the early end, two rows and the hinted column";
}

}  // namespace
