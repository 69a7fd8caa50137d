#include "platform/dialogs.h"
#include "window/dialog.h"
#include "window/help_window.h"
#include "window/window_design.h"
#include "window/zoom.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction* NewAction(QMenu* Menu, const QString& Text, const QKeySequence& Keys = QKeySequence()) {
  QAction* Action = Menu->addAction(Text);
  Action->setShortcut(Keys);
  return Action;
}

// Keeps an action enabled exactly when its button is.
class TEnabledMirror : public QObject {
 public:
  TEnabledMirror(QAction* Action, QPushButton* Button) : QObject(Button), FAction(Action) {
    Action->setEnabled(Button->isEnabled());
    Button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::EnabledChange)
      FAction->setEnabled(static_cast<QWidget*>(Watched)->isEnabled());
    return false;
  }

 private:
  QAction* FAction;
};

// The menu's twin of a button: enabled with it, and a click on it when chosen.
QAction* NewButtonAction(QMenu* Menu, const QString& Text, QPushButton* Button) {
  QAction* Action = NewAction(Menu, Text);
  new TEnabledMirror(Action, Button);
  QObject::connect(Action, &QAction::triggered, Button, &QPushButton::click);
  return Action;
}

}  // namespace

void TMainForm::CreateMenus() {
  QMenu* File = Menu->addMenu(QStringLiteral("&Файл"));
  ActOpen = NewAction(File, QStringLiteral("&Открыть…"), Qt::CTRL | Qt::Key_O);
  ActSave = NewAction(File, QStringLiteral("&Сохранить…"), Qt::CTRL | Qt::Key_S);
  connect(ActOpen, &QAction::triggered, this,
          [this] { RunHandler([this] { OpenClick(ActOpen); }); });
  connect(ActSave, &QAction::triggered, this,
          [this] { RunHandler([this] { SaveClick(ActSave); }); });
  ActReport = NewAction(File, QStringLiteral("Сохранить о&тчёт…"));
  connect(ActReport, &QAction::triggered, this,
          [this] { RunHandler([this] { ReportClick(ActReport); }); });
  File->addSeparator();
  ActQuit = NewAction(File, QStringLiteral("&Выход"), Qt::CTRL | Qt::Key_Q);
  connect(ActQuit, &QAction::triggered, this, &QWidget::close);

  QMenu* Edit = Menu->addMenu(QStringLiteral("&Правка"));
  ActCopy = NewAction(Edit, QStringLiteral("&Копировать"), QKeySequence::Copy);
  ActCopyTableau = NewAction(Edit, QStringLiteral("Копировать &таблицу целиком"),
                             Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  connect(ActCopy, &QAction::triggered, this,
          [this] { RunHandler([this] { CopyClick(ActCopy); }); });
  connect(ActCopyTableau, &QAction::triggered, this,
          [this] { RunHandler([this] { CopyTableauClick(ActCopyTableau); }); });

  QMenu* Run = Menu->addMenu(QStringLiteral("&Решение"));
  ActStep = NewButtonAction(Run, QStringLiteral("&Пошаговый режим"), Step);
  ActPaket = NewButtonAction(Run, QStringLiteral("Па&кетный режим"), Paket);
  ActRepeat = NewButtonAction(Run, QStringLiteral("С &начала"), ButRepeat);
  ActNext = NewButtonAction(Run, QStringLiteral("&Далее"), next);
  ActDopogr = NewButtonAction(Run, QStringLiteral("Добавить &ограничение"), dopogr);
  Run->addSeparator();
  ActBack = NewButtonAction(Run, QStringLiteral("На&зад"), Back);
  ActBack->setShortcut(Qt::ALT | Qt::Key_Left);
  // Enabled by the history when they apply.
  ActForward = NewAction(Run, QStringLiteral("Вп&ерёд"), Qt::ALT | Qt::Key_Right);
  // Not Space: that presses the button that has the focus.
  ActPause = NewAction(Run, QStringLiteral("Па&уза"));
  ActPause->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F9)});
  ActPause->setCheckable(true);
  ActGomory = NewButtonAction(Run, QStringLiteral("&Сечение Гомори"), Gomory);

  QMenu* View = Menu->addMenu(QStringLiteral("&Вид"));
  ActFractions = NewAction(View, QStringLiteral("&Дроби"), Qt::CTRL | Qt::Key_D);
  ActFractions->setCheckable(true);
  connect(ActFractions, &QAction::toggled, this,
          [this](bool Fractions) { RunHandler([&] { ShowFractions(Fractions); }); });
  ActJournal = NewAction(View, QStringLiteral("&Журнал решения"), Qt::CTRL | Qt::Key_J);
  connect(ActJournal, &QAction::triggered, this, &TMainForm::ShowJournal);
  ActPicture = NewAction(View, QStringLiteral("&График"));
  ActPicture->setEnabled(false);
  connect(ActPicture, &QAction::triggered, this, &TMainForm::ShowPicture);
  View->addSeparator();
  ActZoomIn = NewAction(View, QStringLiteral("&Крупнее"));
  // "+" needs Shift on most keyboards; Ctrl+= is the same key without it.
  ActZoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ActZoomOut = NewAction(View, QStringLiteral("&Мельче"), Qt::CTRL | Qt::Key_Minus);
  connect(ActZoomIn, &QAction::triggered, this, [this] { SetZoom(FZoom + ZoomStep); });
  connect(ActZoomOut, &QAction::triggered, this, [this] { SetZoom(FZoom - ZoomStep); });

  QMenu* Help = Menu->addMenu(QStringLiteral("&Справка"));
  ActHelp = NewAction(Help, QStringLiteral("&Как пользоваться"), Qt::Key_F1);
  ActAbout = NewAction(Help, QStringLiteral("&О программе"));
  connect(ActHelp, &QAction::triggered, this, &TMainForm::ShowHelp);
  connect(ActAbout, &QAction::triggered, this, &TMainForm::ShowAbout);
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
