/*
 * Builds the user guide as one HTML page and shows it in a read-only text browser inside its own
 * window, and makes the text of the about box. The guide is a flat table of parts, each holding a
 * kind, an untranslated source string and sometimes a colour. Making the window walks that table
 * once: a part's kind decides the list it stands in, list tags are opened and closed where that
 * list changes, and the part's text is translated and wrapped in its own tags. No state is kept
 * between calls, so the language is the one in force when the window is made.
 */
#include "window/help_window.h"

#include "platform/cell_marks.h"

#include <QCoreApplication>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace {

// What a part of the guide is; the HTML around its words is added here, so
// that a translator meets each heading, paragraph and item alone.
enum class TPart {
  Heading,  // the guide's title
  Section,  // a section's heading
  Paragraph,
  Step,          // an item of a numbered list
  Mark,          // an item of the marks' list, after a swatch of its colour
  ColouredMark,  // an item of the marks' list whose words show the colour (%1)
};

// One entry of the guide. It is an aggregate filled by position, so the order of the fields
// matters to each initializer in the table, and an entry that needs no colour simply leaves out
// the last value.
struct TGuidePart {
  // Decides both the tags put around the text and the list the part belongs to, so a new kind
  // needs a case in PartHtml and another in ListTag.
  TPart Kind;
  // Source string in Russian, which is also the lookup key for its translation. It points at a
  // string literal, so the pointer stays valid after the vector is gone. The text goes into the
  // page as HTML without escaping, which is why a sign such as "<=" has to be written as "&lt;="
  // here.
  const char* Text;
  // Read for Mark and ColouredMark alone. Left out, it is an invalid QColor, whose name() is
  // "#000000", so a mark entered without its colour would get a black swatch instead of an error.
  QColor Colour = {};
};

