#include "platform/dialogs.h"
#include "window/dialog.h"
#include "window/help_window.h"
#include "window/recent_files.h"
#include "window/window_design.h"
#include "window/zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* NewAction(QMenu* Menu, const QString& Text, const QKeySequence& Keys = QKeySequence()) {
  QAction* Action = Menu->addAction(Text);
  // The default, an empty sequence, leaves the entry without a shortcut.
  Action->setShortcut(Keys);
  return Action;
}

}  // namespace

void TMainForm::CreateMenus() {
  QMenu* File = Menu->addMenu(tr("&Файл"));
  ActOpen = NewAction(File, tr("&Открыть…"), Qt::CTRL | Qt::Key_O);
  RecentMenu = File->addMenu(tr("&Недавние файлы"));
  // A greyed file's tooltip says why it cannot be opened.
  RecentMenu->setToolTipsVisible(true);
  for (int k = 0; k < MaxRecentFiles; ++k) {
    RecentItems.push_back(RecentMenu->addAction(QString()));
  }
  RecentMenu->addSeparator();
  ActClearRecent = NewAction(RecentMenu, tr("&Очистить список"));
  ActSave = NewAction(File, tr("&Сохранить…"), Qt::CTRL | Qt::Key_S);
  ActReport = NewAction(File, tr("Сохранить о&тчёт…"));
  ActPrint = NewAction(File, tr("&Печать…"), QKeySequence::Print);
  ActPrintPreview = NewAction(File, tr("Предварительный п&росмотр"));
  ActStudent = NewAction(File, tr("&Данные студента…"));
  File->addSeparator();
  ActVariants = NewAction(File, tr("Варианты для &группы…"));
  ActOpenVariant = NewAction(File, tr("Открыть в&ариант…"));
  File->addSeparator();
  ActQuit = NewAction(File, tr("&Выход"), Qt::CTRL | Qt::Key_Q);

  QMenu* Edit = Menu->addMenu(tr("&Правка"));
  ActCopy = NewAction(Edit, tr("&Копировать"), QKeySequence::Copy);
  ActCopyTableau =
      NewAction(Edit, tr("Копировать &таблицу целиком"), Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  ActCopyAnalysis = NewAction(Edit, tr("Копировать &анализ"));

  // The run's buttons have their twins here, enabled with them.
  QMenu* Run = Menu->addMenu(tr("&Решение"));
  ActStep = NewAction(Run, tr("&Пошаговый режим"));
  ActPaket = NewAction(Run, tr("Па&кетный режим"));
  ActRepeat = NewAction(Run, tr("С &начала"));
  ActNext = NewAction(Run, tr("&Далее"));
  ActDopogr = NewAction(Run, tr("Добавить &ограничение"));
  Run->addSeparator();
  ActBack = NewAction(Run, tr("На&зад"), Qt::ALT | Qt::Key_Left);
  ActForward = NewAction(Run, tr("Вп&ерёд"), Qt::ALT | Qt::Key_Right);
  // Not Space: that presses the button that has the focus.
  ActPause = NewAction(Run, tr("Па&уза"));
  ActPause->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F9)});
  ActPause->setCheckable(true);
  ActGomory = NewAction(Run, tr("&Сечение Гомори"));
  // The student makes each step; the method checks every choice and number.
  Run->addSeparator();
  ActSelfCheck = NewAction(Run, tr("&Решаю сам"), Qt::CTRL | Qt::Key_T);
  ActSelfCheck->setCheckable(true);
  ActCheckNumbers = NewAction(Run, tr("Проверять и рас&чёт"));
  ActCheckNumbers->setCheckable(true);
  ActClaimOptimum = NewAction(Run, tr("Опти&мум"), Qt::CTRL | Qt::Key_1);
  ActClaimInfeasible = NewAction(Run, tr("Нет допустимого ре&шения"), Qt::CTRL | Qt::Key_2);
  ActCheck = NewAction(Run, tr("Провер&ить"));
  ActCheck->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  ActShowAnswer = NewAction(Run, tr("Показа&ть"));
  // Not F2: that opens a grid's cell for editing.
  ActHintAnswer = NewAction(Run, tr("Подсказк&а"), Qt::CTRL | Qt::Key_H);

  QMenu* View = Menu->addMenu(tr("&Вид"));
  ActFractions = NewAction(View, tr("&Дроби"), Qt::CTRL | Qt::Key_D);
  ActFractions->setCheckable(true);
  ActJournal = NewAction(View, tr("&Журнал решения"), Qt::CTRL | Qt::Key_J);
  ActPicture = NewAction(View, tr("&График"));
  ActPicture->setEnabled(false);
  // The picture's item says in its tooltip why it is greyed.
  View->setToolTipsVisible(true);
  ActAnalysis = NewAction(View, tr("&Анализ решения"), Qt::CTRL | Qt::Key_R);
  View->addSeparator();
  ActZoomIn = NewAction(View, tr("&Крупнее"));
  // "+" needs Shift on most keyboards; Ctrl+= is the same key without it.
  ActZoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ActZoomOut = NewAction(View, tr("&Мельче"), Qt::CTRL | Qt::Key_Minus);
  View->addSeparator();
  LanguageMenu = View->addMenu(tr("&Язык"));
  // Each language is named in its own words, so that a user who reads only one finds it.
  ActRussian = NewAction(LanguageMenu, QStringLiteral("&Русский"));
  ActEnglish = NewAction(LanguageMenu, QStringLiteral("&English"));
  auto* Languages = new QActionGroup(this);
  for (QAction* Language : {ActRussian, ActEnglish}) {
    Language->setCheckable(true);
    Languages->addAction(Language);
  }

  QMenu* Help = Menu->addMenu(tr("&Справка"));
  ActHelp = NewAction(Help, tr("&Как пользоваться"), Qt::Key_F1);
  ActAbout = NewAction(Help, tr("&О программе"));
}

void TMainForm::ShowHelp() {
  // Created at the first call and then reused, so its scroll position and size survive closing. A
  // new window has missed earlier zoom changes, hence the scaling by the current FZoom.
  if (!FHelp) {
    FHelp = NewHelpWindow(this);
    ScaleFont(FHelp, HelpTextHeight, FZoom);
  }
  FHelp->show();
  FHelp->raise();
  FHelp->activateWindow();
}

void TMainForm::ShowAbout() {
  ShowMessageBox(AboutText(), tr("О программе"));
}
