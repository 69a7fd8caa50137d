/*
 * Drives the main form through clicks and typed cells and compares the text of its Hint label with
 * the sentences a user should read. Helpers of the form fixture enter rows and costs, run the
 * problem to an outcome and collect the message boxes shown, while the global Problem, the form's
 * timer and the session log tell what a press really changed. Several tests walk a table of cases
 * on one form, so they press ButRepeat or clear the label between cases to keep earlier state out.
 * Order matters throughout: the entry row moves down as rows are added, and the first press of
 * dopogr opens its group while the second submits it.
 */
#include "history/journal_entry.h"
#include "platform/number_text.h"
#include "support/editor_input.h"
#include "support/file_problems.h"
#include "support/form_fixture.h"
#include "window/hints.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using StatusLineTest = FormTest;

// Shared by the refusals of an ordinary row and of the added constraint; the cases add a second
// fragment that tells which cell is meant.
const QString EmptyRhs = QStringLiteral("Правая часть не может быть пустой или нулевой");

// What the press may not change when it does not apply.
struct TCounts {
  // Sizes of the problem as Counts reads them: n variables, m constraints.
  int n, m;
  bool Running, DopAdded;
  bool operator==(const TCounts& Other) const {
    return n == Other.n && m == Other.m && Running == Other.Running && DopAdded == Other.DopAdded;
  }
};

// Reads the global Problem beside the form's own timer, so a snapshot covers both the data and a
// run that a press might have started.
TCounts Counts(const TMainForm* Form) {
  return {Problem.VarCount, Problem.ConCount, Form->Timer->isActive(), Problem.DopAdded};
}

// In this table Prepare only builds the state; the loop makes the press under test, so that a
// snapshot can be taken between the two.
TEST_F(StatusLineTest, EveryPressThatDoesNotApplySaysWhy) {
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    // Picks the button from the form when the case runs, which lets the table name a button
    // without holding a pointer to it.
    std::function<QPushButton*(TMainForm*)> Press;
    QStringList Said;
  } Cases[] = {
      {"Добавить, empty right-hand side",
       [this] {
         // Both coefficients are there and only B stays empty, so the right-hand side is the one
         // thing left to refuse.
         TypeIntoCell(Form->TableGB, 0, 0, "1");
         TypeIntoCell(Form->TableGB, 1, 0, "2");
       },
       [](TMainForm* F) { return F->Add; },
       {EmptyRhs, "строку 1 столбца B"}},
      {"Добавить, zero right-hand side in the third row",
       [this] {
         // Two accepted rows move the entry row to grid index 2, which the message counts from one
         // as row 3. The text "-0" is neither empty nor a plain "0", yet must be refused as zero.
         EnterRow({"1", "2"}, "4", false);
         EnterRow({"3", "1"}, "6", false);
         TypeIntoCell(Form->TableGB, 0, 2, "1");
         TypeIntoCell(Form->TableB, 0, 2, "-0");
       },
       [](TMainForm* F) { return F->Add; },
       {EmptyRhs, "строку 3 столбца B"}},
      {"Добавить, a first row with one variable",
       [this] {
         // The right-hand side 3 is valid here, so the refusal can only come from the single
         // variable.
         TypeIntoCell(Form->TableGB, 0, 0, "5");
         TypeIntoCell(Form->TableB, 0, 0, "3");
       },
       [](TMainForm* F) { return F->Add; },
       {"не меньше двух переменных", "x1 и x2"}},
      {"a mode button before any row",
       [] {},
       [](TMainForm* F) { return F->Step; },
       {"Сначала введите ограничения", "«Добавить»"}},
      {"a mode button with fewer rows than variables",
       [this] {
         // Three variables against two rows: the message must work out 3 - 2 = 1 row still to add.
         EnterRow({"1", "2", "1"}, "4", true);
         EnterRow({"3", "1", "1"}, "6", true);
       },
       [](TMainForm* F) { return F->Paket; },
       {"Ограничений должно быть не меньше, чем переменных",
        "переменных 3, ограничений 2 — добавьте ещё 1"}},
      {"the added constraint without a right-hand side",
       [this] {
         // This click opens the group; the press in the loop is the second one, which submits a
         // constraint whose B is still empty.
         SolveTypicalProblem();
         Click(Form->dopogr);
         TypeIntoCell(Form->stringDop, 0, 0, "1");
       },
       [](TMainForm* F) { return F->dopogr; },
       {EmptyRhs, "B дополнительного ограничения"}},
      // A refused start names its cell beside the label's message, in the window's words.
      {"a start with a zero right-hand side",
       [this] {
         // Starts from a complete problem and spoils one cell, so the start is refused for that
         // cell alone. Grid row 1 is row 2 in the message.
         EnterTypicalProblem();
         TypeIntoCell(Form->TableB, 0, 1, "0");
       },
       [](TMainForm* F) { return F->Step; },
       {"Правая часть строки 2 (столбец B) равна 0", "число, отличное от нуля"}},
      {"a start with a negative cost",
       [this] {
         // Column 1 of the cost row is x2; the message must also quote the text as typed, «-1».
         EnterTypicalProblem();
         TypeIntoCell(Form->TableCP, 1, 0, "-1");
       },
       [](TMainForm* F) { return F->Paket; },
       {"Строка CP — это строка C над таблицей («C | П»)",
        "стоимость x2 в ней отрицательна («-1»)"}},
      {"the added constraint with a zero right-hand side",
       [this] {
         // The coefficients stay empty as well, but the expected message is still the one about
         // the right-hand side.
         SolveTypicalProblem();
         Click(Form->dopogr);
         TypeIntoCell(Form->b, 0, 0, "0");
       },
       [](TMainForm* F) { return F->dopogr; },
       {EmptyRhs, "B дополнительного ограничения"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The cases share one form, so what the previous case entered has to go first.
    Click(Form->ButRepeat);
    Case.Prepare();
    // Taken after Prepare, whose own rows and runs would otherwise count as changes made by the
    // press.
    const TCounts Before = Counts(Form);
    // A marker text: without it, a sentence left by the previous steps could pass for the answer
    // to this press.
    Form->Hint->setText(QStringLiteral("an earlier text"));
    Click(Case.Press(Form));
    EXPECT_TRUE(Counts(Form) == Before) << "the press changed something";
    for (const QString& Part : Case.Said) {
      EXPECT_TRUE(Form->Hint->text().contains(Part))
          << Form->Hint->text().toStdString() << "\n  lacks: " << Part.toStdString();
    }
  }
}

// The refusal goes; the line then says what to do next.
TEST_F(StatusLineTest, APressThatAppliesTakesTheRefusalOff) {
  // Pressed on an empty form to get a refusal onto the line; the assertion below makes sure there
  // is one to take off.
  Click(Form->Add);
  ASSERT_TRUE(Form->Hint->text().contains(EmptyRhs));
  EnterRow({"1", "2"}, "4", false);
  // The row counts as added, and the expected text follows from it: 2 variables - 1 constraint = 1
  // more, to be typed into row 2.
  EXPECT_EQ(Problem.ConCount, 1);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Ограничений пока 1, а переменных 2: введите ещё 1 — в строку 2 "
                           "таблицы G и столбца B, затем «Добавить»."));
}