// The parts in their order; made when the guide is shown, in the window's language.
std::vector<TGuidePart> GuideParts() {
  // The order here is the order on the page. Items of one list must stand next to each other,
  // since any heading or paragraph between them ends the list. QT_TRANSLATE_NOOP only marks a
  // string for the translation tools and yields it unchanged; its context must be the same
  // "WindowHelp" that PartHtml passes to translate, or the lookup finds nothing and the Russian
  // text is shown.
  return {
      {TPart::Heading, QT_TRANSLATE_NOOP("WindowHelp", "Как пользоваться")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Ввод задачи")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Задача вводится по одному ограничению. В нижнюю строку таблицы под "
                         "надписью «G» впишите коэффициенты (пустая клетка — это 0), в ту же "
                         "строку столбца «B» — правую часть, выберите знак «&lt;=» или «&gt;=» и "
                         "нажмите «Добавить». Первое ограничение задаёт число переменных n — не "
                         "меньше двух. Правая часть не может быть пустой или нулевой.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Затем впишите в строку «C» коэффициенты целевой функции — они не могут "
                         "быть отрицательными. Клетки, которые заполняет программа (столбцы "
                         "дополнительных переменных и их стоимости), закрашены серым: набранное "
                         "в них не сохраняется. Числа пишутся с десятичным разделителем системы "
                         "или дробью, например 3/4.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Решение")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Пошаговый режим» выполняет первую итерацию сразу, а каждую следующую "
                         "— по кнопке «Далее». «Пакетный режим» выполняет итерацию каждые 5 "
                         "секунд. Ограничений должно быть не меньше, чем переменных. «С начала» "
                         "в любой момент возвращает к вводу новой задачи.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "После оптимума кнопка «Добавить ограничение» открывает группу "
                         "«Дополнительное ограничение:»; впишите ограничение вида «&lt;=» и "
                         "нажмите кнопку ещё раз, затем любую кнопку режима.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Вид → Дроби» (Ctrl+D) показывает все числа точными дробями, например "
                         "«-5/3»; повторный выбор возвращает десятичную запись.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Сечение Гомори» в оптимуме с дробным значением целой переменной "
                         "вписывает в дополнительное ограничение сечение Гомори и объясняет в "
                         "строке состояния, откуда оно. «Добавить ограничение» добавляет его, "
                         "кнопка режима решает дальше; так, сечение за сечением, находится "
                         "целочисленное решение.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "История: Назад и Вперёд")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Назад» (Alt+←) возвращает окно к предыдущему состоянию решения — "
                         "таблицы, надписи и кнопки точно такими, какими они были; «Решение → "
                         "Вперёд» (Alt+→) идёт обратно, пока ничего нового не сделано. «Далее» "
                         "или любое другое действие продолжает решение с показанного состояния. "
                         "«Назад» отменяет и «С начала», и сброс после «БДР не существует!!!»: "
                         "набранная задача не теряется. Пакетный режим останавливает «Решение → "
                         "Пауза» (Pause или F9) и переход назад или вперёд; та же клавиша "
                         "продолжает решение.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Строка состояния после «Назад» и «Вперёд» говорит о показанном "
                         "состоянии: о шаге, после которого оно наступило, и о том, что делать "
                         "дальше. Журнал, график и анализ решения показывают то же состояние.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Файлы задач")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Файл → Открыть…» (Ctrl+O) читает задачу из файла CPLEX LP (.lp) или "
                         "MPS (.mps); файл можно и перетащить на окно, и назвать в командной "
                         "строке. Задача вводится так, будто её набрали: строки r1 … rm со своими "
                         "знаками, затем стоимости; переменные из раздела General (Integer) "
                         "считаются целыми — для них есть «Сечение Гомори». Строки dop1, dop2 … — "
                         "ограничения, которые добавляются после оптимумов: на каждом оптимуме "
                         "«Добавить ограничение» вписывает в группу следующее из них, и второе "
                         "нажатие добавляет его. Строка состояния говорит, что файл открыт, "
                         "сколько в нём переменных и ограничений и что нажать дальше. Файл с "
                         "ошибкой окно не меняет: сообщение называет файл и строку, в которой "
                         "ошибка.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Файл → Сохранить…» (Ctrl+S) записывает задачу в LP или MPS (по "
                         "выбранному типу): до решения — из таблиц, во время решения и после "
                         "него — задачу решения, а добавленные ограничения и те, что ещё ждут "
                         "своего оптимума, — строками dop1, dop2 …. Открытый снова, такой файл "
                         "повторяет решение.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Несохранённая работа не теряется. При выходе (Ctrl+Q или закрытие "
                         "окна) программа спрашивает «Сохранить задачу?»: «Сохранить» записывает "
                         "файл (отмена записи отменяет и выход), «Не сохранять» выходит, «Отмена» "
                         "возвращает к работе. Пока вы работаете, задача и ход решения "
                         "записываются в папку данных программы; если она закрылась аварийно, "
                         "при следующем запуске она предложит «Восстановить несохранённую "
                         "работу?» и вернёт окно к тому же состоянию и к тому же месту истории.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Решаю сам")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Решение → Решаю сам» (Ctrl+T) — каждый шаг делаете вы, а программа "
                         "проверяет. Начните решение кнопкой режима; на каждом шаге:")},
      {TPart::Step,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "щёлкните ведущую строку в B, G | B⁻¹ или NB — или нажмите «Оптимум» "
                         "(Ctrl+1) либо «Нет допустимого решения» (Ctrl+2);")},
      {TPart::Step, QT_TRANSLATE_NOOP("WindowHelp",
                                      "щёлкните столбец входящей переменной в C | П или G | B⁻¹ (у "
                                      "дополнительной переменной — её столбец в B⁻¹);")},
      {TPart::Step,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "если включено «Проверять и расчёт», впишите новые значения — −Z, B, C "
                         "| П, B⁻¹ (после добавленного ограничения и G), базисное решение — и "
                         "нажмите «Проверить» (Ctrl+Enter): верные клетки станут зелёными, "
                         "неверные — красными. Дробь или десятичная запись хотя бы с тремя "
                         "значащими цифрами: 1/3, 0,333.")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Неверный выбор строка состояния объясняет с числами, и можно "
                         "попробовать снова. «Далее» выполняет шаг, когда выбор верен; "
                         "«Подсказка» (Ctrl+H) показывает ответ, «Показать» вписывает верное "
                         "значение в выбранную клетку. Каждая попытка остаётся в журнале и в "
                         "отчёте, а «Файл → Данные студента…» задаёт имя и группу для отчёта.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Отметки шага")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Таблицы показаны уже после итерации, и на них отмечено, что она "
                         "сделала:")},
      {TPart::Mark,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "ведущая строка — в B, G | B⁻¹ и NB (в NB теперь стоит вошедшая "
                         "переменная); после «Добавить ограничение» так отмечена новая строка;"),
       CellColours::PivotRow},
      {TPart::Mark,
       QT_TRANSLATE_NOOP("WindowHelp", "столбец вошедшей переменной — в C | П и G | B⁻¹;"),
       CellColours::EnteringColumn},
      {TPart::Mark,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "в тёмной рамке, жирным — ведущий элемент, на пересечении строки и "
                         "столбца;"),
       CellColours::PivotCell},
      //: The span draws its words in the colour of the frame; keep it and %1.
      {TPart::ColouredMark,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "<span style=\"color:%1\">пунктирная красная рамка</span> в столбце B — "
                         "строка, которую возьмёт следующая итерация."),
       CellColours::NextPivotRow},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Пока ограничение не добавлено, метод хранит только B⁻¹, поэтому в "
                         "части G верны лишь отмеченные строка и столбец: итерация вычислила их "
                         "до деления на ведущий элемент, остальные клетки G остались от прежних "
                         "итераций. На оптимуме отметки последней итерации остаются, рамки нет. "
                         "Вне решения отметок нет.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Строка состояния")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "После каждой итерации строка под окном одной фразой говорит, что "
                         "сделано и почему: какая переменная выходит из базиса (по какой "
                         "ведущей строке), какая входит и с каким наименьшим отношением, ведущий "
                         "элемент; когда выбор сделало "
                         "правило против зацикливания; почему допустимого решения нет; что "
                         "добавлено. На оптимуме она приводит проверку: все ограничения "
                         "выполнены, x ≥ 0, оценки неотрицательны, c·x = Z. Ещё она объясняет, "
                         "почему нажатие не выполнено, и какую клетку не удалось прочитать как "
                         "число. Подсказка над клеткой таблицы называет её место («строка 2, "
                         "x3», «B⁻¹, столбец 1», «оценка x2») и показывает число целиком. Жирная "
                         "линия в таблицах отделяет столбцы G от столбцов B⁻¹.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Журнал решения")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Вид → Журнал решения» (Ctrl+J) открывает рядом с окном список "
                         "событий решения: «Шаг 1: выходит x4, входит x1», «Добавлено "
                         "ограничение …», «Оптимум» и другие. Для выбранного события журнал "
                         "показывает таблицу перед ним с отмеченными ведущей строкой, входящим "
                         "столбцом и ведущим элементом, отношения, объяснение и таблицу после "
                         "шага; для добавленного сечения — откуда оно. Журнал следует за окном: "
                         "новый шаг появляется в нём сразу, а после «Назад» в нём остаются "
                         "только события до показанного состояния.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "График")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Вид → График» рисует задачу с двумя переменными в плоскости x1–x2: "
                         "прямые ограничений, область допустимых решений и путь метода — "
                         "базисные решения, пронумерованные так же, как шаги журнала (0 — до "
                         "первого шага, 3 — после шага 3), и оптимум. График следует за решением "
                         "и за «Назад»; «Сохранить рисунок…» записывает его в PNG или SVG. Для "
                         "задачи с другим числом переменных пункт меню недоступен, и подсказка "
                         "над ним говорит почему.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Отчёт и копирование")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Файл → Сохранить отчёт…» записывает всё решение в HTML или PDF. Ctrl+C "
                         "копирует выделенные клетки любой таблицы, «Правка → Копировать таблицу "
                         "целиком» (Ctrl+Shift+C) — всю текущую таблицу с заголовками; "
                         "вставляются они таблицей в электронную таблицу и в текстовый редактор.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Анализ решения")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "В оптимуме «Вид → Анализ решения» (Ctrl+R) открывает рядом с окном "
                         "двойственную задачу (с добавленными ограничениями), её решение из "
                         "строки оценок и проверки: b·y = Z, ограничения двойственной задачи, "
                         "дополняющая нежёсткость по строкам и по столбцам. Ниже — диапазоны: "
                         "для каждого c — в каких пределах базис остаётся оптимальным и какая "
                         "переменная входит на границе; для каждого b — в каких пределах он "
                         "остаётся допустимым, теневая цена, какая переменная выходит на границе "
                         "и Z там. В вырожденном оптимуме диапазоны относятся к этому базису. "
                         "«Правка → Копировать анализ» копирует диапазоны для электронной "
                         "таблицы; в отчёт анализ входит целиком.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Варианты для группы")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "«Файл → Варианты для группы…» составляет до 60 вариантов задачи для "
                         "группы: задайте число переменных и ограничений, сколько шагов должно "
                         "быть до оптимума, какие числа в данных и какой наибольший знаменатель "
                         "может встретиться в таблицах решения; по желанию — вторую часть с "
                         "дополнительным ограничением, целочисленный ответ через сечения Гомори "
                         "и вырожденный шаг, на котором Z не меняется (без этой отметки "
                         "вырожденных шагов нет). В выбранную папку записываются задания "
                         "(tasks.pdf), ответы со всеми шагами (answers.pdf) и файл задачи "
                         "каждого варианта. Вариант определяется номером и настройками: тот же "
                         "номер даёт ту же задачу на любом компьютере. «Файл → Открыть вариант…» "
                         "сразу вводит вариант с этим номером.")},
      {TPart::Section, QT_TRANSLATE_NOOP("WindowHelp", "Меню и клавиши")},
      {TPart::Paragraph,
       QT_TRANSLATE_NOOP("WindowHelp",
                         "Все кнопки решения есть и в меню «Решение». «Вид → Крупнее» (Ctrl++) и "
                         "«Мельче» (Ctrl+−) меняют масштаб всего окна от 100 до 200 % шагами по "
                         "25 %. Щелчок по выделенной клетке сразу открывает её для ввода; Esc "
                         "возвращает клетке прежний текст.")},
  };
}

