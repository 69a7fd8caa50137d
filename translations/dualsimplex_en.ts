<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Лабораторная работа: модифицированный двойственный симплекс-метод.</source>
        <translation>Laboratory work: the revised dual simplex method.</translation>
    </message>
    <message>
        <source>Язык окна: ru или en.</source>
        <translation>Language of the window: ru or en.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Задача в формате CPLEX LP (.lp) или MPS (.mps); имя, которое начинается с «-», — после «--».</source>
        <translation>A problem in the CPLEX LP (.lp) or MPS (.mps) format; a name that begins with “-” goes after “--”.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Языка «%1» у программы нет: --lang ru или --lang en.</source>
        <translation>The program has no language “%1”: --lang ru or --lang en.</translation>
    </message>
</context>
<context>
    <name>SolverIteration</name>
    <message>
        <source>БДР не существует!!!</source>
        <translation>No basic feasible solution exists!!!</translation>
    </message>
</context>
<context>
    <name>TAnalysisWindow</name>
    <message>
        <source>Анализ решения</source>
        <translation>Solution analysis</translation>
    </message>
    <message>
        <source>Анализ решения строится в оптимуме: двойственная задача, её решение и диапазоны, в которых базис остаётся оптимальным. Доведите решение до оптимума.</source>
        <translation>The solution analysis is made at the optimum: the dual problem, its solution and the ranges in which the basis stays optimal. Take the solution to the optimum.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Копировать нечего: анализ решения строится в оптимуме.</source>
        <translation>Nothing to copy: the solution analysis is made at the optimum.</translation>
    </message>
    <message>
        <source>Диапазоны скопированы: вставьте их в электронную таблицу или текстовый редактор.</source>
        <translation>The ranges are copied: paste them into a spreadsheet or a text editor.</translation>
    </message>
    <message>
        <source>Лабораторная работа по Методам оптимизации. Кафедра прикладной математики, 2026</source>
        <translation>Laboratory work in Optimisation Methods. Department of Applied Mathematics, 2026</translation>
    </message>
    <message>
        <source>Ход выполнения программы:</source>
        <translation>Progress of the solution:</translation>
    </message>
    <message>
        <source>Информация:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Управление работой программы:</source>
        <translation>Program control:</translation>
    </message>
    <message>
        <source>Дополнительное ограничение:</source>
        <translation>Additional constraint:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Добавить набранную нижнюю строку как ограничение со знаком, выбранным выше</source>
        <translation>Add the bottom row as typed as a constraint with the sign chosen above</translation>
    </message>
    <message>
        <source>Выберите знак:</source>
        <translation>Choose the sign:</translation>
    </message>
    <message>
        <source>Знак нового ограничения: «меньше или равно»</source>
        <translation>The sign of the new constraint: “less than or equal to”</translation>
    </message>
    <message>
        <source>Знак нового ограничения: «больше или равно»; программа хранит такую строку умноженной на −1</source>
        <translation>The sign of the new constraint: “greater than or equal to”; the program keeps such a row multiplied by −1</translation>
    </message>
    <message>
        <source>Модифицированный двойственный симплекс-метод.</source>
        <translation>The revised dual simplex method.</translation>
    </message>
    <message>
        <source>Базисное решение:</source>
        <translation>Basic solution:</translation>
    </message>
    <message>
        <source>Пошаговый режим</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Начать решение: первая итерация сразу, каждая следующая — по кнопке «Далее»</source>
        <translation>Start solving: the first iteration at once, each next one on “Next”</translation>
    </message>
    <message>
        <source>Пакетный режим</source>
        <translation>Batch mode</translation>
    </message>
    <message>
        <source>Начать решение: итерация каждые 5 секунд</source>
        <translation>Start solving: an iteration every 5 seconds</translation>
    </message>
    <message>
        <source>С начала</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Стереть задачу и начать ввод новой</source>
        <translation>Clear the problem and start entering a new one</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Выполнить следующую итерацию</source>
        <translation>Make the next iteration</translation>
    </message>
    <message>
        <source>Добавить ограничение</source>
        <translation>Add constraint</translation>
    </message>
    <message>
        <source>После оптимума: добавить ограничение вида &lt;= и продолжить решение</source>
        <translation>After the optimum: add a constraint of the form &lt;= and go on solving</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к предыдущему состоянию решения (Alt+←); отменяет и «С начала»</source>
        <translation>Go back to the previous state of the solution (Alt+←); undoes “Start over” too</translation>
    </message>
    <message>
        <source>Сечение Гомори</source>
        <translation>Gomory cut</translation>
    </message>
    <message>
        <source>Добавить отсечение Гомори, чтобы искать целочисленное решение</source>
        <translation>Add a Gomory cut to look for an integer solution</translation>
    </message>
    <message>
        <source>Ограничение вида &lt;=</source>
        <translation>Constraint of the form &lt;=</translation>
    </message>
    <message>
        <source>Открыть задачу</source>
        <translation>Open problem</translation>
    </message>
    <message>
        <source>Сохранить задачу</source>
        <translation>Save problem</translation>
    </message>
    <message>
        <source>задача.lp</source>
        <translation>problem.lp</translation>
    </message>
    <message>
        <source>Задача сохранена в файл «%1».</source>
        <translation>The problem is saved to the file “%1”.</translation>
    </message>
    <message>
        <source>Язык «%1» вступит в силу при следующем запуске программы.</source>
        <translation>The language “%1” takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Недавние файлы</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>&amp;Сохранить…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Сохранить о&amp;тчёт…</source>
        <translation>Save &amp;report…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Предварительный п&amp;росмотр</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Данные студента…</source>
        <translation>S&amp;tudent details…</translation>
    </message>
    <message>
        <source>Варианты для &amp;группы…</source>
        <translation>Variants for a &amp;class…</translation>
    </message>
    <message>
        <source>Открыть в&amp;ариант…</source>
        <translation>Open v&amp;ariant…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать &amp;таблицу целиком</source>
        <translation>Copy whole &amp;tableau</translation>
    </message>
    <message>
        <source>Копировать &amp;анализ</source>
        <translation>Copy &amp;analysis</translation>
    </message>
    <message>
        <source>&amp;Решение</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Пошаговый режим</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>Па&amp;кетный режим</source>
        <translation>&amp;Batch mode</translation>
    </message>
    <message>
        <source>С &amp;начала</source>
        <translation>Start &amp;over</translation>
    </message>
    <message>
        <source>&amp;Далее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Добавить &amp;ограничение</source>
        <translation>&amp;Add constraint</translation>
    </message>
    <message>
        <source>На&amp;зад</source>
        <translation>Bac&amp;k</translation>
    </message>
    <message>
        <source>Вп&amp;ерёд</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Па&amp;уза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Сечение Гомори</source>
        <translation>&amp;Gomory cut</translation>
    </message>
    <message>
        <source>&amp;Решаю сам</source>
        <translation>Solve it &amp;myself</translation>
    </message>
    <message>
        <source>Проверять и рас&amp;чёт</source>
        <translation>Check the calc&amp;ulation too</translation>
    </message>
    <message>
        <source>Опти&amp;мум</source>
        <translation>Op&amp;timum</translation>
    </message>
    <message>
        <source>Нет допустимого ре&amp;шения</source>
        <translation>No feasible so&amp;lution</translation>
    </message>
    <message>
        <source>Провер&amp;ить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Показа&amp;ть</source>
        <translation>Sho&amp;w</translation>
    </message>
    <message>
        <source>Подсказк&amp;а</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Дроби</source>
        <translation>&amp;Fractions</translation>
    </message>
    <message>
        <source>&amp;Журнал решения</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>&amp;Анализ решения</source>
        <translation>Solution &amp;analysis</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как пользоваться</source>
        <translation>&amp;How to use</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Отчёт отправлен на печать: %1.</source>
        <translation>The report is sent to the printer: %1.</translation>
    </message>
    <message>
        <source>Предварительный просмотр отчёта</source>
        <translation>Print preview of the report</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A missing file&apos;s tip: its path, then why it does not open.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Список недавних файлов очищен.</source>
        <translation>The list of recent files is cleared.</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>отчёт.html</source>
        <translation>report.html</translation>
    </message>
    <message>
        <source>Отчёт не сохранён: сохранение отменено, файл «%1» не записан.</source>
        <translation>The report is not saved: saving was cancelled, the file “%1” is not written.</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл «%1».</source>
        <translation>The report is saved to the file “%1”.</translation>
    </message>
    <message>
        <source>Краткий отчёт сохранён в файл «%1»: в решении больше %2 шагов, полный отчёт — «Полный отчёт» в списке типов файла.</source>
        <translation>A short report is saved to the file “%1”: the solution has more than %2 steps; for the full report choose “Full report” in the list of file types.</translation>
    </message>
    <message>
        <source>Краткий отчёт сохранён в файл «%1»: в задаче больше %2 ограничений, полный отчёт — «Полный отчёт» в списке типов файла.</source>
        <translation>A short report is saved to the file “%1”: the problem has more than %2 constraints; for the full report choose “Full report” in the list of file types.</translation>
    </message>
    <message>
        <source>Копировать нечего: щёлкните клетку таблицы или выделите несколько клеток мышью (Shift+щелчок — до этой клетки), затем выберите «Копировать» или нажмите Ctrl+C.</source>
        <translation>Nothing to copy: click a cell of a tableau or select several cells with the mouse (Shift+click: up to that cell), then choose “Copy” or press Ctrl+C.</translation>
    </message>
    <message>
        <source>Копировать нечего: таблица появится после первого добавленного ограничения.</source>
        <translation>Nothing to copy: the tableau appears after the first constraint is added.</translation>
    </message>
    <message>
        <source>Таблица скопирована целиком: вставьте её в электронную таблицу или текстовый редактор.</source>
        <translation>The whole tableau is copied: paste it into a spreadsheet or a text editor.</translation>
    </message>
    <message>
        <source>«Решаю сам» выключен: «Далее» делает шаг, как в пошаговом режиме.</source>
        <translation>“Solve it myself” is off: “Next” makes the step, as in step-by-step mode.</translation>
    </message>
    <message>
        <source>«Решаю сам»: каждый шаг решения вы сделаете сами, а программа проверит выбор строки, входящей переменной и, если включено «Проверять и расчёт», новые значения.</source>
        <translation>“Solve it myself”: you make every step of the solution yourself, and the program checks your choice of the row, of the entering variable and, when “Check the calculation too” is on, the new values.</translation>
    </message>
    <message>
        <source>Ведущая строка уже выбрана верно; теперь щёлкните столбец входящей переменной в C | П или G | B⁻¹.</source>
        <translation>The pivot row is already chosen correctly; now click the column of the entering variable in C | П or G | B⁻¹.</translation>
    </message>
    <message>
        <source>Данные студента</source>
        <translation>Student details</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Данные студента сохранены: отчёт назовёт их.</source>
        <translation>The student details are saved: the report will name them.</translation>
    </message>
    <message>
        <source>Составление вариантов отменено: ничего не записано.</source>
        <translation>Making the variants was cancelled: nothing is written.</translation>
    </message>
    <message>
        <source>Варианты %1–%2 записаны в папку «%3»: задания %4, ответы %5 и файл задачи каждого варианта.</source>
        <translation>Variants %1–%2 are written to the folder “%3”: the tasks %4, the answer key %5 and a problem file for each variant.</translation>
    </message>
    <message>
        <source>Вариант не открыт: составление отменено.</source>
        <translation>No variant is opened: making it was cancelled.</translation>
    </message>
    <message>
        <source>Открыт %1 (%2): нажмите «Пошаговый режим» или «Пакетный режим».</source>
        <translation>Opened %1 (%2): press “Step by step” or “Batch mode”.</translation>
    </message>
    <message>
        <source>Сечение Гомори строится в оптимуме, где у целочисленной переменной дробное значение.</source>
        <translation>A Gomory cut is made at an optimum where an integer variable has a fractional value.</translation>
    </message>
    <message>
        <source>Сечение Гомори не строится: в файле задачи %1 не отмечены как целые, а дробное сечение верно, только когда целыми должны быть все переменные.</source>
        <translation>No Gomory cut is made: the problem file does not mark %1 as integer, and the fractional cut holds only when every variable must be integer.</translation>
    </message>
    <message>
        <source>Сечение Гомори не добавить: в задаче уже %1 ограничений, больше программа не держит.</source>
        <translation>The Gomory cut cannot be added: the problem has %1 constraints already, the most the program holds.</translation>
    </message>
