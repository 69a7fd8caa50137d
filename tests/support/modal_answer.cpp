/*
 * Answers windows that block the test while they are open. A timer armed before the opening call
 * polls for a modal window and hands it to the answer from inside that window's own event loop;
 * the answer records what it needs and closes the window, which lets the opening call return.
 * Message boxes and file dialogs both go through this one poll and differ in the type they accept
 * and what they report.
 */
#include "support/modal_answer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

void WhenModal(std::function<void(QWidget*)> Answer) {
  auto* Poll = new QTimer;
  auto Started = std::make_shared<QElapsedTimer>();
  Started->start();
  // Started is shared because the timer outlives this call; a poll that finds nothing gives up
  // after 5000 ms without calling Answer.
  QObject::connect(Poll, &QTimer::timeout, [Poll, Answer, Started] {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr) {
      Modal = QApplication::activePopupWidget();
    }
    if (Modal != nullptr || Started->elapsed() > 5000) {
      // Stopped before Answer runs: a click there can process events, and another tick would
      // answer twice.
      Poll->stop();
      Poll->deleteLater();
      if (Modal != nullptr) {
        Answer(Modal);
      }
    }
  });
  Poll->start(10);
}

TShownBox AnswerQuestionBox(const std::function<void()>& Open, QMessageBox::StandardButton Press) {
  TShownBox Shown;
  WhenModal([&](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    if (Box == nullptr) {
      return;
    }
    Shown.Shown = true;
    Shown.Modal = Box->isModal();
    Shown.Icon = Box->icon();
    Shown.Caption = Box->windowTitle();
    Shown.Text = Box->text();
    Shown.Format = Box->textFormat();
    for (QAbstractButton* Button : Box->buttons()) {
      Shown.Buttons.push_back(Box->standardButton(Button));
    }
    if (QAbstractButton* Button = Box->button(Press)) {
      QTest::mouseClick(Button, Qt::LeftButton);
    }
    // Read before the reject below, so that closing the box by force never counts as closed by the
    // click.
    Shown.ClosedByOk = !Box->isVisible();
    if (Box->isVisible()) {
      Box->reject();
    }
  });
  Open();
  return Shown;
}

TShownBox AnswerMessageBox(const std::function<void()>& Open) {
  return AnswerQuestionBox(Open, QMessageBox::Ok);
}

bool AnswerFileDialog(const std::function<void()>& Open,
                      const std::function<void(QFileDialog&)>& Answer) {
  bool Answered = false;
  WhenModal([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    if (Dialog == nullptr) {
      return;
    }
    Answer(*Dialog);
    Answered = true;
    if (Dialog->isVisible()) {
      ADD_FAILURE() << "the file dialog stayed open";
      Answered = false;
      Dialog->reject();
    }
  });
  Open();
  return Answered;
}

void EnterFileName(QFileDialog& Dialog, const QString& Path) {
  QApplication::setActiveWindow(&Dialog);
  auto* Name = Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  // A failed ASSERT leaves only this function; the dialog stays open, and AnswerFileDialog then
  // reports and rejects it.
  ASSERT_NE(Name, nullptr);
  Name->setFocus();
  ASSERT_TRUE(Name->hasFocus());
  Name->setText(Path);
  auto* Buttons = Dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(Buttons, nullptr);
  QPushButton* Accept = Buttons->button(QDialogButtonBox::Save);
  if (Accept == nullptr) {
    Accept = Buttons->button(QDialogButtonBox::Open);
  }
  ASSERT_NE(Accept, nullptr);
  ASSERT_TRUE(Accept->isEnabled());
  QTest::mouseClick(Accept, Qt::LeftButton);
}
