#include "platform/dialogs.h"
#include "window/dialog.h"
#include "window/help_window.h"
#include "window/window_design.h"
#include "window/zoom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* NewAction(QMenu* Menu, const QString& Text, const QKeySequence& Keys = QKeySequence()) {
  QAction* Action = Menu->addAction(Text);
  Action->setShortcut(Keys);
  return Action;
}

}  // namespace

void TMainForm::CreateMenus() {
  QMenu* File = Menu->addMenu(QStringLiteral("&Файл"));
  ActOpen = NewAction(File, QStringLiteral("&Открыть…"), Qt::CTRL | Qt::Key_O);
  ActSave = NewAction(File, QStringLiteral("&Сохранить…"), Qt::CTRL | Qt::Key_S);
  ActReport = NewAction(File, QStringLiteral("Сохранить о&тчёт…"));
  ActStudent = NewAction(File, QStringLiteral("&Данные студента…"));
  File->addSeparator();
  ActQuit = NewAction(File, QStringLiteral("&Выход"), Qt::CTRL | Qt::Key_Q);

  QMenu* Edit = Menu->addMenu(QStringLiteral("&Правка"));
  ActCopy = NewAction(Edit, QStringLiteral("&Копировать"), QKeySequence::Copy);
  ActCopyTableau = NewAction(Edit, QStringLiteral("Копировать &таблицу целиком"),
                             Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  ActCopyAnalysis = NewAction(Edit, tr("Копировать &анализ"));

  // The run's buttons have their twins here, enabled with them.
  QMenu* Run = Menu->addMenu(QStringLiteral("&Решение"));
  ActStep = NewAction(Run, QStringLiteral("&Пошаговый режим"));
  ActPaket = NewAction(Run, QStringLiteral("Па&кетный режим"));
  ActRepeat = NewAction(Run, QStringLiteral("С &начала"));
  ActNext = NewAction(Run, QStringLiteral("&Далее"));
  ActDopogr = NewAction(Run, QStringLiteral("Добавить &ограничение"));
  Run->addSeparator();
  ActBack = NewAction(Run, QStringLiteral("На&зад"), Qt::ALT | Qt::Key_Left);
  ActForward = NewAction(Run, QStringLiteral("Вп&ерёд"), Qt::ALT | Qt::Key_Right);
  // Not Space: that presses the button that has the focus.
  ActPause = NewAction(Run, QStringLiteral("Па&уза"));
  ActPause->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F9)});
  ActPause->setCheckable(true);
  ActGomory = NewAction(Run, QStringLiteral("&Сечение Гомори"));
  // The student makes each step; the method checks every choice and number.
  Run->addSeparator();
  ActSelfCheck = NewAction(Run, QStringLiteral("&Решаю сам"), Qt::CTRL | Qt::Key_T);
  ActSelfCheck->setCheckable(true);
  ActCheckNumbers = NewAction(Run, QStringLiteral("Проверять и рас&чёт"));
  ActCheckNumbers->setCheckable(true);
  ActClaimOptimum = NewAction(Run, QStringLiteral("Опти&мум"), Qt::CTRL | Qt::Key_1);
  ActClaimInfeasible =
      NewAction(Run, QStringLiteral("Нет допустимого ре&шения"), Qt::CTRL | Qt::Key_2);
  ActCheck = NewAction(Run, QStringLiteral("Провер&ить"));
  ActCheck->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  ActShowAnswer = NewAction(Run, QStringLiteral("Показа&ть"));
  // Not F2: that opens a grid's cell for editing.
  ActHintAnswer = NewAction(Run, QStringLiteral("Подсказк&а"), Qt::CTRL | Qt::Key_H);

  QMenu* View = Menu->addMenu(QStringLiteral("&Вид"));
  ActFractions = NewAction(View, QStringLiteral("&Дроби"), Qt::CTRL | Qt::Key_D);
  ActFractions->setCheckable(true);
  ActJournal = NewAction(View, QStringLiteral("&Журнал решения"), Qt::CTRL | Qt::Key_J);
  ActPicture = NewAction(View, QStringLiteral("&График"));
  ActPicture->setEnabled(false);
  // The picture's item says in its tooltip why it is greyed.
  View->setToolTipsVisible(true);
  ActAnalysis = NewAction(View, tr("&Анализ решения"), Qt::CTRL | Qt::Key_R);
  View->addSeparator();
  ActZoomIn = NewAction(View, QStringLiteral("&Крупнее"));
  // "+" needs Shift on most keyboards; Ctrl+= is the same key without it.
  ActZoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ActZoomOut = NewAction(View, QStringLiteral("&Мельче"), Qt::CTRL | Qt::Key_Minus);

  QMenu* Help = Menu->addMenu(QStringLiteral("&Справка"));
  ActHelp = NewAction(Help, QStringLiteral("&Как пользоваться"), Qt::Key_F1);
  ActAbout = NewAction(Help, QStringLiteral("&О программе"));
}

void TMainForm::ShowHelp() {
  if (!FHelp) {
    FHelp = NewHelpWindow(this);
    ScaleFont(FHelp, HelpTextHeight, FZoom);
  }
  FHelp->show();
  FHelp->raise();
  FHelp->activateWindow();
}

void TMainForm::ShowAbout() {
  ShowMessageBox(AboutText(), QStringLiteral("О программе"));
}
