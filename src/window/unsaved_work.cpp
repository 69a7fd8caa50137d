#include "platform/dialogs.h"
#include "platform/errors.h"
#include "window/dialog.h"
#include "window/work_file.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

// Nothing typed or computed is lost: the question on closing, the work
// file kept as the window changes, and the offer to restore it at start.

bool TMainForm::OfferRestore() {
  QFile File(WorkFilePath());
  if (!File.open(QIODevice::ReadOnly)) {
    return false;
  }
  const QByteArray Work = File.readAll();
  File.close();
  if (AskQuestion(tr("Восстановить несохранённую работу?"), windowTitle(),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes) {
    QFile::remove(WorkFilePath());
    return false;
  }
  bool Restored = false;
  FRestoring = true;
  RunHandler([&] {
    RestoreWork(*this, Work);
    Restored = true;
  });
  FRestoring = false;
  if (!Restored) {
    // The error box has said why; the same work would fail again at every start.
    QFile::remove(WorkFilePath());
  }
  WriteWork();
  return Restored;
}

void TMainForm::WorkSaved() {
  FSavedWork = WorkOf(*this, TWorkPart::WhatAFileKeeps);
}

bool TMainForm::UnsavedWork() const {
  try {
    return WorkOf(*this, TWorkPart::WhatAFileKeeps) != FSavedWork;
  } catch (const EProgramError&) {
    // A cell that is not a number yet is typed work too.
    return true;
  }
}

void TMainForm::WriteWork() {
  FWorkTimer->stop();
  const QString Path = WorkFilePath();
  QByteArray Work;
  try {
    Work = WorkOf(*this);
  } catch (const EProgramError&) {
    // Until the cell is a number, the work written last stands.
    return;
  }
  if (!UnsavedWork()) {
    RemoveWork();
    return;
  }
  QDir().mkpath(QFileInfo(Path).absolutePath());
  QSaveFile Out(Path);
  if (Out.open(QIODevice::WriteOnly)) {
    Out.write(Work);
    FWorkWritten = Out.commit();
  }
}

void TMainForm::RemoveWork() {
  if (FWorkWritten) {
    QFile::remove(WorkFilePath());
    FWorkWritten = false;
  }
}

void TMainForm::closeEvent(QCloseEvent* Event) {
  if (UnsavedWork()) {
    const QMessageBox::StandardButton Answer = AskQuestion(
        tr("Сохранить задачу?"), windowTitle(),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    bool Saved = false;
    if (Answer == QMessageBox::Save) {
      RunHandler([&] { Saved = SaveProblem(); });
    }
    if (Answer == QMessageBox::Cancel || (Answer == QMessageBox::Save && !Saved)) {
      Event->ignore();
      return;
    }
  }
  FWorkTimer->stop();
  RemoveWork();
  QWidget::closeEvent(Event);
}