</context>
<context>
    <name>WindowEnteredProblem</name>
    <message>
        <source>Задача не сохранена: %1 «%2» — слишком большое число</source>
        <extracomment>%1 names the cell, as &quot;в ограничении 2 коэффициент при x1&quot;; %2 is its text.</extracomment>
        <translation>The problem is not saved: %1 “%2” is too large a number</translation>
    </message>
    <message>
        <source>Задача не сохранена: %1 «%2» — не число</source>
        <extracomment>%1 names the cell, as &quot;в ограничении 2 коэффициент при x1&quot;; %2 is its text.</extracomment>
        <translation>The problem is not saved: %1 “%2” is not a number</translation>
    </message>
    <message>
        <source>коэффициент целевой функции при x%1</source>
        <extracomment>Names a cell inside &quot;Задача не сохранена: %1 …&quot;.</extracomment>
        <translation>the objective function’s coefficient of x%1</translation>
    </message>
    <message>
        <source>в ограничении %1 коэффициент при x%2</source>
        <translation>the coefficient of x%2 in constraint %1</translation>
    </message>
    <message>
        <source>правая часть ограничения %1</source>
        <translation>the right-hand side of constraint %1</translation>
    </message>
</context>
<context>
    <name>WindowFileDialogs</name>
    <message>
        <source>Задача CPLEX LP (*.lp)</source>
        <translation>CPLEX LP problem (*.lp)</translation>
    </message>
    <message>
        <source>Задача MPS (*.mps)</source>
        <translation>MPS problem (*.mps)</translation>
    </message>
    <message>
        <source>Задачи ЛП (*.lp *.mps)</source>
        <translation>LP problems (*.lp *.mps)</translation>
    </message>
