#pragma once

#include "variants/variant_choice.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The settings of the variants: Файл → «Варианты для группы…» asks for how
// many, from which number and the folder; «Открыть вариант…» for the
// number of one. Each field keeps to its limits as it is typed (m >= n, the
// steps and the range in order), so every choice it gives is one that the
// variants can be made for, or said why not.
class TVariantsDialog : public QDialog {
  Q_OBJECT

 public:
  enum class TPurpose { Group, OneVariant };
  TVariantsDialog(TPurpose Purpose, const TVariantChoice& Choice, QWidget* Parent = nullptr);

  // The fields as they stand.
  TVariantChoice Choice() const;

  // Group only (hidden otherwise): how many variants, the first number, the folder.
  QSpinBox* Count;
  QSpinBox* First;
  QLineEdit* Folder;
  QPushButton* Browse;
  // OneVariant only.
  QSpinBox* Number;

  QSpinBox* Vars;
  QSpinBox* Rows;
  QSpinBox* MinSteps;
  QSpinBox* MaxSteps;
  QRadioButton* Integers;
  QRadioButton* OneDecimal;
  QSpinBox* Low;
  QSpinBox* High;
  QSpinBox* Denominator;
  QCheckBox* Added;
  QCheckBox* Integer;
  QSpinBox* Cuts;
  QCheckBox* Degenerate;
  QDialogButtonBox* Buttons;

 private:
  void KeepLimits();
  void ChooseFolder();

  TPurpose FPurpose;
};
