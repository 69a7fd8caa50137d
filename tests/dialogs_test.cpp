/*
 * Checks what the program tells its user through its own boxes and through Qt's dialogs. The
 * DialogsTest cases install a hook that records each box in Boxes, while the tests of real boxes
 * clear the hook and answer the window while it is open. RunHandler joins the parts: it turns an
 * exception that leaves a handler into an error box, whose text ends as ErrorBoxText decides. Qt's
 * Russian texts last as long as a TLanguageTexts object lives, so the tests that need them keep
 * one alive while they look.
 */
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_dialog_texts.h"
#include "platform/file_names.h"
#include "platform/language.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

struct Shown {
  BoxKind Kind;
  QString Text;
  QString Caption;
};

class DialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The hook holds this fixture's address, so TearDown has to take it out again; left in place,
    // it would write into a Boxes that no longer exists.
    SetBoxHook([this](BoxKind Kind, const QString& Text, const QString& Caption) {
      Boxes.push_back({Kind, Text, Caption});
    });
  }
  void TearDown() override { SetBoxHook({}); }
  std::vector<Shown> Boxes;
};

// The code of the last character decides. "/" is 2F, one above the full stop's 2E, so it gains a
// stop, as digits and letters do; the comma, dash, apostrophe and exclamation mark lie below and
// gain none. The full stop itself and an empty text stay as they are.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
  const struct {
    const char* Message;
    const char* Shown;
  } Cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'x' is not a valid floating point value", "'x' is not a valid floating point value."},
      {"ends with a stop.", "ends with a stop."},
      {"БДР не существует!!!", "БДР не существует!!!"},
      {"a comma,", "a comma,"},
      {"a dash-", "a dash-"},
      {"a slash/", "a slash/."},
      {"a digit 5", "a digit 5."},
      {"quoted ''", "quoted ''"},
      {"Кириллица", "Кириллица."},
      {"", ""},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(Case.Message)), QString::fromUtf8(Case.Shown));
  }
}

TEST_F(DialogsTest, MessageBoxPassesTextAndCaption) {
  ShowMessageBox("Текст", "Заголовок");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Message);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("Текст"));
  EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Заголовок"));
}

TEST_F(DialogsTest, TheBoundaryShowsTheErrorAndEndsOnlyTheHandler) {
  int Before = 0;
  int After = 0;
  RunHandler([&] {
    ++Before;
    // The line after the throw is there to be skipped: After may reach 1 only through the third
    // handler, which also shows that a handler runs normally after two that failed.
    throw EConvertError("'q' is not a valid floating point value");
    ++After;
  });
  EXPECT_EQ(Before, 1) << "what ran before the error stays done";
  EXPECT_EQ(After, 0);
  // An exception from outside the program's own classes is caught and shown in the same way.
  RunHandler([] { throw std::runtime_error("unexpected"); });
  RunHandler([&] { ++After; });
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0].Kind, BoxKind::Error);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("'q' is not a valid floating point value."));
  EXPECT_EQ(Boxes[0].Caption, QCoreApplication::applicationName());
  EXPECT_EQ(Boxes[1].Text, QStringLiteral("unexpected."));
  EXPECT_EQ(After, 1);
}

// The real box, as the user meets it: a short text under a long caption.
TEST(RealMessageBox, IsWideEnoughForItsCaptionInATitleBarFont) {
  SetBoxHook({});
  for (const QString& Caption :
       {QStringLiteral("БДР не существует!!!"),
        QStringLiteral("Лабораторная работа по Методам оптимизации: сообщение")}) {
    SCOPED_TRACE(Caption.toStdString());
    int Width = 0;
    int TitleWidth = 0;
    QString Title;
    // ShowMessageBox() returns only when the box is closed, so the look at it is queued beforehand
    // and runs in the event loop of the open box.
    QTimer::singleShot(0, [&] {
      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(Box, nullptr);
      Width = Box->width();
      Title = Box->windowTitle();
      QFont Bold = Box->font();
      Bold.setBold(true);
      TitleWidth = QFontMetrics(Bold).horizontalAdvance(Caption);
      // Closes the box; without it the call below would not return.
      Box->accept();
    });
    ShowMessageBox(QStringLiteral("Нет."), Caption);
    EXPECT_EQ(Title, Caption);
    EXPECT_GE(Width, TitleWidth + 100) << "room for the title bar's icon and buttons";
  }
}

// The caption of an error box is the program file's name, as the toolkit's
// boxes have it when the program sets no title of its own.
QString ProgramFileName() {
  return QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
}