</context>
<context>
    <name>WindowHelp</name>
    <message>
        <source>Как пользоваться</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>Ввод задачи</source>
        <translation>Entering the problem</translation>
    </message>
    <message>
        <source>Задача вводится по одному ограничению. В нижнюю строку таблицы под надписью «G» впишите коэффициенты (пустая клетка — это 0), в ту же строку столбца «B» — правую часть, выберите знак «&amp;lt;=» или «&amp;gt;=» и нажмите «Добавить». Первое ограничение задаёт число переменных n — не меньше двух. Правая часть не может быть пустой или нулевой.</source>
        <translation>The problem is entered one constraint at a time. Type the coefficients into the bottom row of the table under “G” (an empty cell is 0) and the right-hand side into the same row of column “B”, choose the sign “&amp;lt;=” or “&amp;gt;=” and press “Add”. The first constraint sets the number of variables n, at least two. The right-hand side may not be empty or zero.</translation>
    </message>
    <message>
        <source>Затем впишите в строку «C» коэффициенты целевой функции — они не могут быть отрицательными. Клетки, которые заполняет программа (столбцы дополнительных переменных и их стоимости), закрашены серым: набранное в них не сохраняется. Числа пишутся с десятичным разделителем системы или дробью, например 3/4.</source>
        <translation>Then type the coefficients of the objective function into row “C”; they may not be negative. The cells that the program fills (the columns of the slack variables and their costs) are grey: what is typed there is not kept. Numbers are written with the system’s decimal separator or as a fraction, for example 3/4.</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solving</translation>
    </message>
    <message>
        <source>«Пошаговый режим» выполняет первую итерацию сразу, а каждую следующую — по кнопке «Далее». «Пакетный режим» выполняет итерацию каждые 5 секунд. Ограничений должно быть не меньше, чем переменных. «С начала» в любой момент возвращает к вводу новой задачи.</source>
        <translation>“Step by step” makes the first iteration at once and each next one when you press “Next”. “Batch mode” makes an iteration every 5 seconds. There must be at least as many constraints as variables. “Start over” returns to entering a new problem at any moment.</translation>
    </message>
    <message>
        <source>После оптимума кнопка «Добавить ограничение» открывает группу «Дополнительное ограничение:»; впишите ограничение вида «&amp;lt;=» и нажмите кнопку ещё раз, затем любую кнопку режима.</source>
        <translation>After the optimum, the button “Add constraint” opens the group “Additional constraint:”; type a constraint of the form “&amp;lt;=” and press the button again, then either mode button.</translation>
    </message>
    <message>
        <source>«Вид → Дроби» (Ctrl+D) показывает все числа точными дробями, например «-5/3»; повторный выбор возвращает десятичную запись.</source>
        <translation>“View → Fractions” (Ctrl+D) shows every number as an exact fraction, for example “-5/3”; choosing it again brings back the decimals.</translation>
    </message>
    <message>
        <source>«Сечение Гомори» в оптимуме с дробным значением целой переменной вписывает в дополнительное ограничение сечение Гомори и объясняет в строке состояния, откуда оно. «Добавить ограничение» добавляет его, кнопка режима решает дальше; так, сечение за сечением, находится целочисленное решение.</source>
        <translation>At an optimum where an integer variable has a fractional value, “Gomory cut” writes the Gomory cut into the additional constraint and explains in the status line where it comes from. “Add constraint” adds it, a mode button solves on; so, cut by cut, the integer solution is found.</translation>
    </message>
    <message>
        <source>«Назад» (Alt+←) возвращает окно к предыдущему состоянию решения — таблицы, надписи и кнопки точно такими, какими они были; «Решение → Вперёд» (Alt+→) идёт обратно, пока ничего нового не сделано. «Далее» или любое другое действие продолжает решение с показанного состояния. «Назад» отменяет и «С начала», и сброс после «БДР не существует!!!»: набранная задача не теряется. Пакетный режим останавливает «Решение → Пауза» (Pause или F9) и переход назад или вперёд; та же клавиша продолжает решение.</source>
        <translation>“Back” (Alt+←) returns the window to the previous state of the solution, with the tableaux, labels and buttons exactly as they were; “Solve → Forward” (Alt+→) goes the other way as long as nothing new was done. “Next” or any other action goes on solving from the state shown. “Back” also undoes “Start over” and the reset after “No basic feasible solution exists!!!”: the problem typed is not lost. Batch mode is stopped by “Solve → Pause” (Pause or F9) and by going back or forward; the same key resumes the solution.</translation>
    </message>
    <message>
        <source>Решаю сам</source>
        <translation>Solve it myself</translation>
    </message>
    <message>
        <source>«Решение → Решаю сам» (Ctrl+T) — каждый шаг делаете вы, а программа проверяет. Начните решение кнопкой режима; на каждом шаге:</source>
        <translation>“Solve → Solve it myself” (Ctrl+T): you make every step and the program checks it. Start the solution with a mode button; at each step:</translation>
    </message>
    <message>
        <source>щёлкните ведущую строку в B, G | B⁻¹ или NB — или нажмите «Оптимум» (Ctrl+1) либо «Нет допустимого решения» (Ctrl+2);</source>
        <translation>click the pivot row in B, G | B⁻¹ or NB, or press “Optimum” (Ctrl+1) or “No feasible solution” (Ctrl+2);</translation>
    </message>
    <message>
        <source>щёлкните столбец входящей переменной в C | П или G | B⁻¹ (у дополнительной переменной — её столбец в B⁻¹);</source>
        <translation>click the column of the entering variable in C | П or G | B⁻¹ (for a slack variable, its column in B⁻¹);</translation>
    </message>
    <message>
        <source>если включено «Проверять и расчёт», впишите новые значения — −Z, B, C | П, B⁻¹ (после добавленного ограничения и G), базисное решение — и нажмите «Проверить» (Ctrl+Enter): верные клетки станут зелёными, неверные — красными. Дробь или десятичная запись хотя бы с тремя значащими цифрами: 1/3, 0,333.</source>
        <translation>when “Check the calculation too” is on, type the new values (−Z, B, C | П, B⁻¹, after an added constraint also G, and the basic solution) and press “Check” (Ctrl+Enter): the right cells turn green, the wrong ones red. Write a fraction or a decimal with at least three significant digits: 1/3, 0.333.</translation>
    </message>
    <message>
        <source>Неверный выбор строка состояния объясняет с числами, и можно попробовать снова. «Далее» выполняет шаг, когда выбор верен; «Подсказка» (Ctrl+H) показывает ответ, «Показать» вписывает верное значение в выбранную клетку. Каждая попытка остаётся в журнале и в отчёте, а «Файл → Данные студента…» задаёт имя и группу для отчёта.</source>
        <translation>The status line explains a wrong choice with the numbers, and you may try again. “Next” makes the step once the choice is right; “Hint” (Ctrl+H) shows the answer, “Show” writes the right value into the chosen cell. Every attempt stays in the journal and in the report, and “File → Student details…” sets the name and class for the report.</translation>
    </message>
    <message>
        <source>Отметки шага</source>
        <translation>The marks of a step</translation>
    </message>
    <message>
        <source>Таблицы показаны уже после итерации, и на них отмечено, что она сделала:</source>
        <translation>The tableaux are shown after the iteration, marked with what it did:</translation>
    </message>
    <message>
        <source>ведущая строка — в B, G | B⁻¹ и NB (в NB теперь стоит вошедшая переменная); после «Добавить ограничение» так отмечена новая строка;</source>
        <translation>the pivot row, in B, G | B⁻¹ and NB (NB now holds the variable that entered); after “Add constraint” the new row is marked so;</translation>
    </message>
    <message>
        <source>столбец вошедшей переменной — в C | П и G | B⁻¹;</source>
        <translation>the column of the variable that entered, in C | П and G | B⁻¹;</translation>
    </message>
    <message>
        <source>в тёмной рамке, жирным — ведущий элемент, на пересечении строки и столбца;</source>
        <translation>in a dark frame, in bold: the pivot element, where the row and the column cross;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;пунктирная красная рамка&lt;/span&gt; в столбце B — строка, которую возьмёт следующая итерация.</source>
        <extracomment>The span draws its words in the colour of the frame; keep it and %1.</extracomment>
        <translation>a &lt;span style=&quot;color:%1&quot;&gt;dashed red frame&lt;/span&gt; in column B: the row the next iteration takes.</translation>
    </message>
    <message>
        <source>Пока ограничение не добавлено, метод хранит только B⁻¹, поэтому в части G верны лишь отмеченные строка и столбец: итерация вычислила их до деления на ведущий элемент, остальные клетки G остались от прежних итераций. На оптимуме отметки последней итерации остаются, рамки нет. Вне решения отметок нет.</source>
        <translation>Until a constraint is added, the method keeps only B⁻¹, so in the G part only the marked row and column are right: the iteration computed them before dividing by the pivot element, the other cells of G are left from earlier iterations. At the optimum the marks of the last iteration stay, without the frame. Outside a solution there are no marks.</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>The status line</translation>
    </message>
    <message>
        <source>После каждой итерации строка под окном одной фразой говорит, что сделано и почему: какая строка выводится из базиса, какая переменная входит и с каким отношением, ведущий элемент; когда выбор сделало правило против зацикливания; почему допустимого решения нет; что добавлено. На оптимуме она приводит проверку: все ограничения выполнены, x ≥ 0, оценки неотрицательны, c·x = Z. Ещё она объясняет, почему нажатие не выполнено, и какую клетку не удалось прочитать как число. Подсказка над клеткой таблицы называет её место («строка 2, x3», «B⁻¹, столбец 1», «оценка x2») и показывает число целиком. Жирная линия в таблицах отделяет столбцы G от столбцов B⁻¹.</source>
        <translation>After every iteration the line under the window says in one sentence what was done and why: which row leaves the basis, which variable enters and with what ratio, the pivot element; when the anti-cycling rule made the choice; why there is no feasible solution; what was added. At the optimum it gives the check: every constraint holds, x ≥ 0, the reduced costs are nonnegative, c·x = Z. It also explains why a press was refused and which cell could not be read as a number. The tip over a cell of a tableau names its place (“row 2, x3”, “B⁻¹, column 1”, “reduced cost of x2”) and shows the whole number. A bold line in the tableaux separates the columns of G from those of B⁻¹.</translation>
    </message>
    <message>
        <source>Журнал, отчёт и копирование</source>
        <translation>Journal, report and copying</translation>
    </message>
    <message>
        <source>«Вид → Журнал решения» (Ctrl+J) показывает каждый шаг: таблицу перед ним с отмеченными ведущей строкой, входящим столбцом и ведущим элементом, отношения, объяснение и таблицу после шага. «Файл → Сохранить отчёт…» записывает всё решение в HTML или PDF. Ctrl+C копирует выделенные клетки любой таблицы, «Правка → Копировать таблицу целиком» (Ctrl+Shift+C) — всю текущую таблицу с заголовками; вставляются они таблицей в электронную таблицу и в текстовый редактор.</source>
        <translation>“View → Journal” (Ctrl+J) shows every step: the tableau before it with the pivot row, the entering column and the pivot element marked, the ratios, the explanation and the tableau after the step. “File → Save report…” writes the whole solution to HTML or PDF. Ctrl+C copies the selected cells of any tableau, “Edit → Copy whole tableau” (Ctrl+Shift+C) the whole current tableau with its headers; they paste as a table into a spreadsheet and into a text editor.</translation>
    </message>
    <message>
        <source>Анализ решения</source>
        <translation>Solution analysis</translation>
    </message>
    <message>
        <source>В оптимуме «Вид → Анализ решения» (Ctrl+R) открывает рядом с окном двойственную задачу (с добавленными ограничениями), её решение из строки оценок и проверки: b·y = Z, ограничения двойственной задачи, дополняющая нежёсткость по строкам и по столбцам. Ниже — диапазоны: для каждого c — в каких пределах базис остаётся оптимальным и какая переменная входит на границе; для каждого b — в каких пределах он остаётся допустимым, теневая цена, какая переменная выходит на границе и Z там. В вырожденном оптимуме диапазоны относятся к этому базису. «Правка → Копировать анализ» копирует диапазоны для электронной таблицы; в отчёт анализ входит целиком.</source>
        <translation>At the optimum, “View → Solution analysis” (Ctrl+R) opens beside the window the dual problem (with the added constraints), its solution from the row of reduced costs, and the checks: b·y = Z, the constraints of the dual problem, complementary slackness by rows and by columns. Below are the ranges: for each c, within what limits the basis stays optimal and which variable enters at the limit; for each b, within what limits it stays feasible, the shadow price, which variable leaves at the limit and Z there. At a degenerate optimum the ranges belong to this basis. “Edit → Copy analysis” copies the ranges for a spreadsheet; the report holds the whole analysis.</translation>
    </message>
    <message>
        <source>Варианты для группы</source>
        <translation>Variants for a class</translation>
    </message>
    <message>
        <source>«Файл → Варианты для группы…» составляет до 60 вариантов задачи для группы: задайте число переменных и ограничений, сколько шагов должно быть до оптимума, какие числа в данных и какой наибольший знаменатель может встретиться в таблицах решения; по желанию — вторую часть с дополнительным ограничением, целочисленный ответ через сечения Гомори и вырожденный шаг, на котором Z не меняется (без этой отметки вырожденных шагов нет). В выбранную папку записываются задания (tasks.pdf), ответы со всеми шагами (answers.pdf) и файл задачи каждого варианта. Вариант определяется номером и настройками: тот же номер даёт ту же задачу на любом компьютере. «Файл → Открыть вариант…» сразу вводит вариант с этим номером.</source>
        <translation>“File → Variants for a class…” makes up to 60 variants of the problem for a class: set the number of variables and constraints, how many steps there must be to the optimum, what numbers the data holds and the largest denominator that may appear in the tableaux of the solution; if you wish, a second part with an additional constraint, an integer answer through Gomory cuts and a degenerate step at which Z does not change (without this mark there are no degenerate steps). The tasks (tasks.pdf), the answer key with every step (answers.pdf) and the problem file of each variant are written to the chosen folder. A variant is fixed by its number and the settings: the same number gives the same problem on any computer. “File → Open variant…” enters the variant of that number at once.</translation>
    </message>
    <message>
        <source>Меню и клавиши</source>
        <translation>Menus and keys</translation>
    </message>
    <message>
        <source>Все кнопки решения есть и в меню «Решение». «Вид → Крупнее» (Ctrl++) и «Мельче» (Ctrl+−) меняют масштаб всего окна от 100 до 200 % шагами по 25 %. Щелчок по выделенной клетке сразу открывает её для ввода; Esc возвращает клетке прежний текст.</source>
        <translation>Every button of the solution is also in the menu “Solve”. “View → Zoom in” (Ctrl++) and “Zoom out” (Ctrl+−) scale the whole window from 100 to 200 % in steps of 25 %. A click on a selected cell opens it for typing at once; Esc gives the cell back its earlier text.</translation>
    </message>
    <message>
        <source>Модифицированный двойственный симплекс-метод