// Turns one part into a complete HTML element. List items come out as bare <li> elements, so the
// caller has to supply the <ol> or <ul> around them.
QString PartHtml(const TGuidePart& Part) {
  // The real translation happens here, at run time. When no translation is installed or the string
  // has none, translate returns the source text itself, so the guide is never left with a blank
  // part for that reason.
  const QString Text = QCoreApplication::translate("WindowHelp", Part.Text);
  // There is no default case, so that a compiler that checks switches over enums can point out a
  // kind added without its HTML.
  switch (Part.Kind) {
    case TPart::Heading:
      return QStringLiteral("<h2>%1</h2>").arg(Text);
    case TPart::Section:
      return QStringLiteral("<h3>%1</h3>").arg(Text);
    // The text is the argument and not the pattern, so percent signs inside it are left alone:
    // "200 %" in the last paragraph reaches the page as written.
    case TPart::Paragraph:
      return QStringLiteral("<p>%1</p>").arg(Text);
    case TPart::Step:
      return QStringLiteral("<li>%1</li>").arg(Text);
    // The swatch is four non-breaking spaces on a coloured background. Ordinary spaces would be
    // collapsed by HTML and leave almost nothing to colour.
    case TPart::Mark:
      // Both values go in through a single arg call, which fills %1 and %2 in one pass. With two
      // chained calls, the second would also search the text put in by the first.
      return QStringLiteral(
                 "<li><span style=\"background:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> %2</li>")
          .arg(Part.Colour.name(), Text);
    // Here the translated text is itself a pattern: the colour replaces its %1 first, and the
    // finished words then go into the item. A translation that loses %1 loses the colour, and Qt
    // prints a warning about a missing argument at run time.
    case TPart::ColouredMark:
      return QStringLiteral("<li>%1</li>").arg(Text.arg(Part.Colour.name()));
  }
  // Reached only if Kind holds a value outside the enum; the cases above all return. The part then
  // adds an empty line to the page.
  return {};
}

