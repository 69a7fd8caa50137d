// Файл → «Варианты для группы…» and «Открыть вариант…» through the real
// dialog: the files written into the folder (the problem files byte for byte
// as the generator makes them, the tasks and the key read back by
// pdftotext), one variant entered and solved in the window step by step
// along its key (the added row offered, the cuts proposed), a cancelled
// generation that writes nothing and settings that cannot be met.
#include "method/rational_text.h"
#include "method/variant_search.h"
#include "platform/number_text.h"
#include "support/editor_input.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "support/poppler.h"
#include "support/variant_settings.h"
#include "variants/variant_files.h"
#include "variants/variants_dialog.h"
#include "window/entered_problem.h"
#include "window/problem_files.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Selects the box's text and types the value, as a user replaces a number.
void TypeValue(QSpinBox* Box, int Value) {
  QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Box, QString::number(Value));
  ASSERT_EQ(Box->value(), Value);
}

void SetChecked(QAbstractButton* Button, bool Checked) {
  if (Button->isChecked() != Checked) {
    QTest::mouseClick(Button, Qt::LeftButton);
  }
  ASSERT_EQ(Button->isChecked(), Checked);
}

// The settings typed into the dialog's fields.
void TypeSettings(TVariantsDialog& Dialog, const TVariantSettings& S) {
  TypeValue(Dialog.Vars, S.Vars);
  TypeValue(Dialog.Rows, S.Rows);
  TypeValue(Dialog.MaxSteps, S.MaxSteps);
  TypeValue(Dialog.MinSteps, S.MinSteps);
  SetChecked(S.Numbers == TVariantNumbers::Integers ? Dialog.Integers : Dialog.OneDecimal, true);
  TypeValue(Dialog.High, S.High);
  TypeValue(Dialog.Low, S.Low);
  TypeValue(Dialog.Denominator, S.MaxDenominator);
  SetChecked(Dialog.Added, S.Added);
  SetChecked(Dialog.Integer, S.Integer);
  if (S.Integer) {
    TypeValue(Dialog.Cuts, S.MaxCuts);
  }
  SetChecked(Dialog.Degenerate, S.Degenerate);
  ASSERT_EQ(Dialog.Choice().Settings, S);
}

// Two variables, three rows, one or two steps, the added row and the integer answer.
TVariantSettings SmallSettings() {
  return WithCuts(WithAdded(VariantSettings(2, 3, 1, 2)), 3);
}

class VariantsWindowTest : public FormTest {
 protected:
  // Файл → «Варианты для группы…», the fields typed, then Составить (or
  // Отмена); Then runs after the dialog is closed, while the variants are made.
  void MakeGroup(const TVariantSettings& S, int First, int Count, const QString& Folder,
                 bool Accept = true, const std::function<void()>& Then = {}) {
    bool Answered = false;
    WhenModal([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Варианты для группы"));
      EXPECT_TRUE(Dialog->Number->isHidden());
      TypeValue(Dialog->Count, Count);
      TypeValue(Dialog->First, First);
      TypeSettings(*Dialog, S);
      QTest::keyClick(Dialog->Folder, Qt::Key_A, Qt::ControlModifier);
      TypeKeys(Dialog->Folder, Folder);
      QPushButton* Ok = Dialog->Buttons->button(QDialogButtonBox::Ok);
      EXPECT_EQ(Ok->text(), QStringLiteral("Составить"));
      EXPECT_TRUE(Ok->isEnabled());
      if (Then) {
        Then();
      }
      QTest::mouseClick(Accept ? Ok : Dialog->Buttons->button(QDialogButtonBox::Cancel),
                        Qt::LeftButton);
      Answered = true;
    });
    Form->ActVariants->trigger();
    ASSERT_TRUE(Answered);
  }

  // Файл → «Открыть вариант…» with the settings and the number typed.
  void OpenVariant(const TVariantSettings& S, int Number) {
    bool Answered = false;
    WhenModal([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Открыть вариант"));
      EXPECT_TRUE(Dialog->Count->isHidden());
      EXPECT_TRUE(Dialog->Folder->isHidden());
      TypeValue(Dialog->Number, Number);
      TypeSettings(*Dialog, S);
      QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
      Answered = true;
    });
    Form->ActOpenVariant->trigger();
    ASSERT_TRUE(Answered);
  }