// Finds the first cell whose text does not read: the box stays, and the status
// line names the cell and shows how numbers are written here.
TEST_F(StatusLineTest, AConversionErrorNamesItsCell) {
  const struct {
    const char* Name;
    const char* Separator;
    // Includes the press that reads the number, since the cases fail at different presses: adding
    // a row, starting a run or submitting the added constraint.
    std::function<void()> Act;
    const char* Text;
    const char* Place;
  } Cases[] = {
      {"the entry row's right-hand side", ".",
       [this] {
         TypeIntoCell(Form->TableGB, 0, 0, "1");
         TypeIntoCell(Form->TableGB, 1, 0, "1");
         TypeIntoCell(Form->TableB, 0, 0, "abc");
         Click(Form->Add);
       },
       "abc", "правая часть нового ограничения"},
      {"a coefficient of a >= row", ",",
       [this] {
         // The first row is good, so the one box expected comes from the "x" in the second, which
         // is still called the new constraint because it is read while being added.
         EnterRow({"1", "2"}, "4", true);
         EnterRow({"1", "x"}, "3", true);
       },
       "x", "новое ограничение, x2"},
      {"a cost at run start", ".",
       [this] {
         EnterRow({"1", "2"}, "4", true);
         EnterRow({"3", "1"}, "6", true);
         // With a point as the separator, the comma in "1,5" makes the cost unreadable; the error
         // comes only when the run starts.
         EnterCosts({"1,5", "1"});
         Click(Form->Step);
       },
       "1,5", "оценка x1"},
      {"a coefficient of a <= row at run start", "٫",
       [this] {
         // Unlike the >= case, the place expected here is row 2 and not the new constraint, as the
         // bad coefficient is reported at the run's start.
         EnterRow({"1", "2"}, "4", false);
         EnterRow({"3", "q"}, "6", false);
         EnterCosts({"1", "1"});
         Click(Form->Paket);
       },
       "q", "строка 2, x2"},
      {"the added constraint's coefficient", ".",
       [this] {
         SolveTypicalProblem();
         Click(Form->dopogr);
         // An exponent without digits does not read. B gets a valid 1, so the coefficient is the
         // only cell to report.
         TypeIntoCell(Form->stringDop, 1, 0, "1e");
         TypeIntoCell(Form->b, 0, 0, "1");
         Click(Form->dopogr);
       },
       "1e", "дополнительное ограничение, x2"},
  };
  const QString Saved = DecimalSeparator();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Click(Form->ButRepeat);
    // Discards boxes recorded so far, so that the count of one below belongs to this case's Act.
    TakeBoxes();
    const QString Separator = QString::fromUtf8(Case.Separator);
    // Has to come before Act, because the separator decides which of the typed texts read as
    // numbers.
    SetDecimalSeparator(Separator);
    Case.Act();
    const std::vector<RecordedBox> Boxes = TakeBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text,
              QStringLiteral("'%1' is not a valid floating point value.").arg(Case.Text));
    const QString Hint = Form->Hint->text();
    // The quotation marks belong to the match: they require the whole name of the cell, not a
    // longer name that merely contains it.
    EXPECT_TRUE(Hint.contains(QStringLiteral("«%1»").arg(QString::fromUtf8(Case.Place))))
        << Hint.toStdString();
    EXPECT_TRUE(Hint.contains(QStringLiteral("«%1»").arg(QString::fromUtf8(Case.Text))));
    // Builds 12.5, 12,5 or 12٫5 from the case's separator, so a fixed example in the message would
    // fail.
    EXPECT_TRUE(Hint.contains(QStringLiteral("12") + Separator + QStringLiteral("5")))
        << "an example with the separator of the locale";
    EXPECT_TRUE(Hint.contains(QStringLiteral("3/4")));
  }
  SetDecimalSeparator(Saved);
}