Лабораторная работа по методам оптимизации.
Кафедра прикладной математики, 2026.

Программа решает задачу линейного программирования двойственным симплекс-методом и показывает каждую итерацию.

Qt %1</source>
        <translation>The revised dual simplex method
Laboratory work in optimisation methods.
Department of Applied Mathematics, 2026.

The program solves a linear programming problem by the dual simplex method and shows every iteration.

Qt %1</translation>
    </message>
</context>
<context>
    <name>WindowHints</name>
    <message>
        <source>Правая часть не может быть пустой или нулевой: впишите в строку %1 столбца B число, отличное от нуля.</source>
        <translation>The right-hand side may not be empty or zero: type a nonzero number into row %1 of column B.</translation>
    </message>
    <message>
        <source>В задаче должно быть не меньше двух переменных: впишите коэффициенты первого ограничения хотя бы в столбцы x1 и x2 (пустая клетка левее заполненной — это 0).</source>
        <translation>The problem must have at least two variables: type the coefficients of the first constraint into columns x1 and x2 at least (an empty cell left of a filled one is 0).</translation>
    </message>
    <message>
        <source>Сначала введите ограничения: коэффициенты — в строку таблицы G, правую часть — в столбец B, выберите знак и нажмите «Добавить».</source>
        <translation>Enter the constraints first: the coefficients into the row of table G, the right-hand side into column B; choose the sign and press “Add”.</translation>
    </message>
    <message>
        <source>Ограничений должно быть не меньше, чем переменных: переменных %1, ограничений %2 — добавьте ещё %3.</source>
        <translation>There must be at least as many constraints as variables: variables: %1, constraints: %2; add %3 more.</translation>
    </message>
    <message>
        <source>Правая часть не может быть пустой или нулевой: впишите в клетку B дополнительного ограничения число, отличное от нуля.</source>
        <translation>The right-hand side may not be empty or zero: type a nonzero number into cell B of the additional constraint.</translation>
    </message>
    <message>
        <source>Клетка «%1» не читается как число: «%2». Числа здесь пишутся так: %3 (десятичный разделитель «%4») или дробью: 3/4.</source>
        <translation>The cell “%1” does not read as a number: “%2”. Numbers are written here as %3 (decimal separator “%4”) or as a fraction: 3/4.</translation>
    </message>
    <message>
        <source>Число в клетке «%1» слишком велико: «%2». По модулю числа здесь не больше примерно %3.</source>
        <translation>The number in the cell “%1” is too large: “%2”. Numbers here are at most about %3 in absolute value.</translation>
    </message>
    <message>
        <source>Число в клетке «%1» по модулю меньше 1E-400 и считается равным 0: «%2».</source>
        <translation>The number in the cell “%1” is less than 1E-400 in absolute value and counts as 0: “%2”.</translation>
    </message>
    <message>
        <source>Строка C открывается для ввода после первого ограничения: оно задаёт число переменных.</source>
        <translation>Row C opens for typing after the first constraint, which sets the number of variables.</translation>
    </message>
    <message>
        <source>Клетка «%1» принадлежит программе: её заполняет сама программа, набранное не сохраняется.</source>
        <translation>The cell “%1” belongs to the program: the program fills it itself, and what is typed is not kept.</translation>
    </message>
