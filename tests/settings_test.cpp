// What the program keeps between starts, through the real window: what one
// window was given is what the next one, made after it is gone, shows; the
// recent files through the real menu; values that do not read as they should
// give the defaults without a word.
#include "files/file_access.h"
#include "platform/dialogs.h"
#include "support/editor_input.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "variants/variants_dialog.h"
#include "window/app_settings.h"
#include "window/recent_files.h"
#include "window/zoom.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QByteArray TwoVariables =
    "Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >= 4\n r2: 3 x1 + x2 >= 6\nEnd\n";
const QByteArray ThreeVariables =
    "Minimize\n obj: x1 + x2 + x3\nSubject To\n r1: x1 + x2 + x3 >= 3\n"
    " r2: x1 - x2 >= 1\n r3: x2 + x3 >= 1\nEnd\n";

class SettingsTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(FFolder.isValid());
  }

  QString Path(const QString& Name) const { return QDir(FFolder.path()).filePath(Name); }

  QString Written(const QString& Name, const QByteArray& Bytes = TwoVariables) const {
    WriteFile(Path(Name), Bytes);
    return Path(Name);
  }

  // The program ends as a user ends it, and starts again with what it kept.
  // The program ended and started again; work it asks about is not kept.
  void Restart() {
    SetAnswerHook([](const QString&) { return QMessageBox::Discard; });
    Form->close();
    SetAnswerHook({});
    for (const RecordedBox& Box : TakeBoxes()) {
      EXPECT_EQ(Box.Text, QStringLiteral("Сохранить задачу?"));
    }
    delete Form;
    Form = new TMainForm();
    Form->show();
    Form->activateWindow();
    QApplication::processEvents();
  }

  // The folder Файл → Открыть… opens in; the dialog is cancelled.
  QString OpenDialogFolder() {
    QString Folder;
    EXPECT_TRUE(AnswerFileDialog([this] { Form->ActOpen->trigger(); },
                                 [&Folder](QFileDialog& Dialog) {
                                   Folder = Dialog.directory().absolutePath();
                                   Dialog.reject();
                                 }));
    return Folder;
  }

  // The folder field of Файл → «Варианты для группы…»; the dialog is cancelled.
  QString VariantsDialogFolder() {
    QString Folder;
    WhenModal([&Folder](QWidget* Modal) {
      auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      Folder = Dialog->Folder->text();
      Dialog->reject();
    });
    Form->ActVariants->trigger();
    return Folder;
  }

  // The recent files' menu opened as the user opens it: the items shown.
  std::vector<QAction*> ShownRecentItems() {
    QMenu* Menu = Form->RecentMenu;
    EXPECT_TRUE(Menu->menuAction()->isEnabled());
    Menu->popup(Form->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(WaitFor([Menu] { return Menu->isVisible(); }));
    std::vector<QAction*> Shown;
    for (QAction* Item : Form->RecentItems) {
      if (Item->isVisible()) {
        Shown.push_back(Item);
      }
    }
    return Shown;
  }

  // The files the open menu lists, in its order.
  QStringList RecentMenuFiles() {
    QStringList Files;
    for (const QAction* Item : ShownRecentItems()) {
      Files << Item->text();
    }
    Form->RecentMenu->hide();
    return Files;
  }

  // A click on an item of the open menu.
  void ClickInRecentMenu(QAction* Item) {
    QMenu* Menu = Form->RecentMenu;
    ASSERT_TRUE(Menu->isVisible());
    QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Item).center());
    QApplication::processEvents();
  }

  // An item as the menu writes it: its number, then the file.
  static QString Item(int Number, const QString& File) {
    return QStringLiteral("&%1 %2").arg(Number).arg(QDir::toNativeSeparators(File));
  }

  QTemporaryDir FFolder;
};