// 1E400 is well formed but above the largest double, about 1.8E308, so it gets the overflow box
// and a sentence of its own instead of the one for unreadable text.
TEST_F(StatusLineTest, ANumberBeyondTheDoublesNamesItsCellToo) {
  EnterRow({"1", "2"}, "4", false);
  EnterRow({"3", "1"}, "6", false);
  EnterCosts({"1", "1E400"});
  Click(Form->Step);
  const std::vector<RecordedBox> Boxes = TakeBoxes();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral("Floating point overflow."));
  EXPECT_TRUE(Form->Hint->text().startsWith(
      QStringLiteral("Число в клетке «оценка x2» слишком велико: «1E400».")))
      << Form->Hint->text().toStdString();
}

// A number typed too small to be one (below 1E-400) reads as 0; the press
// that reads it names the cell: «Добавить» its row, a mode press before the
// first step's sentence, the added constraint before its own.
TEST_F(StatusLineTest, ANumberThatReadsAsZeroIsNamed) {
  // The two-argument arg fills both places in one pass, so the typed text is never searched for
  // place markers.
  const auto Said = [](const char* Place, const char* Text) {
    return QStringLiteral("Число в клетке «%1» по модулю меньше 1E-400 и считается равным 0: «%2».")
        .arg(QString::fromUtf8(Place), QString::fromUtf8(Text));
  };
  // The tiny coefficient earns a note, not a refusal: this row and the next are both added, as the
  // count of 2 below confirms.
  EnterRow({"1", "1e-99999"}, "4", false);
  EXPECT_EQ(Form->Hint->text(), Said("новое ограничение, x2", "1e-99999"));
  // A negative number just under the limit: 1E-401 is below 1E-400 in absolute value, so the sign
  // must not matter.
  EnterRow({"-1E-401", "1"}, "6", true);
  EXPECT_EQ(Form->Hint->text(), Said("новое ограничение, x1", "-1E-401"));
  EXPECT_EQ(Problem.ConCount, 2);
  // With two rows in, grid row 2 is the entry row. Its right-hand side reads as 0 and the row is
  // refused, so the count stays 2, but the line explains the zero rather than calling the cell
  // empty.
  TypeIntoCell(Form->TableGB, 0, 2, "1");
  TypeIntoCell(Form->TableGB, 1, 2, "1");
  TypeIntoCell(Form->TableB, 0, 2, "5e-500");
  Click(Form->Add);
  EXPECT_EQ(Form->Hint->text(), Said("правая часть нового ограничения", "5e-500"))
      << "instead of the refusal of an empty right-hand side";
  EXPECT_EQ(Problem.ConCount, 2);

  // The run must still reach an optimum with the tiny numbers taken as 0: x1 <= 4 and x2 >= 6 are
  // met by x = (0; 6).
  EnterCosts({"1", "1e-500"});
  Click(Form->Step);
  ASSERT_TRUE(RunToOutcome());
  Click(Form->ButRepeat);
  EnterRow({"1", "2"}, "4", true);
  EnterRow({"3", "1"}, "6", true);
  EnterCosts({"1", "1e-500"});
  Click(Form->Paket);
  // Stops the real timer and calls its handler by hand, so the steps come at once and one at a
  // time.
  Form->Timer->stop();
  Form->TimerTimer(nullptr);
  EXPECT_TRUE(Form->Hint->text().startsWith(Said("оценка x2", "1e-500") + QStringLiteral(" Шаг 1")))
      << Form->Hint->text().toStdString();
  // The second step must write its sentence without the note.
  Form->TimerTimer(nullptr);
  EXPECT_FALSE(Form->Hint->text().contains(QStringLiteral("1E-400"))) << "said once";

  Click(Form->ButRepeat);
  SolveTypicalProblem();
  Click(Form->dopogr);
  TypeIntoCell(Form->stringDop, 0, 0, "1");
  // B is an ordinary 1, so the constraint is accepted and the note goes in front of the sentence
  // that follows, parted by a space.
  TypeIntoCell(Form->stringDop, 1, 0, "1e-12345");
  TypeIntoCell(Form->b, 0, 0, "1");
  Click(Form->dopogr);
  EXPECT_TRUE(Form->Hint->text().startsWith(Said("дополнительное ограничение, x2", "1e-12345") +
                                            QLatin1Char(' ')))
      << Form->Hint->text().toStdString();

  // A first step without a feasible solution: the note stays after the reset.
  Click(Form->ButRepeat);
  // x1 + x2 <= -1 cannot hold for variables that are not negative. The second row is there because
  // a run needs at least as many rows as variables, here 2.
  EnterRow({"1", "1"}, "-1", false);
  EnterRow({"1", "1"}, "5", false);
  EnterCosts({"1", "1e-500"});
  EXPECT_FALSE(RunToOutcome()) << "no feasible solution";
  EXPECT_TRUE(Form->Hint->text().startsWith(Said("оценка x2", "1e-500") + QStringLiteral(" Шаг 1")))
      << Form->Hint->text().toStdString();
}

