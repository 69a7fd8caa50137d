// The window in English: the loader installs the program's catalogue and Qt's
// own, the window made after it speaks English through its menus, buttons,
// groups and status line, and the numbers keep the user's separator. The
// choice of the language at start is a function of the command line, the
// stored choice and the system's languages.
#include "platform/language.h"
#include "platform/number_text.h"
#include "report/report_file.h"
#include "sentences/counts.h"
#include "support/form_fixture.h"
#include "window/problem_files.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

bool HasCyrillic(const QString& Text) {
  return std::any_of(Text.begin(), Text.end(),
                     [](QChar C) { return C.script() == QChar::Script_Cyrillic; });
}

TEST(LanguageChoice, TheCommandLineBeforeTheStoredChoiceBeforeTheSystem) {
  const struct {
    const char* Asked;
    const char* Stored;
    QStringList System;
    const char* Chosen;
  } Cases[] = {
      {"en", "ru", {"ru-RU"}, "en"},
      {"ru", "en", {"en-US"}, "ru"},
      {"", "en", {"ru-RU"}, "en"},
      {"", "ru", {"en-GB"}, "ru"},
      {"", "", {"en-GB", "ru-RU"}, "en"},
      {"", "", {"ru-RU", "en-US"}, "ru"},
      {"", "", {"de-DE"}, "ru"},
      {"", "", {}, "ru"},
      // A code that is no language of the program's is passed over.
      {"de", "", {"en-US"}, "en"},
      {"", "fr", {"en-US"}, "en"},
      {"xx", "en", {"ru-RU"}, "en"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Asked) + " / " + Case.Stored + " / " +
                 Case.System.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(ChosenLanguage(QString::fromLatin1(Case.Asked), QString::fromLatin1(Case.Stored),
                             Case.System),
              QString::fromLatin1(Case.Chosen));
  }
}

TEST(LanguageChoice, TheAskedLanguageIsReadBeforeTwoDashes) {
  const struct {
    QStringList Arguments;
    const char* Asked;
  } Cases[] = {
      {{"dualsimplex", "--lang", "en"}, "en"},
      {{"dualsimplex", "--lang=ru", "a.lp"}, "ru"},
      {{"dualsimplex", "a.lp", "--lang", "en", "--lang", "ru"}, "ru"},
      {{"dualsimplex", "--", "--lang", "en"}, ""},
      {{"dualsimplex", "--lang"}, ""},
      {{"dualsimplex", "--language", "en"}, ""},
      // The program's own name is no argument.
      {{"--lang=en"}, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(AskedLanguage(Case.Arguments), QString::fromLatin1(Case.Asked));
  }
}

// Qt's own texts follow the language: Russian and English from Qt's
// catalogues, and the program's texts from its own, for English only.
TEST(LanguageTexts, EachLanguageInstallsItsCataloguesForAsLongAsItLives) {
  const char* const Context = "TMainForm";
  const char* const Text = "Далее";
  {
    const TLanguageTexts English(QString::fromLatin1(EnglishCode));
    EXPECT_TRUE(English.QtTextsFound());
    EXPECT_EQ(QCoreApplication::translate(Context, Text), QStringLiteral("Next"));
  }
  EXPECT_EQ(QCoreApplication::translate(Context, Text), QString::fromUtf8(Text));
  {
    const TLanguageTexts Russian(QString::fromLatin1(RussianCode));
    EXPECT_TRUE(HasCyrillic(QCoreApplication::translate("QFileDialog", "Look in:")));
    EXPECT_EQ(QCoreApplication::translate(Context, Text), QString::fromUtf8(Text));
  }
}

// A noun after a number takes the form the window's language gives it:
// Russian's three forms by the last digits, English's two.
TEST(LanguageTexts, ACountTakesTheFormOfTheWindowsLanguage) {
  const struct {
    int Count;
    const char* Russian;
    const char* English;
  } Cases[] = {{1, "1 ошибка", "1 mistake"},     {2, "2 ошибки", "2 mistakes"},
               {5, "5 ошибок", "5 mistakes"},    {11, "11 ошибок", "11 mistakes"},
               {21, "21 ошибка", "21 mistakes"}, {24, "24 ошибки", "24 mistakes"}};
  const auto Counted = [](int Count, bool English) {
    return English ? CountText(Count, QStringLiteral("mistake"), QStringLiteral("mistakes"),
                               QStringLiteral("mistakes"))
                   : CountText(Count, QStringLiteral("ошибка"), QStringLiteral("ошибки"),
                               QStringLiteral("ошибок"));
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Counted(Case.Count, false), QString::fromUtf8(Case.Russian));
  }
  const TLanguageTexts English(QString::fromLatin1(EnglishCode));
  for (const auto& Case : Cases) {
    EXPECT_EQ(Counted(Case.Count, true), QString::fromUtf8(Case.English));
  }
}

// A fresh window made with the English catalogue installed, as the program
// makes it after --lang en.
class EnglishFormTest : public FormTest {
 protected:
  void SetUp() override {
    FEnglish = std::make_unique<TLanguageTexts>(QString::fromLatin1(EnglishCode));
    FormTest::SetUp();
  }
  void TearDown() override {
    FormTest::TearDown();
    FEnglish.reset();
  }