TEST_F(SettingsTest, WhatOneWindowWasGivenTheNextShows) {
  Form->ActZoomIn->trigger();
  Form->ActFractions->trigger();
  Form->ActEnglish->trigger();
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Язык «English» вступит в силу при следующем запуске программы."));
  WhenModal([](QWidget* Dialog) {
    Dialog->findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral("Анна Иванова"));
    Dialog->findChild<QLineEdit*>(QStringLiteral("Group"))->setText(QStringLiteral("ПМ-21"));
    QTest::keyClick(Dialog, Qt::Key_Return);
  });
  Form->ActStudent->trigger();
  // The folder of a problem opened through the dialog, and that of variants written.
  QDir(FFolder.path()).mkdir(QStringLiteral("задачи"));
  const QString Problems = Path(QStringLiteral("задачи"));
  const QString File = Written(QStringLiteral("задачи/a.lp"));
  ASSERT_TRUE(AnswerFileDialog([this] { Form->ActOpen->trigger(); },
                               [&File](QFileDialog& Dialog) { EnterFileName(Dialog, File); }));
  ASSERT_EQ(Problem.VarCount, 2);
  const QString Variants = Path(QStringLiteral("группа"));
  WhenModal([&Variants](QWidget* Modal) {
    auto* Dialog = qobject_cast<TVariantsDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    QTest::keyClick(Dialog->Count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Dialog->Count, QStringLiteral("1"));
    TypeKeys(Dialog->Folder, Variants);
    QTest::mouseClick(Dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  Form->ActVariants->trigger();
  ASSERT_TRUE(QFile::exists(QDir(Variants).filePath(QStringLiteral("tasks.pdf"))));
  Form->move(Form->pos() + QPoint(37, 23));
  const QPoint Place = Form->pos();

  Restart();
  EXPECT_EQ(Form->Zoom(), 125);
  EXPECT_TRUE(Form->ActZoomOut->isEnabled());
  EXPECT_EQ(Form->Panel1->width(), Scaled(800, 125));
  EXPECT_TRUE(Form->ActFractions->isChecked());
  EXPECT_TRUE(Form->ActEnglish->isChecked());
  EXPECT_FALSE(Form->ActRussian->isChecked());
  EXPECT_EQ(Session().StudentData.Name, QStringLiteral("Анна Иванова"));
  EXPECT_EQ(Session().StudentData.Group, QStringLiteral("ПМ-21"));
  EXPECT_EQ(Form->pos(), Place);
  EXPECT_EQ(OpenDialogFolder(), Problems);
  EXPECT_EQ(VariantsDialogFolder(), Variants);
  // The view is the numbers' own, not only the item's check.
  SolveTypicalProblem();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("14/5"));

  // Chosen back, and kept so.
  Form->ActZoomOut->trigger();
  Form->ActFractions->trigger();
  Form->ActRussian->trigger();
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Язык «Русский» вступит в силу при следующем запуске программы."));
  Restart();
  EXPECT_EQ(Form->Zoom(), 100);
  EXPECT_FALSE(Form->ActFractions->isChecked());
  EXPECT_TRUE(Form->ActRussian->isChecked());
  EXPECT_EQ(StoredLanguage(), QStringLiteral("ru"));
}

// A zoom set by the program itself (a test, a benchmark) is not the user's and is not kept.
TEST_F(SettingsTest, OnlyTheUsersOwnChoicesAreKept) {
  Form->SetZoom(175);
  Form->ShowFractions(true);
  Restart();
  EXPECT_EQ(Form->Zoom(), 100);
  EXPECT_FALSE(Form->ActFractions->isChecked());
  EXPECT_FALSE(Form->ActRussian->isChecked() || Form->ActEnglish->isChecked())
      << "no language was ever chosen";
  EXPECT_EQ(StoredLanguage(), QString());
}

// A file an older or a newer program wrote, or a hand edited one: each value
// that does not read as this program's gives its default, and no box.
TEST_F(SettingsTest, ValuesThatDoNotReadAsTheyShouldGiveTheDefaults) {
  const QPoint Centred = Form->pos();
  const QString AFile = Written(QStringLiteral("a.lp"));
  const struct {
    const char* Zoom;
    const char* Numbers;
    const char* Language;
    QString Folder;
    QVariant Recent;
  } Cases[] = {
      {"1000", "xyz", "de", Path(QStringLiteral("gone")), QStringLiteral("a.lp")},
      {"130", "Fractions", "EN", AFile, 7},
      {"abc", "", "ru_RU", QStringLiteral("задачи"), QStringList({QString(), "~/a.lp"})},
      {"75", "1", "english", QString(), QVariant()},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Zoom);
    Form->close();
    delete Form;
    Form = nullptr;
    QSettings Stored(SettingsName, SettingsName);
    Stored.clear();
    Stored.setValue(QStringLiteral("view/zoom"), QString::fromUtf8(Case.Zoom));
    Stored.setValue(QStringLiteral("view/numbers"), QString::fromUtf8(Case.Numbers));
    Stored.setValue(QStringLiteral("view/language"), QString::fromUtf8(Case.Language));
    Stored.setValue(QStringLiteral("folders/files"), Case.Folder);
    Stored.setValue(QStringLiteral("folders/variants"), Case.Folder);
    Stored.setValue(QStringLiteral("window/geometry"), QByteArray("not a window's geometry"));
    Stored.setValue(QStringLiteral("recent/files"), Case.Recent);
    Stored.sync();
    Form = new TMainForm();
    Form->show();
    QApplication::processEvents();
    EXPECT_EQ(Form->Zoom(), 100);
    EXPECT_FALSE(Form->ActZoomOut->isEnabled());
    EXPECT_FALSE(Form->ActFractions->isChecked());
    EXPECT_EQ(Session().View, TNumberView::Decimals);
    EXPECT_FALSE(Form->ActRussian->isChecked() || Form->ActEnglish->isChecked());
    EXPECT_EQ(Form->pos(), Centred);
    EXPECT_EQ(VariantsDialogFolder(), QString());
    EXPECT_FALSE(Form->RecentMenu->menuAction()->isEnabled());
  }
}