  // The window's Z at the end of a run is the part's.
  void ExpectZ(const TVariantPart& Part) {
    EXPECT_NEAR(TextToFloat(Form->Z->text()), NearestDouble(Part.Z), 1e-12);
  }

  QStringList FilesIn(const QString& Folder) const {
    return QDir(Folder).entryList(QDir::Files, QDir::Name);
  }

  QTemporaryDir FFolder;
};

TEST_F(VariantsWindowTest, AGroupWritesTheProblemFilesTheTasksAndTheKeyIntoTheFolder) {
  const TVariantSettings S = SmallSettings();
  const QString Folder = FFolder.filePath(QStringLiteral("группа 1"));
  MakeGroup(S, 5, 3, Folder);
  ASSERT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(FilesIn(Folder), (QStringList{"answers.pdf", "tasks.pdf", "variant-5.lp",
                                          "variant-6.lp", "variant-7.lp"}));
  for (int Number = 5; Number <= 7; ++Number) {
    EXPECT_EQ(FileBytes(QDir(Folder).filePath(VariantFileName(Number))),
              VariantFileText(FoundVariant(S, Number)))
        << Number;
  }
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Варианты 5–7 записаны в папку")))
      << Form->Hint->text().toStdString();

  const QString Tasks = PdfText(QDir(Folder).filePath(QStringLiteral("tasks.pdf")));
  for (const char* Expected : {"Варианты заданий", "Вариант 5", "Вариант 6", "Вариант 7",
                               "Дополнительное ограничение:", "x1, x2 ≥ 0, целые"}) {
    EXPECT_TRUE(Tasks.contains(QString::fromUtf8(Expected))) << Expected;
  }
  EXPECT_FALSE(Tasks.contains(QStringLiteral("Оптимум"))) << "the tasks hold no answer";
  const QString Answers = PdfText(QDir(Folder).filePath(QStringLiteral("answers.pdf")));
  const TVariant Sixth = FoundVariant(S, 6);
  for (const QString& Expected :
       {QStringLiteral("Ответы к вариантам"), QStringLiteral("Вариант 6"),
        QStringLiteral("Ведущий элемент"), QStringLiteral("Сечение 1:"),
        QStringLiteral("Целочисленный оптимум: x1 = %1, x2 = %2; Z = %3")
            .arg(FractionText(Sixth.Last().X[0]), FractionText(Sixth.Last().X[1]),
                 FractionText(Sixth.Last().Z))}) {
    EXPECT_TRUE(Answers.contains(Expected)) << Expected.toStdString();
  }

  // The dialog offers the last choice again.
  bool Offered = false;
  WhenModal([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->Choice().Settings, S);
    EXPECT_EQ(Dialog->First->value(), 5);
    EXPECT_EQ(Dialog->Folder->text(), Folder);
    Offered = true;
    Dialog->reject();
  });
  Form->ActVariants->trigger();
  EXPECT_TRUE(Offered);
}

// The variant opened directly is its file opened, and the window solves it
// along the key: the first optimum, the added row offered, each cut proposed.
TEST_F(VariantsWindowTest, AVariantOpenedDirectlyIsSolvedInTheWindowAlongItsKey) {
  const TVariantSettings S = SmallSettings();
  const TVariant V = FoundVariant(S, 6);
  TExactProblem Entered = V.Problem;
  Entered.Added.clear();
  OpenVariant(S, 6);
  ASSERT_TRUE(TakeBoxes().empty());
  ExpectSameProblem(EnteredProblem(*Form), Entered);
  EXPECT_EQ(Session().Notes.Pending, V.Problem.Added);
  EXPECT_EQ(Session().Notes.Integer, V.Integer);
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Открыт вариант 6")));

  ASSERT_TRUE(RunToOutcome());
  EXPECT_EQ(Session().Run.Steps(), static_cast<int>(V.First.Steps.size()));
  ExpectZ(V.First);
  ASSERT_TRUE(Form->dop->isHidden());
  Click(Form->dopogr);
  ASSERT_EQ(Form->b->Cell(0, 0), EntryText(V.Problem.Added.front().Rhs, Form->NumberView()));
  Click(Form->dopogr);
  ASSERT_TRUE(RunToOutcome());
  ExpectZ(*V.Second);
  for (const TVariantCut& Cut : V.Cuts) {
    ASSERT_TRUE(Form->Gomory->isEnabled());
    Click(Form->Gomory);
    ASSERT_EQ(Form->b->Cell(0, 0), EntryText(Cut.Cut.Proposal.Rhs, Form->NumberView()));
    Click(Form->dopogr);
    ASSERT_TRUE(RunToOutcome());
    ExpectZ(Cut.Part);
  }
  EXPECT_EQ(Session().Run.Steps(), V.Last().Steps.back().Record.Number);
  EXPECT_FALSE(Form->Gomory->isEnabled()) << "the optimum is integer";

  // Файл → Открыть of the variant's file enters the same problem.
  const QString File = FFolder.filePath(VariantFileName(6));
  WriteFile(File, VariantFileText(V));
  Click(Form->ButRepeat);
  RunHandler([&] { OpenProblemFile(File); });
  ExpectSameProblem(EnteredProblem(*Form), Entered);
  EXPECT_EQ(Session().Notes.Pending, V.Problem.Added);
  EXPECT_EQ(Session().Notes.Integer, V.Integer);
}

