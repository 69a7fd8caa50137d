// Copying out through the real window: Ctrl+C and Правка → Копировать copy
// the selected rectangle of a grid, Копировать таблицу целиком the whole
// tableau with its headers; both as tab-separated text and as an HTML table,
// the numbers as the cells show them. An open cell editor keeps Ctrl+C for
// its own text.
#include "history/journal_window.h"
#include "platform/number_text.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

using TRows = std::vector<QStringList>;

// The clipboard's text read back as a spreadsheet reads it.
TRows PastedText() {
  TRows Rows;
  for (const QString& Line : QGuiApplication::clipboard()->text().split(QLatin1Char('\n'))) {
    Rows.push_back(Line.split(QLatin1Char('\t')));
  }
  return Rows;
}

// The clipboard's HTML read back as a word processor reads it: the one
// table's rows, and how many of its cells are header cells.
TRows PastedTable(int* HeaderCells = nullptr) {
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(Data && Data->hasHtml());
  QXmlStreamReader Xml(Data ? Data->html() : QString());
  TRows Rows;
  int Tables = 0;
  int Headers = 0;
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (Xml.name() == QLatin1String("table")) {
      ++Tables;
    } else if (Xml.name() == QLatin1String("tr")) {
      Rows.emplace_back();
    } else if (Xml.name() == QLatin1String("td") || Xml.name() == QLatin1String("th")) {
      Headers += Xml.name() == QLatin1String("th") ? 1 : 0;
      Rows.back() << Xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
  EXPECT_EQ(Tables, 1);
  if (HeaderCells) {
    *HeaderCells = Headers;
  }
  return Rows;
}

TRows GridRectangle(const TStringGrid* Grid, int Left, int Top, int Right, int Bottom) {
  TRows Rows;
  for (int Row = Top; Row <= Bottom; ++Row) {
    Rows.push_back(RowTexts(Grid, Row, Left, Right));
  }
  return Rows;
}

class ClipboardTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    SetDecimalSeparator(QStringLiteral(","));
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    FormTest::TearDown();
    SetDecimalSeparator(QStringLiteral("."));
  }

  // A real click on the cell, with Shift to stretch the selection to it.
  static void ClickCell(TStringGrid* Grid, int Col, int Row,
                        Qt::KeyboardModifiers Keys = Qt::NoModifier) {
    const QModelIndex Index = Grid->model()->index(Row, Col);
    Grid->scrollTo(Index);
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Keys, Grid->visualRect(Index).center());
  }
};

TEST_F(ClipboardTest, CtrlCAndTheMenuCopyTheSelectedRectangle) {
  SolveTypicalProblem();
  TStringGrid* Grid = Form->TableGB;
  Grid->setFocus();
  ClickCell(Grid, 1, 0);
  ClickCell(Grid, 3, 1, Qt::ShiftModifier);
  ASSERT_EQ(Grid->selectionModel()->selectedIndexes().size(), 6);
  const TRows Shown = GridRectangle(Grid, 1, 0, 3, 1);
  ASSERT_TRUE(Shown[0].join(QString()).contains(QLatin1Char(','))) << "numbers with the comma";

  QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(PastedText(), Shown);
  EXPECT_EQ(PastedTable(), Shown);
  EXPECT_FALSE(Grid->OpenEditor()) << "the key opened no editor";

  QGuiApplication::clipboard()->clear();
  Form->ActCopy->trigger();
  EXPECT_EQ(PastedText(), Shown) << "Правка → Копировать copies the grid that has the focus";

  // Without a selection, the current cell.
  ClickCell(Form->TableB, 0, 1);
  QTest::keyClick(Form->TableB, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(PastedText(), (TRows{{Form->TableB->Cell(0, 1)}}));
}

TEST_F(ClipboardTest, AnOpenCellEditorCopiesItsOwnText) {
  TypeIntoCell(Form->TableGB, 0, 0, QStringLiteral("2"));
  Form->TableGB->edit(Form->TableGB->model()->index(0, 1));
  QLineEdit* Editor = Form->TableGB->OpenEditor();
  ASSERT_NE(Editor, nullptr);
  QTest::keyClicks(Editor, QStringLiteral("12,5"));
  Editor->setSelection(0, 2);
  QTest::keyClick(Editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(ClipboardTest, TheWholeTableauWithItsHeaders) {
  Form->ActCopyTableau->trigger();
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Копировать нечего")));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  // Before a run: the first tableau of the rows entered so far.
  EnterRow({"1", "2"}, "4", true);
  Form->ActCopyTableau->trigger();
  EXPECT_EQ(PastedText(), (TRows{{"NB", "B", "x1", "x2", "x3"},
                                 {"-Z, оценки", "0", "0", "0", "0"},
                                 {"x3", "-4", "-1", "-2", "1"}}));

  // During the run: the tableau the window stands at, after the first step.
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1"});
  Click(Form->Step);
  FireTick();
  QTest::keyClick(Form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const TRows Whole = {{"NB", "B", "x1", "x2", "x3", "x4"},
                       {"-Z, оценки", "-2", "0", "0,666666666666667", "0", "0,333333333333333"},
                       {"x3", "-2", "0", "-1,66666666666667", "1", "-0,333333333333333"},
                       {"x1", "2", "1", "0,333333333333333", "0", "-0,333333333333333"}};
  EXPECT_EQ(PastedText(), Whole);
  int Headers = 0;
  EXPECT_EQ(PastedTable(&Headers), Whole);
  EXPECT_EQ(Headers, 6 + 3) << "the names of the columns and of the rows";
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Таблица скопирована целиком")));
}

TEST_F(ClipboardTest, CtrlCInTheJournal) {
  SolveTypicalProblem();
  Form->ActJournal->trigger();
  auto* Journal = Form->findChild<TJournalWindow*>();
  ASSERT_NE(Journal, nullptr);
  Journal->Entries->setCurrentRow(0);
  TStringGrid* Grid = Journal->Before;
  QApplication::setActiveWindow(Journal);
  Grid->setFocus();
  QTest::keyClick(Grid, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(PastedText(), GridRectangle(Grid, 0, 0, Grid->ColCount() - 1, Grid->RowCount() - 1));
  EXPECT_EQ(PastedText()[3], (QStringList{"x4", "-6", "-3", "-1", "0", "1"}));
}

TEST_F(ClipboardTest, CopyWithoutAGridSaysWhatToDo) {
  Form->Step->setFocus();
  Form->ActCopy->trigger();
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Копировать нечего: щёлкните клетку")));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