// The place kept is on no screen now (a screen unplugged, a smaller one):
// the window comes back where it can be seen and moved.
TEST_F(SettingsTest, AWindowLeftOffEveryScreenComesBackOnOne) {
  const QRect Room = Form->screen()->availableGeometry();
  for (const QPoint Away : {QPoint(5000, 5000), QPoint(-3000, 200), QPoint(100, -2000)}) {
    Form->move(Away);
    Restart();
    EXPECT_TRUE(Room.contains(Form->frameGeometry().topLeft()))
        << Form->frameGeometry().x() << ", " << Form->frameGeometry().y();
  }
}

TEST_F(SettingsTest, TheRecentFilesAreTheLastEightOpenedOrSavedMostRecentFirst) {
  EXPECT_FALSE(Form->RecentMenu->menuAction()->isEnabled()) << "nothing opened yet";
  QStringList Files;
  for (int k = 1; k <= 9; ++k) {
    Files << Written(QStringLiteral("%1.lp").arg(k));
  }
  // The first through the dialog, the others as a drop or the command line opens them.
  ASSERT_TRUE(AnswerFileDialog([this] { Form->ActOpen->trigger(); },
                               [&](QFileDialog& Dialog) { EnterFileName(Dialog, Files[0]); }));
  for (int k = 1; k < 9; ++k) {
    RunHandler([&] { Form->OpenFile(Files[k]); });
  }
  EXPECT_EQ(RecentMenuFiles(), QStringList({Item(1, Files[8]), Item(2, Files[7]), Item(3, Files[6]),
                                            Item(4, Files[5]), Item(5, Files[4]), Item(6, Files[3]),
                                            Item(7, Files[2]), Item(8, Files[1])}))
      << "nine opened, the first is dropped";
  // Saved through the dialog; then two files opened again under other names:
  // a path through a folder and back, and a link. Each stays once.
  const QString Saved = Path(QStringLiteral("saved.lp"));
  ASSERT_TRUE(AnswerFileDialog([this] { Form->ActSave->trigger(); },
                               [&](QFileDialog& Dialog) { EnterFileName(Dialog, Saved); }));
  ASSERT_TRUE(QFile::exists(Saved));
  QDir(FFolder.path()).mkdir(QStringLiteral("sub"));
  RunHandler([&] { Form->OpenFile(Path(QStringLiteral("sub/../3.lp"))); });
  ASSERT_TRUE(QFile::link(Files[3], Path(QStringLiteral("link.lp"))));
  RunHandler([&] { Form->OpenFile(Path(QStringLiteral("link.lp"))); });
  const QStringList Expected = {Item(1, Files[3]), Item(2, Files[2]), Item(3, Saved),
                                Item(4, Files[8]), Item(5, Files[7]), Item(6, Files[6]),
                                Item(7, Files[5]), Item(8, Files[4])};
  EXPECT_EQ(RecentMenuFiles(), Expected);
  Restart();
  EXPECT_EQ(RecentMenuFiles(), Expected);
  EXPECT_EQ(OpenDialogFolder(), FFolder.path()) << "the folder of the file opened last";
}