TEST_F(VariantsWindowTest, ACancelledGenerationWritesNothing) {
  // Sixty variants of the largest size take seconds: the progress dialog shows.
  const TVariantSettings Slow =
      WithNumbers(VariantSettings(8, 10, 3, 5), TVariantNumbers::Integers, -5, 9);
  const QString Folder = FFolder.filePath(QStringLiteral("отмена"));
  bool Cancelled = false;
  MakeGroup(Slow, 1, 60, Folder, true, [&] {
    WhenModal([&](QWidget* Modal) {
      auto* Progress = qobject_cast<QProgressDialog*>(Modal);
      ASSERT_NE(Progress, nullptr);
      EXPECT_EQ(Progress->labelText(), QStringLiteral("Варианты составляются…"));
      QPushButton* Cancel = Progress->findChild<QPushButton*>();
      ASSERT_NE(Cancel, nullptr);
      QTest::mouseClick(Cancel, Qt::LeftButton);
      Cancelled = true;
    });
  });
  EXPECT_TRUE(Cancelled);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_FALSE(QDir(Folder).exists());
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Составление вариантов отменено: ничего не записано."));
}

TEST_F(VariantsWindowTest, SettingsThatCannotBeMetSayWhyAndWriteNothing) {
  // With every value of every tableau an integer, no optimum is fractional.
  const TVariantSettings Unmet = WithCuts(VariantSettings(2, 2, 1, 2, 1), 3);
  const QString Folder = FFolder.filePath(QStringLiteral("нельзя"));
  MakeGroup(Unmet, 1, 30, Folder);
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
  EXPECT_TRUE(Boxes[0].Text.startsWith(
      QStringLiteral("Вариант 1 с такими настройками составить не удалось")))
      << Boxes[0].Text.toStdString();
  EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("Измените настройки")));
  EXPECT_FALSE(QDir(Folder).exists());
}

TEST_F(VariantsWindowTest, TheFieldsKeepToTheirLimits) {
  bool Answered = false;
  WhenModal([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    QTest::keyClick(Dialog->Folder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Dialog->Folder, Qt::Key_Delete);
    EXPECT_FALSE(Dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled())
        << "no folder to write to";
    TypeValue(Dialog->Vars, 6);
    EXPECT_EQ(Dialog->Rows->value(), 6) << "m >= n";
    EXPECT_EQ(Dialog->Rows->minimum(), 6);
    TypeValue(Dialog->MaxSteps, 4);
    TypeValue(Dialog->MinSteps, 4);
    EXPECT_EQ(Dialog->MaxSteps->minimum(), 4);
    TypeValue(Dialog->Low, 3);
    EXPECT_EQ(Dialog->High->minimum(), 4);
    EXPECT_EQ(Dialog->Vars->maximum(), 8);
    EXPECT_EQ(Dialog->Rows->maximum(), 10);
    EXPECT_EQ(Dialog->Count->maximum(), 60);
    EXPECT_FALSE(Dialog->Cuts->isEnabled());
    SetChecked(Dialog->Integer, true);
    EXPECT_TRUE(Dialog->Cuts->isEnabled());
    Answered = true;
    QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  const QString Hint = Form->Hint->text();
  Form->ActVariants->trigger();
  EXPECT_TRUE(Answered);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Form->Hint->text(), Hint) << "a cancelled dialog does nothing";
}

}  // namespace