// The list a part stands in, if any: a numbered one for the steps, a plain one for the marks.
QString ListTag(TPart Kind) {
  // The result is a bare tag name, used by GuideHtml for both the opening and the closing tag. An
  // empty string means that the part stands outside any list.
  switch (Kind) {
    case TPart::Step:
      return QStringLiteral("ol");
    // Both kinds of mark give the same tag, so the three swatch items and the dashed-frame item
    // after them form one list and not two.
    case TPart::Mark:
    case TPart::ColouredMark:
      return QStringLiteral("ul");
    // These kinds are named one by one instead of falling under a default, so that a new kind has
    // to be given its place here too.
    case TPart::Heading:
    case TPart::Section:
    case TPart::Paragraph:
      break;
  }
  return {};
}

// Joins the parts into the page body and adds the list tags between them. Lists are not marked in
// the table: they follow from comparing each part's list with the one still open. For the three
// steps the result is <ol>, three items, then </ol> just before the paragraph that follows them.
QString GuideHtml() {
  QString Html;
  // Tag name of the list open at this point of the page, empty when there is none. It starts
  // empty, so a first part outside any list writes no list tag.
  QString OpenList;
  for (const TGuidePart& Part : GuideParts()) {
    const QString List = ListTag(Part.Kind);
    // True only where a list begins, ends or gives way to one of the other type. For the second
    // and third steps "ol" equals "ol", so nothing is written and the numbering runs on. Two
    // separate lists of the same type would therefore need a part of another kind between them.
    if (List != OpenList) {
      // Closing comes before opening, so that a numbered list followed directly by a plain one
      // gives </ol><ul> and the two don't nest.
      if (!OpenList.isEmpty()) {
        Html += QStringLiteral("</%1>\n").arg(OpenList);
      }
      if (!List.isEmpty()) {
        Html += QStringLiteral("<%1>\n").arg(List);
      }
      // Must follow both tests above, because the closing tag is made from the old value.
      OpenList = List;
    }
    // Added after the list tags, so that an item lands inside the list it opens and a paragraph
    // after a list lands outside it.
    Html += PartHtml(Part) + QLatin1Char('\n');
  }
  // A list is closed only when a later part differs from it; nothing closes one at the end of the
  // loop. The table therefore has to end with a part outside any list, as it does now with a
  // paragraph.
  return Html;
}

}  // namespace