TEST_F(SettingsTest, AFileThatCannotBeOpenedIsGreyedWithItsReason) {
  const QString Gone = Written(QStringLiteral("gone.lp"));
  const QString Locked = Written(QStringLiteral("locked.lp"));
  const QString Here = Written(QStringLiteral("here.lp"));
  for (const QString& File : {Gone, Locked, Here}) {
    RunHandler([&] { Form->OpenFile(File); });
  }
  ASSERT_TRUE(QFile::remove(Gone));
  QFile::setPermissions(Locked, QFileDevice::WriteOwner);
  // Root reads any file: then only the missing one is greyed.
  const bool Root = geteuid() == 0;
  const std::vector<QAction*> Shown = ShownRecentItems();
  ASSERT_EQ(Shown.size(), 3u);
  const struct {
    QString File;
    QString Reason;
  } Expected[] = {{Here, QString()},
                  {Locked, Root ? QString() : QStringLiteral("нет доступа")},
                  {Gone, QStringLiteral("файл не найден")}};
  for (std::size_t k = 0; k < Shown.size(); ++k) {
    const QString Native = QDir::toNativeSeparators(Expected[k].File);
    const QString Tip =
        Expected[k].Reason.isEmpty() ? Native : Native + QStringLiteral(": ") + Expected[k].Reason;
    EXPECT_EQ(Shown[k]->isEnabled(), Expected[k].Reason.isEmpty()) << k;
    EXPECT_EQ(Shown[k]->toolTip(), Tip) << k;
    EXPECT_EQ(Shown[k]->statusTip(), Tip) << k;
  }
  Form->RecentMenu->hide();
  // A file back in its place can be opened again.
  Written(QStringLiteral("gone.lp"));
  EXPECT_TRUE(ShownRecentItems().back()->isEnabled());
  Form->RecentMenu->hide();
  QFile::setPermissions(Locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Root may read any file and look into any folder: the reasons are found as nobody then.
TEST_F(SettingsTest, TheReasonsAreFoundWithoutOpeningTheFile) {
  QDir(FFolder.path()).mkdir(QStringLiteral("closed"));
  const QString InClosed = Written(QStringLiteral("closed/a.lp"));
  const QString Unreadable = Written(QStringLiteral("unreadable.lp"));
  const QString Readable = Written(QStringLiteral("readable.lp"));
  // Nobody keeps root's group: the group's bits are the ones it is judged by.
  const QFileDevice::Permissions Everyone =
      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  QFile::setPermissions(FFolder.path(), Everyone | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ExeGroup | QFileDevice::ExeOther);
  QFile::setPermissions(Readable, Everyone);
  QFile::setPermissions(Unreadable, QFileDevice::WriteOwner);
  QFile::setPermissions(Path(QStringLiteral("closed")), {});
  // Each path's reason, between brackets, that the child says.
  const auto Said = [&] {
    const QStringList Reasons = {
        UnreadableReason(Readable), UnreadableReason(Unreadable), UnreadableReason(InClosed),
        UnreadableReason(Path(QStringLiteral("none.lp"))), UnreadableReason(FFolder.path())};
    return ('[' + Reasons.join(QLatin1Char('|')) + ']').toUtf8();
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) {
          _exit(2);
        }
        std::fputs(Said().constData(), stderr);
        _exit(0);
      },
      testing::ExitedWithCode(0),
      "\\[\\|нет доступа\\|нет доступа\\|файл не найден\\|файл не найден\\]");
  QFile::setPermissions(Path(QStringLiteral("closed")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SettingsTest, AClickOpensItsFileAndClearingEmptiesTheList) {
  const QString Two = Written(QStringLiteral("two.lp"), TwoVariables);
  const QString Three = Written(QStringLiteral("three.lp"), ThreeVariables);
  RunHandler([&] { Form->OpenFile(Two); });
  RunHandler([&] { Form->OpenFile(Three); });
  ASSERT_EQ(Problem.VarCount, 3);
  Click(Form->ButRepeat);
  ASSERT_EQ(Problem.VarCount, 0);

  const std::vector<QAction*> Shown = ShownRecentItems();
  ASSERT_EQ(Shown.size(), 2u);
  ClickInRecentMenu(Shown[1]);
  EXPECT_FALSE(Form->RecentMenu->isVisible());
  EXPECT_EQ(Problem.VarCount, 2);
  EXPECT_EQ(Problem.ConCount, 2);
  EXPECT_EQ(RowTexts(Form->TableGB, 1, 0, 1), QStringList({"-3", "-1"}));
  EXPECT_EQ(RecentMenuFiles(), QStringList({Item(1, Two), Item(2, Three)}));

  ShownRecentItems();
  ClickInRecentMenu(Form->ActClearRecent);
  EXPECT_FALSE(Form->RecentMenu->menuAction()->isEnabled());
  EXPECT_EQ(Form->Hint->text(), QStringLiteral("Список недавних файлов очищен."));
  Restart();
  EXPECT_FALSE(Form->RecentMenu->menuAction()->isEnabled());
  EXPECT_EQ(StoredRecentFiles(), QStringList());
}

// The list's own rule, beside the menu: the head is new, the rest keep their order.
TEST(RecentFileList, TheNewFileLeadsAndNoFileIsTwice) {
  const QStringList Kept = {"/a/1.lp", "/a/2.lp", "/a/3.lp", "/a/2.lp"};
  EXPECT_EQ(WithRecentFile(Kept, "/a/3.lp"), QStringList({"/a/3.lp", "/a/1.lp", "/a/2.lp"}));
  EXPECT_EQ(WithRecentFile(Kept, "/a/b/../4.lp"),
            QStringList({"/a/4.lp", "/a/1.lp", "/a/2.lp", "/a/3.lp"}));
  QStringList Many;
  for (int k = 0; k < 20; ++k) {
    Many << QStringLiteral("/m/%1.lp").arg(k);
  }
  const QStringList Capped = WithRecentFile(Many, "/m/new.lp");
  EXPECT_EQ(Capped.size(), MaxRecentFiles);
  EXPECT_EQ(Capped.mid(1), Many.mid(0, MaxRecentFiles - 1));
}

}  // namespace