TEST_F(StatusLineTest, TypingIntoALockedCellSaysTheCellBelongsToTheProgram) {
  // Before any row is entered the cost row is closed, and the line tells when it opens instead of
  // naming an owner of the cell.
  TypeIntoCell(Form->TableCP, 0, 0, "7");
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Строка C открывается для ввода")))
      << Form->Hint->text().toStdString();
  // Two variables take columns 0 and 1 of TableGB, so column 2 is the first of B⁻¹. The messages
  // count from one: column index 3 and row index 1 are called column 4 and row 2.
  EnterRow({"1", "2"}, "4", false);
  const struct {
    TStringGrid* Grid;
    int Col, Row;
    const char* Named;
  } Cases[] = {
      {Form->TableGB, 2, 0, "«строка 1, B⁻¹, столбец 1» принадлежит программе"},
      {Form->TableGB, 3, 1, "«таблица G | B⁻¹, строка 2, столбец 4» принадлежит программе"},
      {Form->TableCP, 2, 0, "«П, столбец 1» принадлежит программе"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Named);
    Form->Hint->clear();
    // Kept to show that the typed 7 does not stay: the message comes in addition to the undoing,
    // not in place of it.
    const QString Before = Case.Grid->Cell(Case.Col, Case.Row);
    TypeIntoCell(Case.Grid, Case.Col, Case.Row, "7");
    EXPECT_EQ(Case.Grid->Cell(Case.Col, Case.Row), Before) << "the guard still undoes it";
    EXPECT_TRUE(Form->Hint->text().contains(QString::fromUtf8(Case.Named)))
        << Form->Hint->text().toStdString();
  }
  // Only a change says so: opening and leaving a locked cell, or typing into a free one, does not.
  Form->Hint->clear();
  // Opens the locked cell and leaves it with Return, typing nothing, so there is no change to
  // report.
  QLineEdit* Editor = OpenCellEditor(Form->TableGB, 2, 0);
  ASSERT_NE(Editor, nullptr);
  QTest::keyClick(Editor, Qt::Key_Return);
  // Row 1 is now the entry row, and the cost cell that was closed at the start of the test has
  // been opened by the first row; both accept typing in silence.
  TypeIntoCell(Form->TableGB, 1, 1, "9");
  TypeIntoCell(Form->TableCP, 0, 0, "1");
  EXPECT_EQ(Form->Hint->text(), QString());
}

