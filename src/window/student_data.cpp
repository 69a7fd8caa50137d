/*
 * Asks for the student's name and group in a modal dialog filled from the session, and on OK puts
 * the trimmed answers back into the session and the stored settings. The menu handler runs the
 * same question and confirms in the status line only when it was accepted.
 */
#include "window/app_settings.h"
#include "window/dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// Файл → Данные студента…: whom the report names, kept between starts.

bool TMainForm::AskStudentData() {
  QDialog Dialog(this);
  Dialog.setWindowTitle(tr("Данные студента"));
  auto* Name = new QLineEdit(FSession.StudentData.Name, &Dialog);
  auto* Group = new QLineEdit(FSession.StudentData.Group, &Dialog);
  Name->setObjectName(QStringLiteral("Name"));
  Group->setObjectName(QStringLiteral("Group"));
  auto* Layout = new QFormLayout(&Dialog);
  Layout->addRow(tr("Фамилия и имя:"), Name);
  Layout->addRow(tr("Группа:"), Group);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
  Layout->addRow(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
  // A tick must not run while the dialog is open.
  Timer->stop();
  if (Dialog.exec() != QDialog::Accepted) {
    return false;
  }
  // The fields are children of Dialog, which is on the stack, so they can still be read after
  // exec() has closed it.
  FSession.StudentData = {Name->text().trimmed(), Group->text().trimmed()};
  StoreStudentData(FSession.StudentData);
  return true;
}

void TMainForm::StudentClick(QObject*) {
  if (AskStudentData()) {
    Hint->setText(tr("Данные студента сохранены: отчёт назовёт их."));
  }
}