 private:
  std::unique_ptr<TLanguageTexts> FEnglish;
};

TEST_F(EnglishFormTest, MenusButtonsGroupsAndTheStatusLineAreInEnglish) {
  const struct {
    const char* Shown;
    QString Text;
  } Cases[] = {
      {"Next", Form->next->text()},
      {"Step by step", Form->Step->text()},
      {"Batch mode", Form->Paket->text()},
      {"Start over", Form->ButRepeat->text()},
      {"Add constraint", Form->dopogr->text()},
      {"Gomory cut", Form->Gomory->text()},
      {"Additional constraint:", Form->dop->title()},
      {"Program control:", Form->Manage->title()},
      {"&Solve", Form->Menu->actions().at(2)->text()},
      {"Solve it &myself", Form->ActSelfCheck->text()},
      {"Copy whole &tableau", Form->ActCopyTableau->text()},
      {"&Language", Form->LanguageMenu->title()},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Case.Text, QString::fromUtf8(Case.Shown));
  }
  // A press that does not apply is refused in the status line, in English.
  Click(Form->Step);
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Enter the constraints first:")))
      << Form->Hint->text().toStdString();
}

// No text of the window is left in Russian: every caption, title, tip and
// menu item, but the data that stays as it is (the part П of the scheme, the
// language named in its own tongue).
TEST_F(EnglishFormTest, NoTextOfTheWindowIsLeftInRussian) {
  QStringList Texts{Form->windowTitle()};
  for (const QPushButton* Button : Form->findChildren<QPushButton*>()) {
    Texts << Button->text() << Button->toolTip();
  }
  for (const QRadioButton* Button : Form->findChildren<QRadioButton*>()) {
    Texts << Button->text() << Button->toolTip();
  }
  for (const QGroupBox* Group : Form->findChildren<QGroupBox*>()) {
    Texts << Group->title();
  }
  for (const QLabel* Label : Form->findChildren<QLabel*>()) {
    if (Label->text() != QStringLiteral("П")) {
      Texts << Label->text();
    }
  }
  for (const QAction* Action : Form->findChildren<QAction*>()) {
    if (Action != Form->ActRussian) {
      Texts << Action->text();
    }
  }
  Form->ActHelp->trigger();
  const QTextBrowser* Guide = Form->findChild<QTextBrowser*>();
  ASSERT_NE(Guide, nullptr);
  Texts << Guide->toPlainText() << Guide->window()->windowTitle();
  Guide->window()->close();
  EXPECT_GT(Texts.size(), 60);
  for (const QString& Text : Texts) {
    // The guide names the tableau's part C | П as the window labels it.
    EXPECT_FALSE(HasCyrillic(QString(Text).remove(QStringLiteral("C | П")))) << Text.toStdString();
  }
  EXPECT_TRUE(Guide->toPlainText().contains(QStringLiteral("Solve it myself")));
}

// What the method's records become in English: a step's sentence in the
// status line, a file's refusal in its box, and the report's sections.
TEST_F(EnglishFormTest, AStepAFileAndTheReportSpeakEnglish) {
  const QTemporaryDir Folder;
  const QString Bad = Folder.filePath(QStringLiteral("bad.lp"));
  QFile File(Bad);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("Minimize\n obj: x1 + x2\nSubject To\n r1: x1 + 2 x2 >=\nEnd\n");
  File.close();
  OpenCommandLineFiles({Bad});
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_TRUE(Boxes.front().Text.contains(QStringLiteral("“bad.lp”")))
      << Boxes.front().Text.toStdString();
  EXPECT_FALSE(HasCyrillic(Boxes.front().Text)) << Boxes.front().Text.toStdString();

  EnterTypicalProblem();
  Click(Form->Step);
  NextTick();
  const QString Step = Form->Hint->text();
  EXPECT_TRUE(Step.contains(QStringLiteral("pivot element"))) << Step.toStdString();
  EXPECT_FALSE(HasCyrillic(Step)) << Step.toStdString();

  RunToEnd();
  const QString Report = Folder.filePath(QStringLiteral("report.html"));
  ASSERT_TRUE(WriteReportFile(Report, Session().Log, QDate(2026, 6, 7), TNumberView::Decimals,
                              TReportForm::Full, {}));
  QFile Written(Report);
  ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
  const QString Html = QString::fromUtf8(Written.readAll());
  for (const char* Words : {"Step 1", "7 June 2026", "Optimum"}) {
    EXPECT_TRUE(Html.contains(QString::fromUtf8(Words))) << Words;
  }
  // Only the names of the tableau's parts stay as the window writes them.
  EXPECT_FALSE(HasCyrillic(QString(Html).remove(QStringLiteral("C | П"))));
}

// The language changes the words, not the numbers: the window writes them
// with the separator of the user's locale, as read at start.
TEST_F(EnglishFormTest, TheNumbersKeepTheLocalesSeparator) {
  ReadLocaleDecimalSeparator();
  const QString Separator = QLocale::system().decimalPoint();
  EXPECT_EQ(DecimalSeparator(), Separator);
  SolveTypicalProblem();
  EXPECT_EQ(Form->Z->text(), QStringLiteral("2") + Separator + QStringLiteral("8"));
  SetDecimalSeparator(QStringLiteral("."));
}

}  // namespace