TEST_F(StatusLineTest, EveryMessageFitsTheStatusLineAtEveryZoom) {
  QStringList Texts;
  for (TRefusal Why : {TRefusal::EmptyRightHandSide, TRefusal::TooFewVariables,
                       TRefusal::TooFewRows, TRefusal::EmptyAddedRightHandSide}) {
    // Tries one-digit and two-digit numbers, as the sentences that carry them grow with their
    // digits.
    Texts << RefusalText(Why, 0, 0) << RefusalText(Why, 50, 49);
  }
  // Two hundred nines stand for a very long entry: the message quoting it must still fit the
  // label.
  Texts << UnreadableCellText(QStringLiteral("правая часть дополнительного ограничения"),
                              QString(200, QLatin1Char('9')))
        << TooLargeCellText(QStringLiteral("правая часть дополнительного ограничения"),
                            QString(200, QLatin1Char('9')))
        << LockedCellText(QStringLiteral("таблица G | B⁻¹, строка 51, столбец 100"), false)
        << LockedCellText(QString(), true);
  for (int Percent : {100, 150, 200}) {
    // The zoom is set before measuring, because the label's width and height are both read afresh
    // for the check.
    Form->SetZoom(Percent);
    for (const QString& Text : Texts) {
      SCOPED_TRACE(Text.toStdString() + " at " + std::to_string(Percent));
      Form->Hint->setText(Text);
      // heightForWidth gives the height the wrapped text needs at the present width; more than the
      // label's height would cut lines off.
      EXPECT_LE(Form->Hint->heightForWidth(Form->Hint->width()), Form->Hint->height());
    }
  }
}

// No state leaves the line silent: each says which press goes on from it.
TEST_F(StatusLineTest, EveryStateSaysWhatToDoNext) {
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Введите первое ограничение: коэффициенты — в нижнюю строку таблицы G, "
                           "правую часть — в столбец B; выберите знак и нажмите «Добавить»."))
      << "a new window";
  // Two rows for two variables are enough to start, so the line now offers the modes and no longer
  // asks for rows.
  EnterTypicalProblem();
  EXPECT_EQ(
      Form->Hint->text(),
      QStringLiteral("Ограничений 2, переменных 2: впишите стоимости в строку C и нажмите "
                     "«Пошаговый режим» или «Пакетный режим» — или введите ещё ограничение."));
  // A batch run says when its first step comes.
  Click(Form->Paket);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Пакетный режим: первый шаг — через 5 секунд, затем каждые 5 секунд; "
                           "остановить — F9 или Pause."));
  // Held, it goes on by «Пакетный режим» too.
  Form->ActPause->trigger();
  EXPECT_FALSE(Form->Timer->isActive());
  ASSERT_TRUE(Form->Paket->isEnabled());
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Пауза: F9 или Pause")));
  Click(Form->Paket);
  EXPECT_TRUE(Form->Timer->isActive()) << "going on";
  // 5000 ms agrees with the 5 seconds that the sentence above promises.
  EXPECT_EQ(Form->Timer->interval(), 5000);
  EXPECT_FALSE(Form->Paket->isEnabled());
  // The log still stands at 0: the pause came before the first step, and resuming has not taken
  // one.
  EXPECT_EQ(Session().Log.Position(), 0) << "going on starts no new run";
  RunToEnd();
  ASSERT_EQ(Form->error->text(), QStringLiteral("Решение найдено! Спасибо за внимание!"));
  // Opening the group of the added constraint says what to type and press.
  Click(Form->dopogr);
  EXPECT_EQ(Form->Hint->text(),
            QStringLiteral("Впишите ограничение вида <=: коэффициенты — в строку G группы "
                           "«Дополнительное ограничение:», правую часть — в её клетку B, и нажмите "
                           "«Добавить ограничение» ещё раз."));
  Click(Form->ButRepeat);
  EXPECT_TRUE(Form->Hint->text().startsWith(QStringLiteral("Введите первое ограничение")));
}