// The real boxes, read while they are open and closed by a click on OK. Their
// text is plain text: a name in it that looks like markup shows as it is.
TEST(RealBoxes, ShowTheirIconOneOkButtonCaptionAndText) {
  SetBoxHook({});
  const struct {
    const char* Name;
    // Opens the box directly or by letting an exception leave a handler. The expected text of an
    // error includes the added full stop; that of a message is unchanged.
    std::function<void()> Open;
    QMessageBox::Icon Icon;
    QString Caption;
    QString Text;
  } Cases[] = {
      {"message box", [] { ShowMessageBox("БДР не существует!!!", "Сообщение"); },
       QMessageBox::NoIcon, "Сообщение", "БДР не существует!!!"},
      {"error box", [] { ShowErrorBox("Floating point overflow"); }, QMessageBox::Critical,
       ProgramFileName(), "Floating point overflow."},
      {"error leaving a handler",
       [] { RunHandler([] { throw EConvertError("'x' is not a valid floating point value"); }); },
       QMessageBox::Critical, ProgramFileName(), "'x' is not a valid floating point value."},
      {"unexpected error leaving a handler",
       [] { RunHandler([] { throw std::runtime_error("Кончилась память"); }); },
       QMessageBox::Critical, ProgramFileName(), "Кончилась память."},
      {"a name that looks like markup",
       [] { RunHandler([] { throw EProgramError("Файл «<h1>BIG.lp» пуст"); }); },
       QMessageBox::Critical, ProgramFileName(), "Файл «<h1>BIG.lp» пуст."},
      {"a message with markup", [] { ShowMessageBox("<font size=7>R1</font>", "<b>x</b>"); },
       QMessageBox::NoIcon, "<b>x</b>", "<font size=7>R1</font>"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TShownBox Box = AnswerMessageBox(Case.Open);
    ASSERT_TRUE(Box.Shown);
    EXPECT_TRUE(Box.Modal);
    EXPECT_EQ(Box.Icon, Case.Icon);
    EXPECT_EQ(Box.Buttons, std::vector<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_TRUE(Box.ClosedByOk);
    EXPECT_EQ(Box.Caption, Case.Caption);
    EXPECT_EQ(Box.Text, Case.Text);
    EXPECT_EQ(Box.Format, Qt::PlainText);
  }
  // Compares the helper with a fixed name, since the error cases above take their expected caption
  // from it.
  EXPECT_EQ(ProgramFileName(), QStringLiteral("dialogs_test"));
}

// A zero divisor alone does not decide the message: 1 / 0 is a division by zero, but 0 / 0 has no
// value and is an invalid operation. 1e300 / 1e-300 has a divisor other than zero, yet its result
// of 1e600 exceeds the largest double, about 1.8e308, and counts as an overflow.
TEST(FloatingPointErrors, NonFiniteResultsRaiseTheProgramsMessages) {
  const struct {
    double (*Compute)();
    const char* Message;
  } Cases[] = {
      {[] { return CheckFinite(std::numeric_limits<double>::max() * 2); },
       "Floating point overflow"},
      {[] { return CheckFinite(-std::numeric_limits<double>::infinity()); },
       "Floating point overflow"},
      {[] { return CheckFinite(std::nan("")); }, "Invalid floating point operation"},
      {[] { return CheckedDivide(1.0, 0.0); }, "Floating point division by zero"},
      {[] { return CheckedDivide(-1.0, -0.0); }, "Floating point division by zero"},
      {[] { return CheckedDivide(0.0, 0.0); }, "Invalid floating point operation"},
      {[] { return CheckedDivide(1e300, 1e-300); }, "Floating point overflow"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Message);
    try {
      Case.Compute();
      // Reached when nothing was thrown; without it such a case would pass unnoticed.
      ADD_FAILURE() << "no error raised";
    } catch (const EMathError& Error) {
      EXPECT_EQ(Error.Message(), QString::fromUtf8(Case.Message));
    }
  }
  EXPECT_EQ(CheckFinite(-2.5), -2.5);
  EXPECT_EQ(CheckedDivide(1.0, 4.0), 0.25);
  // The smallest positive double is finite and passes unchanged: a result close to zero is no
  // error.
  EXPECT_EQ(CheckFinite(5e-324), 5e-324);
}

// The file dialog, the editors' context menus and the standard buttons speak
// the window's language, whatever the user's locale.
TEST(QtTexts, QtOwnTextsAreRussian) {
  const struct {
    const char* Context;
    const char* Text;
  } Texts[] = {{"QFileDialog", "Look in:"},
               {"QFileDialog", "&Save"},
               {"QWidgetTextControl", "&Copy"},
               {"QLineEdit", "&Paste"}};
  {
    // The block limits the life of the translations: inside it the texts are Russian, and after it
    // the last check finds the English source text again.
    const TLanguageTexts Russian(QString::fromLatin1(RussianCode));
    ASSERT_TRUE(Russian.QtTextsFound()) << "Qt's translations (qt6-translations-l10n)";
    for (const auto& Text : Texts) {
      SCOPED_TRACE(Text.Text);
      const QString Shown = QCoreApplication::translate(Text.Context, Text.Text);
      EXPECT_NE(Shown, QString::fromLatin1(Text.Text));
      // One Cyrillic letter is enough, since a translation may keep punctuation and the "&" of its
      // shortcut.
      EXPECT_TRUE(std::any_of(Shown.begin(), Shown.end(), [](QChar C) {
        return C.script() == QChar::Script_Cyrillic;
      })) << Shown.toStdString();
    }
  }
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace

namespace {

// Sizes as the file dialog writes them, worked by hand: the Russian plural.
TEST(QtTexts, ASizeUnderAKilobyteIsCountedInBytes) {
  // The last digit picks the form: 2 to 4 take "байта", the others "байт". 11 to 14 are the
  // exception, so 12 and 112 take "байт" while 22 and 1023 take "байта".
  const struct {
    qint64 Bytes;
    const char* Text;
  } Cases[] = {{0, "0 байт"},   {1, "1 байт"},    {2, "2 байта"},    {4, "4 байта"},
               {5, "5 байт"},   {11, "11 байт"},  {12, "12 байт"},   {14, "14 байт"},
               {21, "21 байт"}, {22, "22 байта"}, {112, "112 байт"}, {1023, "1023 байта"}};
  for (const auto& Case : Cases) {
    EXPECT_EQ(FileSizeText(Case.Bytes), QString::fromUtf8(Case.Text)) << Case.Bytes;
  }
  // This also rules out "байта", which begins with the same letters.
  EXPECT_FALSE(FileSizeText(2048).contains(QStringLiteral("байт")));
}

// Digits, spaces and punctuation are not of the Latin script in Unicode, so a date written in
// numbers passes and one with an English month name does not.
bool HasLatinLetter(const QString& Text) {
  return std::any_of(Text.begin(), Text.end(),
                     [](QChar C) { return C.script() == QChar::Script_Latin; });
}

// Qt's own open dialog, in detail view over a folder with a subfolder and a
// file: the columns speak Russian (also under a locale that is not) and
// each is as wide as its title and its texts.
TEST(QtTexts, TheFileDialogsColumnsAreRussianAndWideEnough) {
  const QTemporaryDir Folder;
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("Папка задач")));
  QFile File(Folder.filePath(QStringLiteral("a.lp")));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // Three bytes, which the size column has to show as "3 байта".
  File.write("End");
  File.close();
  const TLanguageTexts Russian(QString::fromLatin1(RussianCode));
  ASSERT_TRUE(Russian.QtTextsFound()) << "Qt's translations (qt6-translations-l10n)";
  // Set at the end of the look at the dialog. A failed assertion in the lambda leaves just the
  // lambda, so the flag tells the test whether the look was completed.
  bool Checked = false;
  const bool Answered = AnswerFileDialog(
      [&] {
        QString Start = Folder.path();
        AskOpenPath(nullptr, QStringLiteral("Открыть задачу"), Start, QStringLiteral("Все (*)"));
      },
      [&](QFileDialog& Dialog) {
        Dialog.setViewMode(QFileDialog::Detail);
        auto* Details = Dialog.findChild<QTreeView*>();
        ASSERT_NE(Details, nullptr);
        const QAbstractItemModel* Model = Details->model();
        // Counts the entries of the opened folder; the model itself spans the file system.
        const auto Rows = [&] { return Model->rowCount(Details->rootIndex()); };
        // Qt reads a folder in the background, so the two entries can appear some time after the
        // dialog opens.
        ASSERT_TRUE(WaitFor([&] { return Rows() == 2; }));
        // The widths follow the folder once it is read.
        QApplication::processEvents();
        const QFontMetrics Metrics(Details->font());
        for (int Col = 0; Col < 4; ++Col) {
          const QString Title = Model->headerData(Col, Qt::Horizontal).toString();
          EXPECT_GE(Details->header()->sectionSize(Col),
                    Metrics.horizontalAdvance(Title) + Metrics.averageCharWidth())
              << Title.toStdString();
        }
        for (int Row = 0; Row < Rows(); ++Row) {
          const QModelIndex Name = Model->index(Row, 0, Details->rootIndex());
          // The entries are told apart by name, so the test does not depend on how the dialog
          // sorts them.
          const bool Subfolder = Name.data().toString() == QStringLiteral("Папка задач");
          const QString Size = Name.siblingAtColumn(1).data().toString();
          const QString Type = Name.siblingAtColumn(2).data().toString();
          const QString Date = Name.siblingAtColumn(3).data().toString();
          SCOPED_TRACE(Name.data().toString().toStdString());
          EXPECT_EQ(Size, Subfolder ? QString() : QStringLiteral("3 байта"));
          if (Subfolder) {
            EXPECT_EQ(Type, QStringLiteral("Папка"));
          }
          EXPECT_FALSE(HasLatinLetter(Type)) << Type.toStdString();
          EXPECT_FALSE(HasLatinLetter(Date)) << Date.toStdString();
          for (int Col = 1; Col < 4; ++Col) {
            const QString Text = Name.siblingAtColumn(Col).data().toString();
            EXPECT_GE(Details->columnWidth(Col), Metrics.horizontalAdvance(Text))
                << Text.toStdString();
          }
        }
        Checked = true;
        // Closes the dialog so that AskOpenPath() returns.
        Dialog.reject();
      });
  EXPECT_TRUE(Answered);
  EXPECT_TRUE(Checked);
}

}  // namespace