// Makes a new window on each call and returns it hidden; showing it is left to the caller. The
// browser and the layout are children of the window and go with it, and the window goes with
// Parent. Closing it by hand only hides it, since it isn't set to be deleted on close.
QWidget* NewHelpWindow(QWidget* Parent) {
  // Qt::Window makes it a separate top-level window although it has a parent. Without the flag it
  // would be drawn inside Parent's own area.
  auto* Window = new QWidget(Parent, Qt::Window);
  Window->setWindowTitle(QCoreApplication::translate("WindowHelp", "Как пользоваться"));
  // Giving the window to the constructor installs the layout on it, so the browser added below
  // fills the window and follows its size.
  auto* Layout = new QVBoxLayout(Window);
  auto* Text = new QTextBrowser(Window);
  // The page is built once, here. A later change of language doesn't reach a window that already
  // exists; a new one has to be made.
  Text->setHtml(GuideHtml());
  Layout->addWidget(Text);
  // Only the starting size. The user can change it, and the browser scrolls the guide, which is
  // much longer than this height.
  Window->resize(620, 560);
  return Window;
}

// Plain text with line breaks, unlike the guide, so it needs no HTML escapes.
QString AboutText() {
  // The %1 at the end takes the result of qVersion(), the version of the Qt library loaded at run
  // time, which can differ from the one the program was built with. A translation has to keep that
  // %1.
  return QCoreApplication::translate(
             "WindowHelp",
             "Модифицированный двойственный симплекс-метод\n"
             "Лабораторная работа по методам оптимизации.\n"
             "Кафедра прикладной математики, 2026.\n\n"
             "Программа решает задачу линейного программирования двойственным симплекс-методом "
             "и показывает каждую итерацию.\n\nQt %1")
      .arg(QString::fromLatin1(qVersion()));
}