// x1 + x2 <= 1 cuts off every point of the typical problem: the step that
// finds no feasible solution names that row as the cause, in the status line
// and in the journal; after the reset the line says so and Назад brings the
// problem back.
TEST_F(StatusLineTest, AnAddedRowThatLeavesNoFeasibleSolutionIsNamedAsTheCause) {
  // The optimum here is x = (1.6; 1.2), whose sum 2.8 is already above the 1 that the added row
  // allows.
  SolveTypicalProblem();
  AddConstraint({"1", "1"}, "1");
  const QString Cause = QStringLiteral(
      "Причина — ограничение строки 3, добавленное последним (x1 + x2 ≤ 1): без него оптимум был, "
      "вместе с остальными его не выполнить.");
  QString AtTheBox;
  // Set before the run, since the sentence has to be caught while the box is up; after it the
  // reset adds its own words to the line.
  SetBoxHook([&](BoxKind, const QString&, const QString&) { AtTheBox = Form->Hint->text(); });
  Click(Form->Step);
  RunToEnd();
  EXPECT_TRUE(AtTheBox.contains(QStringLiteral("допустимого базисного решения нет. ") + Cause))
      << AtTheBox.toStdString();
  ASSERT_EQ(Problem.ConCount, 0) << "reset";
  // The cause must survive the reset, with the way back written after it.
  EXPECT_TRUE(Form->Hint->text().endsWith(
      Cause + QStringLiteral(" Задача стёрта: «Назад» вернёт её, а новую можно вводить сразу.")))
      << Form->Hint->text().toStdString();
  const TRunEvents& Events = Session().Log.Events();
  // Takes the last event of the log, the step that found no solution, and words it through the
  // form's number view.
  const TJournalEntry Entry =
      JournalEntry(Session().Log, static_cast<int>(Events.size()) - 1, Form->NumberView());
  EXPECT_TRUE(Entry.Sentence.endsWith(Cause)) << Entry.Sentence.toStdString();
  Click(Form->Back);
  // Two rows of the typical problem and the added one make 3.
  EXPECT_EQ(Problem.ConCount, 3) << "the problem with its added row back";
  EXPECT_TRUE(Form->Hint->text().endsWith(Cause)) << Form->Hint->text().toStdString();
}

// A Gomory cut that leaves no feasible solution says that the integer
// problem has none: 2 x1 + 2 x2 = 1 has no integer point.
TEST_F(StatusLineTest, AGomoryCutThatLeavesNoFeasibleSolutionMeansNoIntegerSolution) {
  // The >= and <= rows together form the equation. Halved it is x1 + x2 = 1/2, so the first run
  // finds an optimum, but no integers add up to a half.
  EnterRow({"2", "2"}, "1", true);
  EnterRow({"2", "2"}, "1", false);
  EnterCosts({"1", "1"});
  ASSERT_TRUE(RunToOutcome());
  // Gomory supplies the cut and dopogr then adds it as the extra constraint, so the run that
  // follows works with the cut in place.
  Click(Form->Gomory);
  Click(Form->dopogr);
  EXPECT_FALSE(RunToOutcome());
  EXPECT_TRUE(Form->Hint->text().contains(
      QStringLiteral(" Это сечение Гомори, а оно не отсекает ни одной целой точки: у задачи нет "
                     "целочисленного решения.")))
      << Form->Hint->text().toStdString();
}

// After the last Gomory cut the optimum says that it is integer.
TEST_F(StatusLineTest, TheOptimumAfterTheLastCutSaysItIsInteger) {
  const QString Integer = QStringLiteral("Все x целые — оптимум целочисленный.");
  SolveTypicalProblem();
  EXPECT_FALSE(Form->Hint->text().contains(Integer)) << "x = (1.6; 1.2)";
  int Cuts = 0;
  // The button stays enabled while there is a cut to make; the limit of 5 ends the loop if the
  // cuts do not lead to an integer optimum.
  while (Form->Gomory->isEnabled() && Cuts < 5) {
    EXPECT_FALSE(Form->Hint->text().contains(Integer));
    Click(Form->Gomory);
    Click(Form->dopogr);
    ASSERT_TRUE(RunToOutcome());
    ++Cuts;
  }
  // At least one cut must have been made, or the last check would say nothing about an optimum
  // reached by cutting.
  EXPECT_GT(Cuts, 0);
  EXPECT_TRUE(Form->Hint->text().endsWith(Integer)) << Form->Hint->text().toStdString();
}

}  // namespace
