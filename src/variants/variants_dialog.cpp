/*
 * Builds the dialog from a TVariantChoice and hands the edited values back through Choice(). The
 * constructor creates the fields of both purposes, so Choice() can read them all, but lays out
 * just those of the given purpose. KeepLimits ties the fields together: the signals that can break
 * a limit lead to it, and one call at the end of the constructor applies it to the starting
 * values. ChooseFolder fills the folder line, which in turn decides whether the OK button is
 * enabled.
 */
#include "variants/variants_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

QSpinBox* NewSpinBox(QWidget* Parent, int Minimum, int Maximum, int Value) {
  auto* Box = new QSpinBox(Parent);
  // The range goes first: a new QSpinBox allows 0 to 99 and would clamp a larger or negative
  // value. A Value outside the new range is clamped without notice.
  Box->setRange(Minimum, Maximum);
  Box->setValue(Value);
  return Box;
}

// "от [a] до [b]" in one row of the form.
QWidget* Between(QSpinBox* From, QSpinBox* To) {
  // Made without a parent; the layout it is added to gives it one later, while From and To become
  // its children here.
  auto* Row = new QWidget;
  auto* Layout = new QHBoxLayout(Row);
  Layout->setContentsMargins(0, 0, 0, 0);
  //: Before the first of two fields of a range: "от [a] до [b]".
  Layout->addWidget(new QLabel(TVariantsDialog::tr("от")));
  Layout->addWidget(From);
  //: Between the two fields of a range: "от [a] до [b]".
  Layout->addWidget(new QLabel(TVariantsDialog::tr("до")));
  Layout->addWidget(To);
  Layout->addStretch();
  return Row;
}

}  // namespace

TVariantsDialog::TVariantsDialog(TPurpose Purpose, const TVariantChoice& Choice, QWidget* Parent)
    : QDialog(Parent), FPurpose(Purpose) {
  const TVariantSettings& S = Choice.Settings;
  const bool Group = Purpose == TPurpose::Group;
  setWindowTitle(Group ? tr("Варианты для группы") : tr("Открыть вариант"));

  Count = NewSpinBox(this, 1, MaxVariantCount, Choice.Count);
  First = NewSpinBox(this, 1, MaxVariantIndex, Choice.First);
  Number = NewSpinBox(this, 1, MaxVariantIndex, Choice.Number);
  Folder = new QLineEdit(Choice.Folder, this);
  Browse = new QPushButton(tr("Выбрать…"), this);
  Vars = NewSpinBox(this, MinVariantVars, MaxVariantVars, S.Vars);
  // Starts at the smallest n, since m may not be below n; KeepLimits raises this to the chosen n.
  Rows = NewSpinBox(this, MinVariantVars, MaxVariantRows, S.Rows);
  MinSteps = NewSpinBox(this, 1, MaxVariantSteps, S.MinSteps);
  MaxSteps = NewSpinBox(this, 1, MaxVariantSteps, S.MaxSteps);
  //: The two kinds of "Числа в данных:", the label of their row.
  Integers = new QRadioButton(tr("целые"));
  OneDecimal = new QRadioButton(tr("с одним знаком после запятой"));
  (S.Numbers == TVariantNumbers::Integers ? Integers : OneDecimal)->setChecked(true);
  Low = NewSpinBox(this, -MaxVariantNumber, MaxVariantNumber, S.Low);
  High = NewSpinBox(this, -MaxVariantNumber, MaxVariantNumber, S.High);
  Denominator = NewSpinBox(this, 1, MaxVariantDenominator, S.MaxDenominator);
  Added = new QCheckBox(tr("с дополнительным ограничением (вторая часть, ещё %1–%2 шага)")
                            .arg(AddedMinSteps)
                            .arg(AddedMaxSteps));
  Added->setChecked(S.Added);
  //: A field of the largest number of cuts follows.
  Integer = new QCheckBox(tr("целочисленный ответ; сечений Гомори не больше"));
  Integer->setChecked(S.Integer);
  Cuts = NewSpinBox(this, 1, MaxVariantCuts, S.MaxCuts);
  Degenerate = new QCheckBox(tr("с вырожденным шагом (Z на нём не меняется)"));
  Degenerate->setChecked(S.Degenerate);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  Buttons->button(QDialogButtonBox::Ok)->setText(Group ? tr("Составить") : tr("Открыть"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));

  auto* Form = new QFormLayout;
  // Numbers of two or three digits need no width of the dialog.
  Form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  // The policy above holds fields at their size hint, so a path line needs a width of its own,
  // about forty average characters.
  Folder->setMinimumWidth(Folder->fontMetrics().averageCharWidth() * 40);
  if (Group) {
    Form->addRow(tr("Сколько вариантов:"), Count);
    Form->addRow(tr("Номер первого:"), First);
  } else {
    Form->addRow(tr("Номер варианта:"), Number);
  }
  Form->addRow(tr("Переменных n:"), Vars);
  Form->addRow(tr("Ограничений m:"), Rows);
  Form->addRow(tr("Шагов до оптимума:"), Between(MinSteps, MaxSteps));
  // The radio buttons had no parent so far. Sharing this one is what makes them exclude each
  // other.
  auto* Kind = new QWidget;
  auto* KindLayout = new QHBoxLayout(Kind);
  KindLayout->setContentsMargins(0, 0, 0, 0);
  KindLayout->addWidget(Integers);
  KindLayout->addWidget(OneDecimal);
  KindLayout->addStretch();
  Form->addRow(tr("Числа в данных:"), Kind);
  // The empty label keeps the range in the field column, under the kind of numbers it belongs to.
  Form->addRow(QString(), Between(Low, High));
  Form->addRow(tr("Наибольший знаменатель в таблицах:"), Denominator);
  Form->addRow(Added);
  auto* IntegerRow = new QWidget;
  auto* IntegerLayout = new QHBoxLayout(IntegerRow);
  IntegerLayout->setContentsMargins(0, 0, 0, 0);
  IntegerLayout->addWidget(Integer);
  IntegerLayout->addWidget(Cuts);
  IntegerLayout->addStretch();
  Form->addRow(IntegerRow);
  Form->addRow(Degenerate);
  if (Group) {
    auto* Place = new QWidget;
    auto* PlaceLayout = new QHBoxLayout(Place);
    PlaceLayout->setContentsMargins(0, 0, 0, 0);
    PlaceLayout->addWidget(Folder);
    PlaceLayout->addWidget(Browse);
    Form->addRow(tr("Папка:"), Place);
  }
  auto* Layout = new QVBoxLayout(this);
  // Form had no parent until now; adding it makes the dialog the owner of the widgets in its rows.
  Layout->addLayout(Form);
  if (Group) {
    Layout->addWidget(
        new QLabel(tr("В папку будут записаны tasks.pdf (задания), answers.pdf "
                      "(ответы) и файл задачи variant-N.lp каждого варианта.")));
  }
  Layout->addWidget(Buttons);
  // The fields of the other purpose stay out of the layout, hidden.
  if (Group) {
    // Still a child of the dialog, so without hiding it would be drawn over the top left corner.
    Number->hide();
  } else {
    for (QWidget* Field : {static_cast<QWidget*>(Count), static_cast<QWidget*>(First),
                           static_cast<QWidget*>(Folder), static_cast<QWidget*>(Browse)}) {
      Field->hide();
    }
  }

  // Connected after the fields are filled, so KeepLimits cannot run while some are still unset.
  // Rows and MaxSteps are left out because no other limit depends on them.
  for (QSpinBox* Box : {Vars, MinSteps, Low, High}) {
    connect(Box, &QSpinBox::valueChanged, this, &TVariantsDialog::KeepLimits);
  }
  connect(Integer, &QCheckBox::toggled, this, &TVariantsDialog::KeepLimits);
  connect(Folder, &QLineEdit::textChanged, this, &TVariantsDialog::KeepLimits);
  connect(Browse, &QPushButton::clicked, this, &TVariantsDialog::ChooseFolder);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  KeepLimits();
}