</context>
<context>
    <name>WindowHistory</name>
    <message>
        <source>Пауза: F9 или Pause — продолжить решение.</source>
        <translation>Pause: F9 or Pause resumes the solution.</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Решение найдено! Спасибо за внимание!</source>
        <translation>The solution is found! Thank you for your attention!</translation>
    </message>
    <message>
        <source>Столбец B содержит нулевые значения!!!</source>
        <translation>Column B holds zero values!!!</translation>
    </message>
    <message>
        <source>Строка CP содержит отрицательные значения!!!</source>
        <translation>Row CP holds negative values!!!</translation>
    </message>
    <message>
        <source>Не более 50 переменных!!!</source>
        <translation>No more than 50 variables!!!</translation>
    </message>
    <message>
        <source>Не более 50 ограничений!!!</source>
        <translation>No more than 50 constraints!!!</translation>
    </message>
</context>
<context>
    <name>WindowProblemFiles</name>
    <message>
        <source>Задача не сохранена: не введено ни одного ограничения</source>
        <translation>The problem is not saved: no constraint has been entered</translation>
    </message>
    <message>
        <source>Программа открывает один файл задачи, а в командной строке их %1</source>
        <translation>The program opens one problem file, and the command line names %1</translation>
    </message>
    <message>
        <source>Если «%1» — имя файла задачи, напишите его после «--»: %2 -- %1</source>
        <translation>If “%1” is the name of a problem file, write it after “--”: %2 -- %1</translation>
    </message>
</context>
<context>
    <name>WindowReport</name>
    <message>
        <source>Отчёт сохраняется…</source>
        <translation>Saving the report…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
</context>
<context>
    <name>WindowSelfCheck</name>
    <message>
        <source>В клетку «%1» вписано значение после шага.</source>
        <translation>The value after the step is written into the cell “%1”.</translation>
    </message>
    <message>
        <source>Вписаны все значения таблицы после шага. Нажмите «Далее».</source>
        <translation>Every value of the tableau after the step is written. Press “Next”.</translation>
    </message>
</context>
</TS>