// m >= n, the steps from <= to, the range low < high with high >= 1 (a cost
// is positive); the number of cuts only with an integer answer; a folder to write to.
void TVariantsDialog::KeepLimits() {
  // A raised minimum lifts a smaller value with it: with m at 4, changing n from 3 to 5 makes m 5.
  // Going back to n = 3 leaves m at 5.
  Rows->setMinimum(Vars->value());
  MaxSteps->setMinimum(MinSteps->value());
  // Low = -10 gives High a minimum of 1, and Low = 4 gives it 5. Once these two limits are set,
  // each field stops at the other instead of pushing it.
  High->setMinimum(std::max(1, Low->value() + 1));
  Low->setMaximum(High->value() - 1);
  // A disabled field keeps its number, so unticking and ticking again brings the same limit back.
  Cuts->setEnabled(Integer->isChecked());
  // A folder of blanks counts as none, matching the trimming in Choice(). Whether the folder
  // exists is not checked here.
  Buttons->button(QDialogButtonBox::Ok)
      ->setEnabled(FPurpose != TPurpose::Group || !Folder->text().trimmed().isEmpty());
}

void TVariantsDialog::ChooseFolder() {
  const QString Chosen =
      QFileDialog::getExistingDirectory(this, tr("Папка для вариантов"), Folder->text());
  // A cancelled folder dialog returns an empty string, and the typed path then stays. Setting a
  // new text runs KeepLimits through textChanged.
  if (!Chosen.isEmpty()) {
    Folder->setText(Chosen);
  }
}

// Hidden fields are read too, so the values of the other purpose come back as they were given,
// within the ranges of their boxes.
TVariantChoice TVariantsDialog::Choice() const {
  TVariantChoice Chosen;
  Chosen.Count = Count->value();
  Chosen.First = First->value();
  Chosen.Number = Number->value();
  Chosen.Folder = Folder->text().trimmed();
  TVariantSettings& S = Chosen.Settings;
  S.Vars = Vars->value();
  S.Rows = Rows->value();
  S.MinSteps = MinSteps->value();
  S.MaxSteps = MaxSteps->value();
  S.Numbers = Integers->isChecked() ? TVariantNumbers::Integers : TVariantNumbers::OneDecimal;
  S.Low = Low->value();
  S.High = High->value();
  S.MaxDenominator = Denominator->value();
  S.Added = Added->isChecked();
  S.Integer = Integer->isChecked();
  // Filled even when no integer answer is asked for; S.Integer tells whether it applies.
  S.MaxCuts = Cuts->value();
  S.Degenerate = Degenerate->isChecked();
  return Chosen;
}
