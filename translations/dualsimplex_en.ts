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
    <message>
        <source>Открыв файл, сделать N шагов в пошаговом режиме.</source>
        <translation>After opening the file, make N steps step by step.</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>ru</source>
        <extracomment>The rule of a noun after a number in this language: &quot;ru&quot; or &quot;en&quot;.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>нет доступа</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>не хватает места на диске</source>
        <translation>not enough disk space</translation>
    </message>
    <message>
        <source>ошибка записи на диск</source>
        <translation>disk write error</translation>
    </message>
    <message>
        <source>ошибка чтения с диска</source>
        <translation>disk read error</translation>
    </message>
    <message>
        <source>нет доступа или файл занят</source>
        <translation>no access, or the file is in use</translation>
    </message>
    <message>
        <source>Файл %1 не открывается: нет доступа к папке «%2»</source>
        <extracomment>%2 is the name of the folder that may not be looked into</extracomment>
        <translation>File %1 cannot be opened: no access to the folder “%2”</translation>
    </message>
    <message>
        <source>%1 — ссылка, которая ведёт по кругу, а не файл задачи</source>
        <translation>%1 is a link that leads round in a loop, not a problem file</translation>
    </message>
    <message>
        <source>%1 — это папка, а не файл задачи</source>
        <translation>%1 is a folder, not a problem file</translation>
    </message>
    <message>
        <source>%1 — это канал (FIFO), а не файл задачи</source>
        <translation>%1 is a pipe (FIFO), not a problem file</translation>
    </message>
    <message>
        <source>%1 — это сокет, а не файл задачи</source>
        <translation>%1 is a socket, not a problem file</translation>
    </message>
    <message>
        <source>%1 — это устройство, а не файл задачи</source>
        <translation>%1 is a device, not a problem file</translation>
    </message>
    <message>
        <source>Файл %1 не найден</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>Файл %1 не открывается: нет доступа или файл занят</source>
        <translation>File %1 cannot be opened: no access, or the file is in use</translation>
    </message>
    <message>
        <source>%1 — особый файл системы, а не файл задачи</source>
        <translation>%1 is a special system file, not a problem file</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для задачи: больше 1 МБ</source>
        <translation>File %1 is too large for a problem: more than 1 MB</translation>
    </message>
    <message>
        <source>Файл %1 не открывается: %2</source>
        <extracomment>%2 is why, e.g. &quot;нет доступа&quot;</extracomment>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Файл %1 не читается: %2</source>
        <extracomment>%2 is why, e.g. &quot;ошибка чтения с диска&quot;</extracomment>
        <translation>File %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>%1: %2 — это папка</source>
        <extracomment>%1 is what was not saved, e.g. &quot;Задача не сохранена&quot;; %2 the file&apos;s name</extracomment>
        <translation>%1: %2 is a folder</translation>
    </message>
    <message>
        <source>%1: нет папки, в которой должен лежать файл %2</source>
        <extracomment>%1 is what was not saved, e.g. &quot;Задача не сохранена&quot;; %2 the file&apos;s name</extracomment>
        <translation>%1: the folder that should hold file %2 does not exist</translation>
    </message>
    <message>
        <source>%1: файл %2 не создаётся — %3</source>
        <extracomment>%1 is what was not saved, e.g. &quot;Задача не сохранена&quot;; %2 the file&apos;s name; %3 why</extracomment>
        <translation>%1: file %2 cannot be created — %3</translation>
    </message>
    <message>
        <source>%1: файл %2 не записан — %3; прежний файл остался как был</source>
        <extracomment>%1 is what was not saved, e.g. &quot;Задача не сохранена&quot;; %2 the file&apos;s name; %3 why</extracomment>
        <translation>%1: file %2 was not written — %3; the previous file is left as it was</translation>
    </message>
    <message>
        <source>%1: файл %2 не записан — %3</source>
        <extracomment>%1 is what was not saved, e.g. &quot;Задача не сохранена&quot;; %2 the file&apos;s name; %3 why</extracomment>
        <translation>%1: file %2 was not written — %3</translation>
    </message>
    <message>
        <source>Задача не сохранена</source>
        <translation>Problem not saved</translation>
    </message>
</context>
<context>
    <name>FileComments</name>
    <message>
        <source>Точные значения чисел, которых нет среди десятичных дробей до 17 цифр; в задаче ниже записаны ближайшие к ним дроби:</source>
        <extracomment>A comment line of a saved problem file, before the lines of exact numbers</extracomment>
        <translation>Exact values of the numbers that no decimal of up to 17 digits gives; the problem below holds the nearest decimals:</translation>
    </message>
    <message>
        <source>Задача из программы «Двойственный симплекс-метод»: минимум при x &gt;= 0.</source>
        <translation>A problem from the program “Dual Simplex Method”: minimum with x &gt;= 0.</translation>
    </message>
    <message>
        <source>r1, r2 … — ограничения задачи; dop1, dop2 … — ограничения, добавленные после оптимумов.</source>
        <translation>r1, r2 … are the problem&apos;s constraints; dop1, dop2 … are constraints added after optima.</translation>
    </message>
    <message>
        <source>Проверка другим решателем: %1 &lt;этот файл&gt;</source>
        <extracomment>%1 is the command of GLPK&apos;s solver that reads the file</extracomment>
        <translation>Check with another solver: %1 &lt;this file&gt;</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1 байта</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Файл %1: неизвестный формат. Программа работает с форматами CPLEX LP и MPS, файлами .lp и .mps</source>
        <translation>File %1: unknown format. The program works with the CPLEX LP and MPS formats, files .lp and .mps</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file&apos;s name in quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>недопустимый символ «%1» (U+%2)</source>
        <extracomment>%1 is the character, %2 its code in hex</extracomment>
        <translation>invalid character “%1” (U+%2)</translation>
    </message>
    <message>
        <source>недопустимый байт 0x%1: файл не текстовый или не в кодировке UTF-8</source>
        <extracomment>%1 is the byte&apos;s value in hex</extracomment>
        <translation>invalid byte 0x%1: the file is not text, or not in the UTF-8 encoding</translation>
    </message>
    <message>
        <source>GLPK не принимает запись задачи</source>
        <translation>GLPK does not accept the problem as written</translation>
    </message>
    <message>
        <source>Файл %1 пуст</source>
        <translation>File %1 is empty</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: не хватает памяти для его копии</source>
        <translation>File %1 was not read: not enough memory for its copy</translation>
    </message>
    <message>
        <source>Файл %1, строка %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 why the line is refused</extracomment>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>Файл %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is refused</extracomment>
        <translation>File %1: %2</translation>
    </message>
    <message>
        <source>ограничений %1 меньше, чем переменных (%2), а программе нужно не меньше ограничений, чем переменных</source>
        <translation>the number of constraints, %1, is less than the number of variables, %2, but the program needs at least as many constraints as variables</translation>
    </message>
    <message>
        <source>задача на максимум, а программа решает задачи на минимум; умножьте целевую функцию на −1 и запишите Minimize</source>
        <translation>the problem asks for a maximum, but the program solves problems for a minimum; multiply the objective function by −1 and write Minimize</translation>
    </message>
    <message>
        <source>переменных %1, а программа решает задачи не более чем с %2 переменными</source>
        <translation>the number of variables is %1, but the program solves problems with at most %2 variables</translation>
    </message>
    <message>
        <source>переменных %1, а в задаче их должно быть не меньше двух</source>
        <translation>the number of variables is %1, but a problem must have at least two</translation>
    </message>
    <message>
        <source>переменная «%1» свободна (free), а программа решает задачи только с x ≥ 0</source>
        <translation>variable “%1” is free, but the program solves only problems with x ≥ 0</translation>
    </message>
    <message>
        <source>переменная «%1» может быть отрицательной (нижней границы нет), а программа решает задачи только с x ≥ 0</source>
        <translation>variable “%1” may be negative (it has no lower bound), but the program solves only problems with x ≥ 0</translation>
    </message>
    <message>
        <source>переменная «%1» может быть отрицательной (нижняя граница %2), а программа решает задачи только с x ≥ 0</source>
        <translation>variable “%1” may be negative (its lower bound is %2), but the program solves only problems with x ≥ 0</translation>
    </message>
    <message>
        <source>у переменной «%1» нижняя граница %2, а программа решает задачи только с границей x ≥ 0; запишите её ограничением задачи</source>
        <translation>variable “%1” has the lower bound %2, but the program solves only problems with the bound x ≥ 0; write it as a constraint of the problem</translation>
    </message>
    <message>
        <source>в целевой функции есть постоянное слагаемое %1, а программа решает задачи без него</source>
        <translation>the objective function has a constant term %1, but the program solves problems without one</translation>
    </message>
    <message>
        <source>коэффициент целевой функции при переменной «%1» отрицателен (%2), а программа требует неотрицательных</source>
        <translation>the objective function&apos;s coefficient of variable “%1” is negative (%2), but the program requires nonnegative ones</translation>
    </message>
    <message>
        <source>дополнительное ограничение «%1» должно быть неравенством &lt;= или &gt;=</source>
        <translation>additional constraint “%1” must be an inequality &lt;= or &gt;=</translation>
    </message>
    <message>
        <source>ограничений %1 (с границами переменных, равенствами по два и дополнительными ограничениями dop), а программа принимает не более %2</source>
        <translation>the number of constraints is %1 (counting the variables&apos; bounds, each equality as two, and the additional constraints dop), but the program takes at most %2</translation>
    </message>
    <message>
        <source>%1 равна 0, а программа решает задачи только с ненулевыми правыми частями</source>
        <extracomment>%1 names the right-hand side, e.g. &quot;у ограничения «r1» правая часть&quot;</extracomment>
        <translation>%1 is 0, but the program solves only problems with nonzero right-hand sides</translation>
    </message>
    <message>
        <source>у ограничения «%1» правая часть</source>
        <extracomment>The subject of &quot;%1 равна 0, …&quot;</extracomment>
        <translation>the right-hand side of constraint “%1”</translation>
    </message>
    <message>
        <source>Строка «%1» ничего не ограничивает и пропущена.</source>
        <translation>Row “%1” constrains nothing and is left out.</translation>
    </message>
    <message>
        <source>%1 «%2» записано двумя ограничениями: %3 (&lt;=) и %4 (&gt;=).</source>
        <extracomment>%1 is &quot;Равенство&quot; or &quot;Двустороннее ограничение&quot;, %2 the row&apos;s name, %3 and %4 numbers</extracomment>
        <translation>%1 “%2” is written as two constraints: %3 (&lt;=) and %4 (&gt;=).</translation>
    </message>
    <message>
        <source>Равенство</source>
        <translation>Equality</translation>
    </message>
    <message>
        <source>Двустороннее ограничение</source>
        <translation>Two-sided constraint</translation>
    </message>
    <message>
        <source>у переменной «%1» верхняя граница</source>
        <extracomment>The subject of &quot;%1 равна 0, …&quot;</extracomment>
        <translation>the upper bound of variable “%1”</translation>
    </message>
    <message>
        <source>Граница %1 &lt;= %2 записана ограничением %3.</source>
        <translation>The bound %1 &lt;= %2 is written as constraint %3.</translation>
    </message>
    <message>
        <source>Ограничение «%1» (&gt;=) будет добавлено в виде &lt;=, с противоположными знаками.</source>
        <translation>Constraint “%1” (&gt;=) will be added as &lt;=, with the signs reversed.</translation>
    </message>
    <message>
        <source>у дополнительного ограничения «%1» правая часть</source>
        <extracomment>The subject of &quot;%1 равна 0, …&quot;</extracomment>
        <translation>the right-hand side of additional constraint “%1”</translation>
    </message>
    <message>
        <source>Переменные файла: %1.</source>
        <translation>The file&apos;s variables: %1.</translation>
    </message>
    <message>
        <source>Целочисленные переменные: %1.</source>
        <translation>Integer variables: %1.</translation>
    </message>
    <message>
        <source>Число %1 в строке %2 по модулю меньше 2.2E-308 и прочитано как 0.</source>
        <translation>The number %1 on line %2 is less than 2.2E-308 in absolute value and is read as 0.</translation>
    </message>
    <message>
        <source>Таких чисел, прочитанных как 0, ещё %1.</source>
        <translation>More such numbers read as 0: %1.</translation>
    </message>
    <message>
        <source>Ограничение %1 будет добавлено после оптимума: оно появится в группе «Дополнительное ограничение:», и его добавит кнопка «Добавить ограничение».</source>
        <translation>Constraint %1 will be added after the optimum: it will appear in the group “Additional constraint:”, and the button “Add constraint” adds it.</translation>
    </message>
    <message>
        <source>Ограничения %1 будут добавлены по одному, каждое после очередного оптимума: оно появится в группе «Дополнительное ограничение:», и его добавит кнопка «Добавить ограничение».</source>
        <translation>Constraints %1 will be added one at a time, each after the next optimum: it will appear in the group “Additional constraint:”, and the button “Add constraint” adds it.</translation>
    </message>
</context>
<context>
    <name>GlpkMessages</name>
    <message>
        <source>нет слова Minimize или Maximize</source>
        <translation>the word Minimize or Maximize is missing</translation>
    </message>
    <message>
        <source>нет раздела ограничений Subject To</source>
        <translation>the constraints section Subject To is missing</translation>
    </message>
    <message>
        <source>пропущено имя переменной</source>
        <translation>a variable name is missing</translation>
    </message>
    <message>
        <source>пропущен знак ограничения &lt;=, &gt;= или =</source>
        <translation>the constraint&apos;s sign &lt;=, &gt;= or = is missing</translation>
    </message>
    <message>
        <source>пропущена правая часть</source>
        <translation>the right-hand side is missing</translation>
    </message>
    <message>
        <source>лишние символы после правой части</source>
        <translation>extra symbols after the right-hand side</translation>
    </message>
    <message>
        <source>пропущена верхняя граница</source>
        <translation>the upper bound is missing</translation>
    </message>
    <message>
        <source>пропущена нижняя граница</source>
        <translation>the lower bound is missing</translation>
    </message>
    <message>
        <source>пропущено значение переменной</source>
        <translation>the variable&apos;s value is missing</translation>
    </message>
    <message>
        <source>неверная запись границы</source>
        <translation>the bound is written wrongly</translation>
    </message>
    <message>
        <source>+inf не может быть нижней границей</source>
        <translation>+inf cannot be a lower bound</translation>
    </message>
    <message>
        <source>-inf не может быть верхней границей</source>
        <translation>-inf cannot be an upper bound</translation>
    </message>
    <message>
        <source>после нижней границы нужен знак &lt;=</source>
        <translation>a &lt;= sign is needed after the lower bound</translation>
    </message>
    <message>
        <source>нижняя граница переменной «%1» задана дважды</source>
        <translation>the lower bound of variable “%1” is given twice</translation>
    </message>
    <message>
        <source>верхняя граница переменной «%1» задана дважды</source>
        <translation>the upper bound of variable “%1” is given twice</translation>
    </message>
    <message>
        <source>нет слова End в конце</source>
        <translation>the word End is missing at the end</translation>
    </message>
    <message>
        <source>лишние символы после End</source>
        <translation>extra symbols after End</translation>
    </message>
    <message>
        <source>неполное слово subject to</source>
        <translation>the keyword subject to is incomplete</translation>
    </message>
    <message>
        <source>неполное слово such that</source>
        <translation>the keyword such that is incomplete</translation>
    </message>
    <message>
        <source>неизвестное слово «%1»</source>
        <translation>unknown keyword “%1”</translation>
    </message>
    <message>
        <source>ограничение «%1» задано дважды</source>
        <translation>constraint “%1” is given twice</translation>
    </message>
    <message>
        <source>переменная «%1» повторяется в одной строке</source>
        <translation>variable “%1” appears twice in one row</translation>
    </message>
    <message>
        <source>«%1» стоит не на своём месте</source>
        <translation>“%1” is out of place</translation>
    </message>
    <message>
        <source>число «%1» не дописано</source>
        <translation>the number “%1” is incomplete</translation>
    </message>
    <message>
        <source>число «%1» слишком велико</source>
        <translation>the number “%1” is too large</translation>
    </message>
    <message>
        <source>десятичная точка не на своём месте</source>
        <translation>the decimal point is out of place</translation>
    </message>
    <message>
        <source>недопустимый символ «%1»</source>
        <translation>invalid character “%1”</translation>
    </message>
    <message>
        <source>недопустимый управляющий символ %1</source>
        <translation>invalid control character %1</translation>
    </message>
    <message>
        <source>слишком длинное слово «%1»</source>
        <translation>the word “%1” is too long</translation>
    </message>
    <message>
        <source>нет перевода строки в конце файла</source>
        <translation>no line break at the end of the file</translation>
    </message>
    <message>
        <source>файл обрывается раньше конца</source>
        <translation>the file breaks off before its end</translation>
    </message>
    <message>
        <source>неизвестный раздел</source>
        <translation>unknown section</translation>
    </message>
    <message>
        <source>нет раздела NAME</source>
        <translation>the NAME section is missing</translation>
    </message>
    <message>
        <source>нет раздела ROWS</source>
        <translation>the ROWS section is missing</translation>
    </message>
    <message>
        <source>нет раздела COLUMNS</source>
        <translation>the COLUMNS section is missing</translation>
    </message>
    <message>
        <source>нет строки целевой функции (типа N)</source>
        <translation>no row of the objective function (of type N)</translation>
    </message>
    <message>
        <source>нет строки целевой функции «%1»</source>
        <translation>there is no objective function row “%1”</translation>
    </message>
    <message>
        <source>раздел %1 не на своём месте</source>
        <translation>section %1 is out of place</translation>
    </message>
    <message>
        <source>пропущен тип строки</source>
        <translation>the row type is missing</translation>
    </message>
    <message>
        <source>неизвестный тип строки</source>
        <translation>unknown row type</translation>
    </message>
    <message>
        <source>пропущено имя строки в поле %1</source>
        <translation>the row name is missing in field %1</translation>
    </message>
    <message>
        <source>строка «%1» задана дважды</source>
        <translation>row “%1” is given twice</translation>
    </message>
    <message>
        <source>нет строки «%1»</source>
        <translation>there is no row “%1”</translation>
    </message>
    <message>
        <source>пропущено имя столбца в поле %1</source>
        <translation>the column name is missing in field %1</translation>
    </message>
    <message>
        <source>столбец «%1» задан дважды</source>
        <translation>column “%1” is given twice</translation>
    </message>
    <message>
        <source>нет столбца «%1»</source>
        <translation>there is no column “%1”</translation>
    </message>
    <message>
        <source>коэффициент в строке «%1» задан дважды</source>
        <translation>a coefficient in row “%1” is given twice</translation>
    </message>
    <message>
        <source>правая часть строки «%1» задана дважды</source>
        <translation>the right-hand side of row “%1” is given twice</translation>
    </message>
    <message>
        <source>диапазон строки «%1» задан дважды</source>
        <translation>the range of row “%1” is given twice</translation>
    </message>
    <message>
        <source>нижняя граница столбца «%1» задана дважды</source>
        <translation>the lower bound of column “%1” is given twice</translation>
    </message>
    <message>
        <source>верхняя граница столбца «%1» задана дважды</source>
        <translation>the upper bound of column “%1” is given twice</translation>
    </message>
    <message>
        <source>пропущено число в поле %1</source>
        <translation>the number is missing in field %1</translation>
    </message>
    <message>
        <source>«%1» не является числом</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>поле %1 должно быть пустым</source>
        <translation>field %1 must be empty</translation>
    </message>
    <message>
        <source>пропущено слово &apos;INTORG&apos; или &apos;INTEND&apos;</source>
        <translation>the word &apos;INTORG&apos; or &apos;INTEND&apos; is missing</translation>
    </message>
    <message>
        <source>нужно слово &apos;INTORG&apos; или &apos;INTEND&apos;</source>
        <translation>the word &apos;INTORG&apos; or &apos;INTEND&apos; is needed</translation>
    </message>
    <message>
        <source>пропущен тип границы</source>
        <translation>the bound type is missing</translation>
    </message>
    <message>
        <source>неизвестный тип границы</source>
        <translation>unknown bound type</translation>
    </message>
    <message>
        <source>пропущено имя вектора %1</source>
        <translation>the name of the %1 vector is missing</translation>
    </message>
    <message>
        <source>несколько векторов %1 не поддерживаются</source>
        <translation>more than one %1 vector is not supported</translation>
    </message>
    <message>
        <source>поле %1 длиннее 255 символов</source>
        <translation>field %1 is longer than 255 characters</translation>
    </message>
    <message>
        <source>в фиксированном формате MPS строка длиннее 80 символов</source>
        <translation>in fixed MPS format a line is longer than 80 characters</translation>
    </message>
    <message>
        <source>в фиксированном формате MPS позиции %1–%2 должны быть пустыми</source>
        <translation>in fixed MPS format positions %1–%2 must be blank</translation>
    </message>
    <message>
        <source>в фиксированном формате MPS недопустим пробельный символ %1</source>
        <translation>in fixed MPS format the white-space character %1 is not allowed</translation>
    </message>
    <message>
        <source>GLPK не принимает запись: %1</source>
        <extracomment>%1 is GLPK&apos;s own reason, kept in English as GLPK wrote it</extracomment>
        <translation>GLPK does not accept the text: %1</translation>
    </message>
</context>
<context>
    <name>GomorySentences</name>
    <message>
        <source>Ограничение %1 умножено на %2</source>
        <translation>Constraint %1 is multiplied by %2</translation>
    </message>
    <message>
        <source>ограничение %1 — на %2</source>
        <extracomment>Follows &quot;Ограничение 1 умножено на 10, &quot; in a list.</extracomment>
        <translation>constraint %1 by %2</translation>
    </message>
    <message>
        <source>%1, чтобы данные стали целыми: тогда и дополнительные переменные целые; в строке они стоят как (множитель·x).</source>
        <extracomment>%1 lists the constraints multiplied and their factors.</extracomment>
        <translation>%1 so that the data become integers: then the slack variables are integers too; in the row they stand as (factor·x).</translation>
    </message>
    <message>
        <source>… (всего %1)</source>
        <translation>… (%1 in all)</translation>
    </message>
    <message>
        <source>Сечение Гомори по строке %1: %2 = %3, дробная часть %4 — наибольшая; дробные части: %5</source>
        <translation>Gomory cut from row %1: %2 = %3, its fractional part %4 is the largest; the fractional parts: %5</translation>
    </message>
    <message>
        <source>, сечение %1</source>
        <extracomment>Follows the list of fractional parts.</extracomment>
        <translation>, the cut %1</translation>
    </message>
    <message>
        <source>Оно записано через %1 в дополнительное ограничение — нажмите «Добавить ограничение».</source>
        <translation>It is written in terms of %1 into the additional constraint — press “Add constraint”.</translation>
    </message>
    <message>
        <source>Сечение Гомори по строке %1 оптимальной таблицы: %2 = %3; дробная часть правой части %4 — наибольшая (из равных — первая строка).</source>
        <translation>Gomory cut from row %1 of the optimal tableau: %2 = %3; the fractional part of the right-hand side, %4, is the largest (of equal ones, the first row).</translation>
    </message>
    <message>
        <source>Все переменные целые, поэтому дробные части коэффициентов дают сечение %1.</source>
        <translation>All variables are integers, so the fractional parts of the coefficients give the cut %1.</translation>
    </message>
    <message>
        <source>Подстановка %1 даёт %2.</source>
        <translation>Substituting %1 gives %2.</translation>
    </message>
    <message>
        <source>Разделив на %1, получаем предложенное ограничение %2.</source>
        <translation>Dividing by %1 gives the proposed constraint %2.</translation>
    </message>
    <message>
        <source>Предложено ограничение %1.</source>
        <translation>Proposed constraint: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryTables</name>
    <message>
        <source>-Z, оценки</source>
        <extracomment>The row of the objective&apos;s value and the reduced costs</extracomment>
        <translation>-Z, reduced costs</translation>
    </message>
    <message>
        <source>Кандидат</source>
        <translation>Candidate</translation>
    </message>
    <message>
        <source>Элемент строки %1</source>
        <extracomment>%1 is the pivot row&apos;s number</extracomment>
        <translation>Row %1 element</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Reduced cost</translation>
    </message>
    <message>
        <source>Отношение</source>
        <translation>Ratio</translation>
    </message>
</context>
<context>
    <name>JournalEntry</name>
    <message>
        <source>Отношения оценок к модулям отрицательных элементов ведущей строки:</source>
        <translation>Ratios of the reduced costs to the absolute values of the negative elements of the pivot row:</translation>
    </message>
    <message>
        <source>Добавлено ограничение %1</source>
        <extracomment>%1 is the constraint as written, e.g. &quot;x1 + x2 &lt;= 4&quot;</extracomment>
        <translation>Constraint added: %1</translation>
    </message>
    <message>
        <source>Шаг %1: выходит %2, входит %3</source>
        <extracomment>%1 is the step&apos;s number, %2 the variable that leaves the basis, %3 the one that enters</extracomment>
        <translation>Step %1: %2 leaves, %3 enters</translation>
    </message>
    <message>
        <source>Шаг %1: допустимого решения нет</source>
        <translation>Step %1: no feasible solution</translation>
    </message>
    <message>
        <source>Оптимум</source>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>Таблица перед добавлением:</source>
        <translation>Tableau before the addition:</translation>
    </message>
    <message>
        <source>Таблица с добавленным ограничением:</source>
        <translation>Tableau with the added constraint:</translation>
    </message>
    <message>
        <source>Оптимальная таблица:</source>
        <translation>Optimal tableau:</translation>
    </message>
    <message>
        <source>Таблица перед шагом %1:</source>
        <translation>Tableau before step %1:</translation>
    </message>
    <message>
        <source>Таблица после шага %1:</source>
        <translation>Tableau after step %1:</translation>
    </message>
</context>
<context>
    <name>JournalStudentLine</name>
    <message>
        <source>показано</source>
        <extracomment>Of the row or the column: the program showed it</extracomment>
        <translation>shown</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>со %1-й попытки</source>
        <extracomment>The attempt that came right; %1 is its number, 2</extracomment>
        <translation>on attempt %1</translation>
    </message>
    <message>
        <source>с %1-й попытки</source>
        <extracomment>The attempt that came right; %1 is its number, 3 or more</extracomment>
        <translation>on attempt %1</translation>
    </message>
    <message>
        <source>не найдено</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>показан</source>
        <extracomment>Of the calculation: the program showed it</extracomment>
        <translation>shown</translation>
    </message>
    <message>
        <source>оптимум</source>
        <translation>optimum</translation>
    </message>
    <message>
        <source>нет решения</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>row</translation>
    </message>
    <message>
        <source>столбец — %1</source>
        <extracomment>%1 is how the column was chosen, e.g. &quot;верно&quot;</extracomment>
        <translation>column — %1</translation>
    </message>
    <message>
        <source>расчёт — %1</source>
        <extracomment>%1 is how the new values came out, e.g. &quot;верно&quot;</extracomment>
        <translation>calculation — %1</translation>
    </message>
    <message>
        <source>шаг сделан без выбора</source>
        <translation>step made without a choice</translation>
    </message>
    <message>
        <source>повторно, после «Назад»: %1</source>
        <extracomment>%1 is the line of the step made again after going back</extracomment>
        <translation>again, after “Back”: %1</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>ошибка записи, возможно, нет места на диске</source>
        <translation>write error, perhaps the disk is full</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it was not saved</extracomment>
        <translation>Could not save the picture to the file “%1”: %2</translation>
    </message>
    <message>
        <source>График задачи</source>
        <translation>Graph of the problem</translation>
    </message>
    <message>
        <source>рисунок сохраняется только в форматах PNG и SVG, с расширением .png или .svg</source>
        <translation>a picture is saved only as PNG or SVG, with the extension .png or .svg</translation>
    </message>
    <message>
        <source>файл не открывается для записи: нет такой папки или нет прав на запись</source>
        <translation>the file cannot be opened for writing: no such folder, or no permission to write</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
</context>
<context>
    <name>PictureLegend</name>
    <message>
        <source>%1 — добавлено</source>
        <extracomment>%1 is a constraint of the legend that was added after an optimum</extracomment>
        <translation>%1 — added</translation>
    </message>
    <message>
        <source>допустимая область</source>
        <translation>feasible region</translation>
    </message>
    <message>
        <source>допустимая область пуста</source>
        <translation>the feasible region is empty</translation>
    </message>
    <message>
        <source>допустимая область (не ограничена)</source>
        <translation>feasible region (unbounded)</translation>
    </message>
    <message>
        <source>линия уровня Z = %1</source>
        <extracomment>%1 is the objective&apos;s value on the line</extracomment>
        <translation>level line Z = %1</translation>
    </message>
    <message>
        <source>Базисные решения по шагам:</source>
        <translation>Basic solutions by step:</translation>
    </message>
    <message>
        <source>%1 — оптимум</source>
        <extracomment>%1 is the legend&apos;s line of the optimal basic solution: steps, point, Z</extracomment>
        <translation>%1 — optimum</translation>
    </message>
    <message>
        <source>График строится для задачи с двумя переменными.</source>
        <translation>The graph is drawn for a problem with two variables.</translation>
    </message>
    <message>
        <source>Допустимая область пуста</source>
        <translation>The feasible region is empty</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Отчёт о решении задачи линейного программирования</source>
        <translation>Report on the solution of a linear programming problem</translation>
    </message>
    <message>
        <source>Модифицированный двойственный симплекс-метод</source>
        <translation>Revised dual simplex method</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose month names the report&apos;s date uses, as language_TERRITORY.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Ограничения, добавленные после оптимума:</source>
        <translation>Constraints added after the optimum:</translation>
    </message>
    <message>
        <source>Решаю сам: %1</source>
        <translation>Solve it myself: %1</translation>
    </message>
    <message>
        <source>Откуда это ограничение: %1</source>
        <translation>Where this constraint comes from: %1</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Допустимого базисного решения нет (шаг %1).</source>
        <translation>No basic feasible solution exists (step %1).</translation>
    </message>
    <message>
        <source>Решение ещё не закончено: сделано шагов — %1.</source>
        <translation>The solution is not finished yet: steps made: %1.</translation>
    </message>
    <message>
        <source>Текущая таблица:</source>
        <translation>Current tableau:</translation>
    </message>
    <message>
        <source>Последняя таблица:</source>
        <translation>Last tableau:</translation>
    </message>
    <message>
        <source>Шагов, сделанных в режиме «Решаю сам»</source>
        <translation>Steps made in “Solve it myself”</translation>
    </message>
    <message>
        <source>из них без подсказок</source>
        <translation>of them without hints</translation>
    </message>
    <message>
        <source>Ошибок в выборе ведущей строки (или конца решения)</source>
        <translation>Mistakes in choosing the pivot row (or the end of the solution)</translation>
    </message>
    <message>
        <source>Ошибок в выборе входящей переменной</source>
        <translation>Mistakes in choosing the entering variable</translation>
    </message>
    <message>
        <source>Неверных значений в расчёте</source>
        <translation>Wrong values in the calculation</translation>
    </message>
    <message>
        <source>Подсказок</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Самостоятельная работа</source>
        <translation>Independent work</translation>
    </message>
    <message>
        <source>Программа «%1». Дата: %2 г.</source>
        <translation>Program “%1”. Date: %2.</translation>
    </message>
    <message>
        <source>группа %1</source>
        <translation>class %1</translation>
    </message>
    <message>
        <source>Студент: %1.</source>
        <translation>Student: %1.</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>у каждого шага показаны его объяснение и отношения, а из таблиц — только последняя</source>
        <translation>each step shows its explanation and its ratios, and of the tableaux only the last one is shown</translation>
    </message>
    <message>
        <source>в решении больше %1 шагов</source>
        <translation>the solution has more than %1 steps</translation>
    </message>
    <message>
        <source>в задаче больше %1 ограничений</source>
        <translation>the problem has more than %1 constraints</translation>
    </message>
    <message>
        <source>Отчёт краткий: %1.</source>
        <translation>A short report: %1.</translation>
    </message>
    <message>
        <source>Отчёт краткий: %1, поэтому %2.</source>
        <translation>A short report: %1, so %2.</translation>
    </message>
    <message>
        <source>Полный отчёт HTML (*.html);;Полный отчёт PDF (*.pdf)</source>
        <translation>Full HTML report (*.html);;Full PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Отчёт HTML (*.html);;Отчёт PDF (*.pdf)</source>
        <translation>HTML report (*.html);;PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Краткий отчёт HTML (*.html);;Краткий отчёт PDF (*.pdf)</source>
        <translation>Short HTML report (*.html);;Short PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Отчёт не сохранён</source>
        <translation>The report is not saved</translation>
    </message>
    <message>
        <source>Отчёт не сохранён: у файла %1 нет расширения .html или .pdf, а отчёт пишется только в этих форматах</source>
        <translation>The report is not saved: the file %1 has no .html or .pdf extension, and the report is written only in these formats</translation>
    </message>
    <message>
        <source>Отчёт не сохранён: решение ещё не начато — нажмите «Пошаговый режим» или «Пакетный режим»</source>
        <translation>The report is not saved: the solution has not started yet — press “Step by step” or “Batch mode”</translation>
    </message>
    <message>
        <source>Отчёт не напечатан: решение ещё не начато — нажмите «Пошаговый режим» или «Пакетный режим»</source>
        <translation>The report is not printed: the solution has not started yet — press “Step by step” or “Batch mode”</translation>
    </message>
    <message>
        <source>Отчёт не напечатан: принтер не принял страниц</source>
        <translation>The report is not printed: the printer took no pages</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Стр. %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>SentencesCellPlaces</name>
    <message>
        <source>B⁻¹, столбец %1</source>
        <translation>B⁻¹, column %1</translation>
    </message>
    <message>
        <source>оценка %1</source>
        <translation>reduced cost of %1</translation>
    </message>
    <message>
        <source>П, столбец %1</source>
        <translation>П, column %1</translation>
    </message>
    <message>
        <source>базисного решения</source>
        <extracomment>Follows &quot;таблица&quot; (table) in a cell&apos;s address.</extracomment>
        <translation>of the basic solution</translation>
    </message>
    <message>
        <source>G дополнительного ограничения</source>
        <extracomment>Follows &quot;таблица&quot; (table) in a cell&apos;s address.</extracomment>
        <translation>G of the additional constraint</translation>
    </message>
    <message>
        <source>B дополнительного ограничения</source>
        <extracomment>Follows &quot;таблица&quot; (table) in a cell&apos;s address.</extracomment>
        <translation>B of the additional constraint</translation>
    </message>
    <message>
        <source>новое ограничение, %1</source>
        <translation>new constraint, %1</translation>
    </message>
    <message>
        <source>строка %1, %2</source>
        <translation>row %1, %2</translation>
    </message>
    <message>
        <source>правая часть строки %1</source>
        <translation>right-hand side of row %1</translation>
    </message>
    <message>
        <source>правая часть нового ограничения</source>
        <translation>right-hand side of the new constraint</translation>
    </message>
    <message>
        <source>базисная переменная строки %1</source>
        <translation>basic variable of row %1</translation>
    </message>
    <message>
        <source>небазисная переменная №%1</source>
        <translation>nonbasic variable no. %1</translation>
    </message>
    <message>
        <source>базисное решение, %1</source>
        <translation>basic solution, %1</translation>
    </message>
    <message>
        <source>дополнительное ограничение, %1</source>
        <translation>additional constraint, %1</translation>
    </message>
    <message>
        <source>правая часть дополнительного ограничения</source>
        <translation>right-hand side of the additional constraint</translation>
    </message>
    <message>
        <source>таблица %1, строка %2, столбец %3</source>
        <extracomment>%1 is the grid&apos;s label, such as &quot;B&quot; or &quot;базисного решения&quot; (of the basic solution).</extracomment>
        <translation>table %1, row %2, column %3</translation>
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
    <name>StepSentences</name>
    <message>
        <source>Шаг %1 (%2)</source>
        <translation>Step %1 (%2)</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>единственный кандидат, отношение %1</source>
        <translation>the only candidate, ratio %1</translation>
    </message>
    <message>
        <source>, из равных — с меньшим номером</source>
        <extracomment>Follows the ratio in the sentence of a step.</extracomment>
        <translation>, of equal ones the lower-numbered</translation>
    </message>
    <message>
        <source>начальный базис</source>
        <translation>the initial basis</translation>
    </message>
    <message>
        <source>базис после шага %1</source>
        <translation>the basis after step %1</translation>
    </message>
    <message>
        <source>правило против зацикливания: обычный выбор вернул бы %1, а Z с тех пор не изменилось</source>
        <translation>anti-cycling rule: the ordinary choice would return to %1, and Z has not changed since</translation>
    </message>
    <message>
        <source>правило против зацикливания, принятое на шаге %1, пока Z не изменится</source>
        <translation>anti-cycling rule, taken up at step %1, until Z changes</translation>
    </message>
    <message>
        <source>%1 = %2 &lt; 0 — текущее решение его нарушает</source>
        <translation>%1 = %2 &lt; 0 — the current solution violates it</translation>
    </message>
    <message>
        <source>%1 = %2 ≥ 0 — текущее решение его выполняет</source>
        <translation>%1 = %2 ≥ 0 — the current solution satisfies it</translation>
    </message>
    <message>
        <source>Добавлено ограничение %1 %2 %3, записанное в текущем базисе строкой %4: %5 = %6; %7.</source>
        <translation>Constraint %1 %2 %3 added, written in the current basis as row %4: %5 = %6; %7.</translation>
    </message>
    <message>
        <source>остальные x = 0</source>
        <translation>the other x = 0</translation>
    </message>
    <message>
        <source>не выполнено ограничение %1</source>
        <translation>violated constraint %1</translation>
    </message>
    <message>
        <source>есть отрицательная переменная</source>
        <translation>a variable is negative</translation>
    </message>
    <message>
        <source>есть отрицательная оценка</source>
        <translation>a reduced cost is negative</translation>
    </message>
    <message>
        <source>Оптимум: все правые части неотрицательны. %1.</source>
        <translation>Optimum: all right-hand sides are nonnegative. %1.</translation>
    </message>
    <message>
        <source>Проверка не сходится: %1.</source>
        <translation>The check fails: %1.</translation>
    </message>
    <message>
        <source>ограничения выполнены (%1)</source>
        <translation>the constraints hold (%1)</translation>
    </message>
    <message>
        <source>все %1 ограничений выполнены</source>
        <translation>all %1 constraints hold</translation>
    </message>
    <message>
        <source>Проверка: %1, x ≥ 0, оценки неотрицательны, c·x = %2 = Z.</source>
        <translation>Check: %1, x ≥ 0, the reduced costs are nonnegative, c·x = %2 = Z.</translation>
    </message>
    <message>
        <source>не выполнен</source>
        <extracomment>Follows &quot;Шаг 7&quot; of a step that could not be made.</extracomment>
        <translation>could not be made</translation>
    </message>
    <message>
        <source>строка %1: %2 &lt; 0</source>
        <translation>row %1: %2 &lt; 0</translation>
    </message>
    <message>
        <source>(%1; из отрицательных строк — с наименьшим номером базисной переменной)</source>
        <extracomment>%1 is the pivot row and its right-hand side, &quot;строка 2: -6 &lt; 0&quot;.</extracomment>
        <translation>(%1; of the negative rows, the one whose basic variable has the lowest number)</translation>
    </message>
    <message>
        <source>(%1 — наименьшая правая часть)</source>
        <extracomment>%1 is the pivot row and its right-hand side.</extracomment>
        <translation>(%1 — the smallest right-hand side)</translation>
    </message>
    <message>
        <source>наименьшее из %1 отношений оценки к |элементу строки|: %2</source>
        <extracomment>%1 is the number of candidates, %2 the least ratio.</extracomment>
        <translation>the smallest of %1 ratios of the reduced cost to |row element|: %2</translation>
    </message>
    <message>
        <source>, из равных — первая в списке NF</source>
        <extracomment>Follows the ratio in the sentence of a step.</extracomment>
        <translation>, of equal ones the first in the NF list</translation>
    </message>
    <message>
        <source>(после шага в его клетке 1)</source>
        <extracomment>Follows the pivot element where its cell shows 1 after the step.</extracomment>
        <translation>(after the step its cell holds 1)</translation>
    </message>
    <message>
        <source>из базиса выводится %1 %2; вводится %3 — %4; ведущий элемент %5.</source>
        <extracomment>%1 leaves by %2 (its row, why); %3 enters, %4 why; %5 the pivot element.</extracomment>
        <translation>%1 leaves the basis %2; %3 enters — %4; pivot element %5.</translation>
    </message>
    <message>
        <source>из базиса должна выйти %1 %2, но войти некому: все коэффициенты строки при небазисных переменных неотрицательны (%3), поэтому %1 ≤ %4 &lt; 0 при любых x ≥ 0 — допустимого базисного решения нет.</source>
        <translation>%1 %2 must leave the basis, but no variable can enter: all the row&apos;s coefficients of the nonbasic variables are nonnegative (%3), so %1 ≤ %4 &lt; 0 for every x ≥ 0 — there is no basic feasible solution.</translation>
    </message>
    <message>
        <source>Причина — ограничение строки %1, добавленное последним (%2 ≤ %3): без него оптимум был, вместе с остальными его не выполнить.</source>
        <extracomment>%1 is the row&apos;s number, %2 ≤ %3 the row.</extracomment>
        <translation>The cause is the constraint of row %1, added last (%2 ≤ %3): without it there was an optimum, and together with the others it cannot be satisfied.</translation>
    </message>
    <message>
        <source>Все x целые — оптимум целочисленный.</source>
        <translation>All x are integers — the optimum is an integer one.</translation>
    </message>
    <message>
        <source>Это сечение Гомори, а оно не отсекает ни одной целой точки: у задачи нет целочисленного решения.</source>
        <extracomment>Follows the sentence of the step that found no feasible solution.</extracomment>
        <translation>This is a Gomory cut, and it cuts off no integer point: the problem has no integer solution.</translation>
    </message>
    <message>
        <source>Ведущий элемент шага %1: %2</source>
        <translation>Pivot element of step %1: %2</translation>
    </message>
    <message>
        <source>строка и столбец G такие, какими шаг их вычислил.</source>
        <extracomment>Follows &quot;Ведущий элемент шага %1: %2&quot; and a dash.</extracomment>
        <translation>the row and the column of G are as the step computed them.</translation>
    </message>
    <message>
        <source>он был здесь до шага; теперь столбец %1 единичный, и в клетке 1.</source>
        <extracomment>Follows &quot;Ведущий элемент шага %1: %2&quot; and a dash; %1 is the variable that entered the basis.</extracomment>
        <translation>it was here before the step; now the column of %1 is a unit column, and the cell holds 1.</translation>
    </message>
</context>
<context>
    <name>StudentSentences</name>
    <message>
        <source>Теперь выберите входящую переменную: щёлкните её столбец в C | П или G | B⁻¹.</source>
        <translation>Now choose the entering variable: click its column in C | П or G | B⁻¹.</translation>
    </message>
    <message>
        <source>Нажмите «Далее», чтобы выполнить шаг.</source>
        <translation>Press “Next” to carry out the step.</translation>
    </message>
    <message>
        <source>Впишите новые значения таблицы и нажмите «Проверить» (Ctrl+Enter) или сразу «Далее».</source>
        <translation>Type the new values of the tableau and press “Check” (Ctrl+Enter), or “Next” straight away.</translation>
    </message>
    <message>
        <source>первая в списке NF</source>
        <translation>the first in the NF list</translation>
    </message>
    <message>
        <source>переменная с меньшим номером</source>
        <translation>the lower-numbered variable</translation>
    </message>
    <message>
        <source>Верно: все правые части неотрицательны — это оптимум. Нажмите «Далее».</source>
        <translation>Right: all right-hand sides are nonnegative — this is the optimum. Press “Next”.</translation>
    </message>
    <message>
        <source>Верно: в строке %1 нет отрицательных коэффициентов при небазисных переменных, а её правая часть %2 &lt; 0 — допустимого решения нет. Нажмите «Далее».</source>
        <translation>Right: row %1 has no negative coefficients of the nonbasic variables, and its right-hand side is %2 &lt; 0 — there is no feasible solution. Press “Next”.</translation>
    </message>
    <message>
        <source>Строка %1 — верно (%2).</source>
        <translation>Row %1 is right (%2).</translation>
    </message>
    <message>
        <source>Строка %1 — верно.</source>
        <translation>Row %1 is right.</translation>
    </message>
    <message>
        <source>Строка %1 не подходит: её правая часть %2 ≥ 0, а выводится строка с отрицательной правой частью.</source>
        <translation>Row %1 will not do: its right-hand side is %2 ≥ 0, but the row that leaves has a negative right-hand side.</translation>
    </message>
    <message>
        <source>Строка %1 не подходит: её правая часть %2, а в строке %3 меньше: %4.</source>
        <translation>Row %1 will not do: its right-hand side is %2, and row %3 has a smaller one: %4.</translation>
    </message>
    <message>
        <source>Строка %1 не подходит: её правая часть %2 такая же, как в строке %3, а из равных выводится первая.</source>
        <translation>Row %1 will not do: its right-hand side %2 is the same as in row %3, and of equal ones the first leaves.</translation>
    </message>
    <message>
        <source>Строка %1 не подходит: действует %2, и из строк с отрицательной правой частью выводится та, у которой номер базисной переменной наименьший: строка %3 (%4).</source>
        <translation>Row %1 will not do (%2): of the rows with a negative right-hand side the one whose basic variable has the lowest number leaves: row %3 (%4).</translation>
    </message>
    <message>
        <source>Ещё не оптимум: в строке %1 правая часть %2 &lt; 0.</source>
        <translation>Not the optimum yet: row %1 has the right-hand side %2 &lt; 0.</translation>
    </message>
    <message>
        <source>Допустимое решение есть: все правые части неотрицательны — это оптимум.</source>
        <translation>A feasible solution exists: all right-hand sides are nonnegative — this is the optimum.</translation>
    </message>
    <message>
        <source>Строку выбирать не нужно: все правые части неотрицательны — это оптимум.</source>
        <translation>No row is to be chosen: all right-hand sides are nonnegative — this is the optimum.</translation>
    </message>
    <message>
        <source>Допустимое решение ещё может быть: в ведущей строке %1 у %2 отрицательный коэффициент %3, и эта переменная может войти в базис.</source>
        <translation>A feasible solution may still exist: in pivot row %1, %2 has the negative coefficient %3, and this variable can enter the basis.</translation>
    </message>
    <message>
        <source>%1 — верно: её отношение %2 наименьшее.</source>
        <translation>%1 is right: its ratio %2 is the smallest.</translation>
    </message>
    <message>
        <source>%1 не может войти: она базисная (строка %2), а входит небазисная.</source>
        <translation>%1 cannot enter: it is basic (row %2), and a nonbasic variable enters.</translation>
    </message>
    <message>
        <source>%1 не может войти: её коэффициент в ведущей строке %2 равен %3, а входит переменная с отрицательным коэффициентом.</source>
        <translation>%1 cannot enter: its coefficient in pivot row %2 is %3, and the variable that enters has a negative coefficient.</translation>
    </message>
    <message>
        <source>%1 не подходит: её отношение %2 больше, чем у %3: %4.</source>
        <translation>%1 will not do: its ratio %2 is larger than that of %3: %4.</translation>
    </message>
    <message>
        <source>%1 не подходит: её отношение %2 такое же, как у %3, а из равных входит %4.</source>
        <translation>%1 will not do: its ratio %2 is the same as that of %3, and of equal ones %4 enters.</translation>
    </message>
    <message>
        <source>Решаю сам: выберите ведущую строку — щёлкните её в B, G | B⁻¹ или NB, — или нажмите «Оптимум» (Ctrl+1) либо «Нет допустимого решения» (Ctrl+2).</source>
        <translation>Solve it myself: choose the pivot row — click it in B, G | B⁻¹ or NB — or press “Optimum” (Ctrl+1) or “No feasible solution” (Ctrl+2).</translation>
    </message>
    <message>
        <source>Проверять нечего: впишите новые значения в клетки таблицы, базисного решения или −Z.</source>
        <translation>Nothing to check: type the new values into the cells of the tableau, of the basic solution or of −Z.</translation>
    </message>
    <message>
        <source>Все вписанные значения верны (%1).</source>
        <translation>All the values typed are right (%1).</translation>
    </message>
    <message>
        <source>неверный знак</source>
        <extracomment>Why the first wrong value is wrong.</extracomment>
        <translation>wrong sign</translation>
    </message>
    <message>
        <source>нужно не меньше трёх значащих цифр</source>
        <translation>at least three significant digits are needed</translation>
    </message>
    <message>
        <source>это не число</source>
        <translation>this is not a number</translation>
    </message>
    <message>
        <source>Верно %1, неверно %2; первая ошибка: %3%4.</source>
        <extracomment>%3 is the place of the first wrong value, %4 either nothing or &quot; — &quot; and why it is wrong.</extracomment>
        <translation>%1 right, %2 wrong; the first mistake: %3%4.</translation>
    </message>
    <message>
        <source>ошибка</source>
        <extracomment>The count of wrong values: &quot;1 ошибка&quot;, &quot;3 ошибки&quot;, &quot;5 ошибок&quot;.</extracomment>
        <translation>mistake</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>mistakes</translation>
    </message>
    <message>
        <source>ошибок</source>
        <translation>mistakes</translation>
    </message>
</context>
<context>
    <name>TAnalysisSentences</name>
    <message>
        <source>выполнено</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>нарушено</source>
        <translation>violated</translation>
    </message>
    <message>
        <source>оценка %1</source>
        <translation>reduced cost of %1</translation>
    </message>
    <message>
        <source>оценка %1 с обратным знаком</source>
        <translation>reduced cost of %1 with the sign reversed</translation>
    </message>
    <message>
        <source> — знак нарушен</source>
        <translation> — the sign is wrong</translation>
    </message>
    <message>
        <source>b·y = %1 = Z: оптимальные значения прямой и двойственной задач равны.</source>
        <translation>b·y = %1 = Z: the optimal values of the primal and the dual problem are equal.</translation>
    </message>
    <message>
        <source>b·y = %1, а Z = %2: значения не равны.</source>
        <translation>b·y = %1, but Z = %2: the values are not equal.</translation>
    </message>
    <message>
        <source>Решение двойственной задачи из строки оценок: %1.</source>
        <translation>The solution of the dual problem from the row of reduced costs: %1.</translation>
    </message>
    <message>
        <source>Ограничение (x%1): %2 = %3 %4 %5 — %6.</source>
        <translation>Constraint (x%1): %2 = %3 %4 %5 — %6.</translation>
    </message>
    <message>
        <source>Строка %1: y%1·(%2 - %3) = %4·(%5 - %3) = %6 — %7.</source>
        <translation>Row %1: y%1·(%2 - %3) = %4·(%5 - %3) = %6 — %7.</translation>
    </message>
    <message>
        <source>x%1·(%2 - (%3)) = %4·(%2 - %5) = %6 — %7.</source>
        <translation>x%1·(%2 - (%3)) = %4·(%2 - %5) = %6 — %7.</translation>
    </message>
    <message>
        <source>базисная переменная %1 равна 0</source>
        <translation>the basic variable %1 is 0</translation>
    </message>
    <message>
        <source>базисные переменные %1 равны 0</source>
        <translation>the basic variables %1 are 0</translation>
    </message>
    <message>
        <source>Оптимум вырожденный: %1. Диапазоны ниже относятся к этому базису: у той же точки может быть другой оптимальный базис, и его диапазоны могут быть иными.</source>
        <translation>The optimum is degenerate: %1. The ranges below belong to this basis: the same point may have another optimal basis, and its ranges may differ.</translation>
    </message>
</context>
<context>
    <name>TAnalysisTables</name>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>входит при «от»</source>
        <translation>enters at “from”</translation>
    </message>
    <message>
        <source>входит при «до»</source>
        <translation>enters at “to”</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>row</translation>
    </message>
    <message>
        <source>теневая цена</source>
        <translation>shadow price</translation>
    </message>
    <message>
        <source>выходит при «от»</source>
        <translation>leaves at “from”</translation>
    </message>
    <message>
        <source>выходит при «до»</source>
        <translation>leaves at “to”</translation>
    </message>
    <message>
        <source>Z при «от»</source>
        <translation>Z at “from”</translation>
    </message>
    <message>
        <source>Z при «до»</source>
        <translation>Z at “to”</translation>
    </message>
    <message>
        <source>Анализ решения</source>
        <translation>Solution analysis</translation>
    </message>
    <message>
        <source>Двойственная задача (переменная yi на каждое ограничение; yi ≥ 0 у строки «≥», yi ≤ 0 у строки «≤»):</source>
        <translation>The dual problem (a variable yi for each constraint; yi ≥ 0 for a “≥” row, yi ≤ 0 for a “≤” row):</translation>
    </message>
    <message>
        <source>Её решение и проверки:</source>
        <translation>Its solution and the checks:</translation>
    </message>
    <message>
        <source>Диапазоны коэффициентов c, в которых базис остаётся оптимальным (dZ/dc = x):</source>
        <translation>Ranges of the coefficients c within which the basis stays optimal (dZ/dc = x):</translation>
    </message>
    <message>
        <source>Диапазоны правых частей b, в которых базис остаётся допустимым (dZ/db — теневая цена):</source>
        <translation>Ranges of the right-hand sides b within which the basis stays feasible (dZ/db is the shadow price):</translation>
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
    <name>TJournalWindow</name>
    <message>
        <source>Журнал решения</source>
        <translation>Solution journal</translation>
    </message>
    <message>
        <source>Журнал пуст: он заполняется с первой итерацией решения — нажмите «Пошаговый режим» или «Пакетный режим».</source>
        <translation>The journal is empty: it fills from the first iteration of the solution — press “Step by step” or “Batch mode”.</translation>
    </message>
    <message>
        <source>Решаю сам: %1</source>
        <extracomment>%1 is how the student made the step, e.g. &quot;строка — верно; столбец — верно&quot;</extracomment>
        <translation>Solve it myself: %1</translation>
    </message>
    <message>
        <source>Откуда это ограничение: %1</source>
        <extracomment>%1 is where the proposed constraint came from</extracomment>
        <translation>Where this constraint comes from: %1</translation>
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
    <message>
        <source>Восстановить несохранённую работу?</source>
        <translation>Restore the unsaved work?</translation>
    </message>
    <message>
        <source>Сохранить задачу?</source>
        <translation>Save the problem?</translation>
    </message>
    <message>
        <source>Ограничение %1 уже есть в задаче: это строка %2. Добавить его ещё раз?</source>
        <translation>Constraint %1 is already in the problem: it is row %2. Add it once more?</translation>
    </message>
    <message>
        <source>Ограничение %1 не добавлено: оно повторяет строку %2. Впишите в группу «Дополнительное ограничение:» другое.</source>
        <translation>Constraint %1 is not added: it repeats row %2. Type another one into the group “Additional constraint:”.</translation>
    </message>
    <message>
        <source>&amp;График (для задачи с двумя переменными)</source>
        <translation>&amp;Graph (for a problem with two variables)</translation>
    </message>
    <message>
        <source>Рисунок появится с первым ограничением задачи с двумя переменными.</source>
        <translation>The picture appears with the first constraint of a problem with two variables.</translation>
    </message>
    <message>
        <source>Рисунок задачи в плоскости x1–x2</source>
        <translation>The picture of the problem in the x1–x2 plane</translation>
    </message>
    <message>
        <source>Рисунок строится в плоскости x1–x2, а в этой задаче %1.</source>
        <translation>The picture is drawn in the x1–x2 plane, and this problem has %1.</translation>
    </message>
    <message>
        <source>переменная</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>переменные</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>переменных</source>
        <translation>variables</translation>
    </message>
</context>
<context>
    <name>TPictureWindow</name>
    <message>
        <source>График задачи</source>
        <translation>Graph of the problem</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>график.png</source>
        <extracomment>The name the save dialog proposes for the picture</extracomment>
        <translation>graph.png</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
</context>
<context>
    <name>TVariantTexts</name>
    <message>
        <source>Шаг</source>
        <extracomment>The header of the answer key&apos;s table of steps: the step&apos;s number,</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Строка</source>
        <extracomment>the pivot row&apos;s number,</extracomment>
        <translation>Row</translation>
    </message>
    <message>
        <source>Выходит</source>
        <extracomment>the variable leaving the basis,</extracomment>
        <translation>Leaves</translation>
    </message>
    <message>
        <source>Входит</source>
        <extracomment>the variable entering it,</extracomment>
        <translation>Enters</translation>
    </message>
    <message>
        <source>Ведущий элемент</source>
        <extracomment>the pivot element,</extracomment>
        <translation>Pivot element</translation>
    </message>
    <message>
        <source>Z после шага</source>
        <extracomment>and Z after the step.</extracomment>
        <translation>Z after the step</translation>
    </message>
    <message>
        <source>Оптимум</source>
        <extracomment>Begins the line of the optimum: &quot;Оптимум: x1 = 8/5, x2 = 6/5; Z = 14/5&quot;.</extracomment>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>Шаги до оптимума:</source>
        <translation>Steps to the optimum:</translation>
    </message>
    <message>
        <source>Дополнительное ограничение %1 — строка %2:</source>
        <extracomment>%1 the added constraint, &quot;x1 + x2 &lt;= 4&quot;, %2 the number of its row in the tableau.</extracomment>
        <translation>Additional constraint %1, row %2:</translation>
    </message>
    <message>
        <source>Сечение %1:</source>
        <translation>Cut %1:</translation>
    </message>
    <message>
        <source>Шаги после сечения %1:</source>
        <translation>Steps after cut %1:</translation>
    </message>
    <message>
        <source>Целочисленный оптимум</source>
        <extracomment>Begins the line of the last optimum, as &quot;Оптимум&quot; does.</extracomment>
        <translation>Integer optimum</translation>
    </message>
    <message>
        <source>Ответы к вариантам: двойственный симплекс-метод</source>
        <translation>Answer key to the variants: the dual simplex method</translation>
    </message>
    <message>
        <source>Настройки: %1. Числа — обыкновенные дроби.</source>
        <extracomment>%1 the settings in one line, &quot;n = 3, m = 4; 2–3 шага до оптимума; …&quot;.</extracomment>
        <translation>Settings: %1. Numbers are common fractions.</translation>
    </message>
    <message>
        <source>Число вариантов должно быть от 1 до %1.</source>
        <translation>The number of variants must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Номера вариантов должны быть от 1 до %1.</source>
        <translation>Variant numbers must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Варианты не записаны</source>
        <extracomment>Begins the message when a file or the folder cannot be written: &quot;%1: …&quot;.</extracomment>
        <translation>The variants were not written</translation>
    </message>
    <message>
        <source>%1: папка «%2» не создаётся</source>
        <extracomment>%1 is &quot;Варианты не записаны&quot;, %2 the folder.</extracomment>
        <translation>%1: the folder “%2” cannot be created</translation>
    </message>
    <message>
        <source>Варианты составляются…</source>
        <translation>Making the variants…</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>Решите задачу двойственным симплекс-методом, начиная с базиса из дополнительных переменных; запишите каждую симплекс-таблицу.</source>
        <translation>Solve the problem by the dual simplex method, starting from the basis of the slack variables; write down every simplex tableau.</translation>
    </message>
    <message>
        <source>Затем добавьте к оптимальной таблице дополнительное ограничение и решите задачу дальше.</source>
        <translation>Then add the additional constraint to the optimal tableau and go on solving the problem.</translation>
    </message>
    <message>
        <source>Все переменные целые: получив оптимум, стройте сечения Гомори, пока решение не станет целочисленным.</source>
        <translation>All the variables are integer: once you reach the optimum, make Gomory cuts until the solution is integer.</translation>
    </message>
    <message>
        <source>%1 ≥ 0, целые</source>
        <translation>%1 ≥ 0, integer</translation>
    </message>
    <message>
        <source>Дополнительное ограничение:</source>
        <translation>Additional constraint:</translation>
    </message>
    <message>
        <source>Варианты заданий: двойственный симплекс-метод</source>
        <translation>Variants of the assignment: the dual simplex method</translation>
    </message>
    <message>
        <source>шаг</source>
        <extracomment>The word after a number of steps (&quot;1 шаг&quot;); the counts go no higher than 12, so only 1.</extracomment>
        <translation>step</translation>
    </message>
    <message>
        <source>шага</source>
        <extracomment>The word after a number of steps, or a range of them, ending in 2, 3 or 4 (&quot;2–4 шага&quot;).</extracomment>
        <translation>steps</translation>
    </message>
    <message>
        <source>шагов</source>
        <extracomment>The word after any other number or range of steps (&quot;5 шагов&quot;, &quot;2–11 шагов&quot;).</extracomment>
        <translation>steps</translation>
    </message>
    <message>
        <source>в таблицах появлялись дроби со знаменателем больше %1</source>
        <translation>fractions with a denominator greater than %1 came up in the tableaux</translation>
    </message>
    <message>
        <source>оптимум находился быстрее, чем за %1</source>
        <extracomment>%1 is a number of steps with its word, &quot;2 шага&quot;.</extracomment>
        <translation>the optimum was reached in fewer than %1</translation>
    </message>
    <message>
        <source>решение требовало больше шагов, чем допускают настройки</source>
        <translation>the solution took more steps than the settings allow</translation>
    </message>
    <message>
        <source>ведущая строка или ведущий столбец выбирались неоднозначно (равные значения)</source>
        <translation>the pivot row or the pivot column could not be chosen uniquely (equal values)</translation>
    </message>
    <message>
        <source>встречались вырожденные шаги (нулевая правая часть или оценка)</source>
        <translation>degenerate steps came up (a zero right-hand side or reduced cost)</translation>
    </message>
    <message>
        <source>у задачи не было допустимого решения</source>
        <translation>the problem had no feasible solution</translation>
    </message>
    <message>
        <source>оптимум был не единственным</source>
        <translation>the optimum was not unique</translation>
    </message>
    <message>
        <source>не находилось дополнительного ограничения, отсекающего оптимум</source>
        <translation>no additional constraint could be found that cuts off the optimum</translation>
    </message>
    <message>
        <source>оптимум сразу был целочисленным</source>
        <translation>the optimum was integer from the start</translation>
    </message>
    <message>
        <source>сечений Гомори требовалось больше %1</source>
        <translation>more than %1 Gomory cuts were needed</translation>
    </message>
    <message>
        <source>в решении не было вырожденного шага</source>
        <translation>the solution had no degenerate step</translation>
    </message>
    <message>
        <source>увеличьте наибольший знаменатель, уменьшите число шагов или возьмите числа поменьше</source>
        <translation>raise the largest denominator, lower the number of steps or take smaller numbers</translation>
    </message>
    <message>
        <source>уменьшите наименьшее число шагов или добавьте ограничений</source>
        <translation>lower the smallest number of steps or add constraints</translation>
    </message>
    <message>
        <source>попросите вырожденный шаг или расширьте диапазон чисел</source>
        <translation>ask for a degenerate step or widen the range of numbers</translation>
    </message>
    <message>
        <source>увеличьте наибольший знаменатель, измените число шагов или диапазон чисел</source>
        <translation>raise the largest denominator, change the number of steps or the range of numbers</translation>
    </message>
    <message>
        <source>%1 до оптимума</source>
        <extracomment>One of the parts of the settings&apos; line, joined by &quot;; &quot;; %1 is &quot;2–3 шага&quot;.</extracomment>
        <translation>%1 to the optimum</translation>
    </message>
    <message>
        <source>целые числа от %1 до %2</source>
        <translation>integers from %1 to %2</translation>
    </message>
    <message>
        <source>числа с одним знаком после запятой от %1 до %2</source>
        <translation>numbers with one decimal place from %1 to %2</translation>
    </message>
    <message>
        <source>знаменатели не больше %1</source>
        <translation>denominators at most %1</translation>
    </message>
    <message>
        <source>дополнительное ограничение (ещё %1)</source>
        <extracomment>%1 is a range of steps with its word, &quot;1–3 шага&quot;.</extracomment>
        <translation>an additional constraint (%1 more)</translation>
    </message>
    <message>
        <source>целочисленный ответ (сечений Гомори не больше %1)</source>
        <translation>an integer answer (at most %1 Gomory cuts)</translation>
    </message>
    <message>
        <source>с вырожденным шагом</source>
        <translation>with a degenerate step</translation>
    </message>
    <message>
        <source>Число переменных должно быть от %1 до %2.</source>
        <translation>The number of variables must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Число ограничений должно быть не меньше числа переменных (%1) и не больше %2.</source>
        <translation>The number of constraints must be at least the number of variables (%1) and at most %2.</translation>
    </message>
    <message>
        <source>Число шагов до оптимума задаётся диапазоном от 1 до %1, например 2-4.</source>
        <translation>The number of steps to the optimum is given as a range from 1 to %1, for example 2-4.</translation>
    </message>
    <message>
        <source>Числа данных задаются диапазоном целых от -%1 до %1, например 0-9; верхняя граница больше нижней и не меньше 1.</source>
        <translation>The numbers of the data are given as a range of integers from -%1 to %1, for example 0-9; the upper bound is greater than the lower one and at least 1.</translation>
    </message>
    <message>
        <source>Наибольший знаменатель должен быть от 1 до %1.</source>
        <translation>The largest denominator must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Число сечений Гомори должно быть от 1 до %1.</source>
        <translation>The number of Gomory cuts must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Вариант %1 с такими настройками составить не удалось: из %2 случайных задач ни одна не подошла, чаще всего потому, что %3. Измените настройки: %4.</source>
        <extracomment>%1 the variant&apos;s number, %2 how many problems were tried, %3 the reason, a clause in lower case, %4 the advice, also in lower case.</extracomment>
        <translation>Variant %1 could not be made with these settings: none of %2 random problems would do, most often because %3. Change the settings: %4.</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>У параметра --%1 должно быть целое число, а не «%2».</source>
        <translation>The option --%1 takes an integer, not “%2”.</translation>
    </message>
    <message>
        <source>У параметра --%1 должен быть диапазон вида 2-4, а не «%2».</source>
        <translation>The option --%1 takes a range such as 2-4, not “%2”.</translation>
    </message>
    <message>
        <source>Составить столько вариантов (1–%1) без окна.</source>
        <translation>Make this many variants (1–%1) without a window.</translation>
    </message>
    <message>
        <source>Номер первого варианта (1 по умолчанию).</source>
        <translation>The number of the first variant (1 by default).</translation>
    </message>
    <message>
        <source>Число переменных, %1–%2 (3).</source>
        <translation>The number of variables, %1–%2 (3).</translation>
    </message>
    <message>
        <source>Число ограничений, n–%1 (n + 1).</source>
        <extracomment>As the others in --help, the default in brackets; n is the number of variables.</extracomment>
        <translation>The number of constraints, n–%1 (n + 1).</translation>
    </message>
    <message>
        <source>Шагов до оптимума, диапазон (2-3).</source>
        <translation>Steps to the optimum, a range (2-3).</translation>
    </message>
    <message>
        <source>Диапазон чисел в данных (0-9).</source>
        <translation>The range of the numbers in the data (0-9).</translation>
    </message>
    <message>
        <source>Числа с одним знаком после запятой, а не целые.</source>
        <translation>Numbers with one decimal place, not integers.</translation>
    </message>
    <message>
        <source>Наибольший знаменатель в таблицах решения (10).</source>
        <translation>The largest denominator in the tableaux of the solution (10).</translation>
    </message>
    <message>
        <source>Вторая часть: дополнительное ограничение «&lt;=».</source>
        <translation>A second part: an additional constraint “&lt;=”.</translation>
    </message>
    <message>
        <source>Целочисленный ответ через сечения Гомори.</source>
        <translation>An integer answer by Gomory cuts.</translation>
    </message>
    <message>
        <source>Сечений Гомори не больше K (3).</source>
        <translation>At most K Gomory cuts (3).</translation>
    </message>
    <message>
        <source>В каждом варианте вырожденный шаг: Z на нём не меняется.</source>
        <translation>A degenerate step in every variant: Z does not change on it.</translation>
    </message>
    <message>
        <source>Папка, в которую записать варианты.</source>
        <translation>The folder to write the variants to.</translation>
    </message>
    <message>
        <source>Укажите папку для вариантов: --out ПАПКА.</source>
        <extracomment>&quot;ПАПКА&quot; stands for the value of --out, which --help names DIR.</extracomment>
        <translation>Name the folder for the variants: --out DIR.</translation>
    </message>
    <message>
        <source>Записано в папку «%1»: %2, %3 и %4.</source>
        <extracomment>%1 the folder, %2 tasks.pdf, %3 answers.pdf, %4 &quot;variant-1.lp … variant-30.lp&quot;.</extracomment>
        <translation>Written to the folder “%1”: %2, %3 and %4.</translation>
    </message>
</context>
<context>
    <name>TVariantsDialog</name>
    <message>
        <source>от</source>
        <extracomment>Before the first of two fields of a range: &quot;от [a] до [b]&quot;.</extracomment>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <extracomment>Between the two fields of a range: &quot;от [a] до [b]&quot;.</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <source>Варианты для группы</source>
        <translation>Variants for a class</translation>
    </message>
    <message>
        <source>Открыть вариант</source>
        <translation>Open variant</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>целые</source>
        <extracomment>The two kinds of &quot;Числа в данных:&quot;, the label of their row.</extracomment>
        <translation>integers</translation>
    </message>
    <message>
        <source>с одним знаком после запятой</source>
        <translation>with one decimal place</translation>
    </message>
    <message>
        <source>с дополнительным ограничением (вторая часть, ещё %1–%2 шага)</source>
        <translation>with an additional constraint (a second part, %1–%2 more steps)</translation>
    </message>
    <message>
        <source>целочисленный ответ; сечений Гомори не больше</source>
        <extracomment>A field of the largest number of cuts follows.</extracomment>
        <translation>integer answer; Gomory cuts at most</translation>
    </message>
    <message>
        <source>с вырожденным шагом (Z на нём не меняется)</source>
        <translation>with a degenerate step (Z does not change on it)</translation>
    </message>
    <message>
        <source>Составить</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сколько вариантов:</source>
        <translation>How many variants:</translation>
    </message>
    <message>
        <source>Номер первого:</source>
        <translation>First number:</translation>
    </message>
    <message>
        <source>Номер варианта:</source>
        <translation>Variant number:</translation>
    </message>
    <message>
        <source>Переменных n:</source>
        <translation>Variables n:</translation>
    </message>
    <message>
        <source>Ограничений m:</source>
        <translation>Constraints m:</translation>
    </message>
    <message>
        <source>Шагов до оптимума:</source>
        <translation>Steps to the optimum:</translation>
    </message>
    <message>
        <source>Числа в данных:</source>
        <translation>Numbers in the data:</translation>
    </message>
    <message>
        <source>Наибольший знаменатель в таблицах:</source>
        <translation>Largest denominator in the tableaux:</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>В папку будут записаны tasks.pdf (задания), answers.pdf (ответы) и файл задачи variant-N.lp каждого варианта.</source>
        <translation>The folder will receive tasks.pdf (the assignments), answers.pdf (the answer key) and the problem file variant-N.lp of every variant.</translation>
    </message>
    <message>
        <source>Папка для вариантов</source>
        <translation>Folder for the variants</translation>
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
    <message>
        <source>История: Назад и Вперёд</source>
        <translation>History: Back and Forward</translation>
    </message>
    <message>
        <source>Строка состояния после «Назад» и «Вперёд» говорит о показанном состоянии: о шаге, после которого оно наступило, и о том, что делать дальше. Журнал, график и анализ решения показывают то же состояние.</source>
        <translation>After “Back” and “Forward” the status line speaks of the state shown: of the step after which it came, and of what to do next. The journal, the graph and the solution analysis show the same state.</translation>
    </message>
    <message>
        <source>Файлы задач</source>
        <translation>Problem files</translation>
    </message>
    <message>
        <source>«Файл → Открыть…» (Ctrl+O) читает задачу из файла CPLEX LP (.lp) или MPS (.mps); файл можно и перетащить на окно, и назвать в командной строке. Задача вводится так, будто её набрали: строки r1 … rm со своими знаками, затем стоимости; переменные из раздела General (Integer) считаются целыми — для них есть «Сечение Гомори». Строки dop1, dop2 … — ограничения, которые добавляются после оптимумов: на каждом оптимуме «Добавить ограничение» вписывает в группу следующее из них, и второе нажатие добавляет его. Строка состояния говорит, что файл открыт, сколько в нём переменных и ограничений и что нажать дальше. Файл с ошибкой окно не меняет: сообщение называет файл и строку, в которой ошибка.</source>
        <translation>“File → Open…” (Ctrl+O) reads a problem from a CPLEX LP (.lp) or MPS (.mps) file; the file may also be dropped onto the window or named on the command line. The problem is entered as if it had been typed: the rows r1 … rm with their signs, then the costs; the variables of the General (Integer) section count as integers, and “Gomory cut” is there for them. The rows dop1, dop2 … are constraints that are added after optima: at each optimum “Add constraint” writes the next of them into the group, and a second press adds it. The status line says that the file is open, how many variables and constraints it has and what to press next. A file with an error leaves the window as it was: the message names the file and the line with the error.</translation>
    </message>
    <message>
        <source>«Файл → Сохранить…» (Ctrl+S) записывает задачу в LP или MPS (по выбранному типу): до решения — из таблиц, во время решения и после него — задачу решения, а добавленные ограничения и те, что ещё ждут своего оптимума, — строками dop1, dop2 …. Открытый снова, такой файл повторяет решение.</source>
        <translation>“File → Save…” (Ctrl+S) writes the problem to LP or MPS (by the type chosen): before the solution, from the tables; during the solution and after it, the problem being solved, with the added constraints and those still waiting for their optimum as the rows dop1, dop2 …. Opened again, such a file repeats the solution.</translation>
    </message>
    <message>
        <source>Несохранённая работа не теряется. При выходе (Ctrl+Q или закрытие окна) программа спрашивает «Сохранить задачу?»: «Сохранить» записывает файл (отмена записи отменяет и выход), «Не сохранять» выходит, «Отмена» возвращает к работе. Пока вы работаете, задача и ход решения записываются в папку данных программы; если она закрылась аварийно, при следующем запуске она предложит «Восстановить несохранённую работу?» и вернёт окно к тому же состоянию и к тому же месту истории.</source>
        <translation>Unsaved work is not lost. On quitting (Ctrl+Q or closing the window) the program asks “Save the problem?”: “Save” writes a file (cancelling the writing cancels the quitting too), “Discard” quits, “Cancel” goes back to the work. While you work, the problem and the course of the solution are written to the program’s data folder; if the program closed abnormally, at the next start it offers “Restore the unsaved work?” and brings the window back to the same state and the same place in the history.</translation>
    </message>
    <message>
        <source>После каждой итерации строка под окном одной фразой говорит, что сделано и почему: какая переменная выходит из базиса (по какой ведущей строке), какая входит и с каким наименьшим отношением, ведущий элемент; когда выбор сделало правило против зацикливания; почему допустимого решения нет; что добавлено. На оптимуме она приводит проверку: все ограничения выполнены, x ≥ 0, оценки неотрицательны, c·x = Z. Ещё она объясняет, почему нажатие не выполнено, и какую клетку не удалось прочитать как число. Подсказка над клеткой таблицы называет её место («строка 2, x3», «B⁻¹, столбец 1», «оценка x2») и показывает число целиком. Жирная линия в таблицах отделяет столбцы G от столбцов B⁻¹.</source>
        <translation>After every iteration the line under the window says in one sentence what was done and why: which variable leaves the basis (by which pivot row), which enters and with what smallest ratio, the pivot element; when the anti-cycling rule made the choice; why there is no feasible solution; what was added. At the optimum it gives the check: every constraint holds, x ≥ 0, the reduced costs are nonnegative, c·x = Z. It also explains why a press was refused and which cell could not be read as a number. The tip over a cell of a tableau names its place (“row 2, x3”, “B⁻¹, column 1”, “reduced cost of x2”) and shows the whole number. A bold line in the tableaux separates the columns of G from those of B⁻¹.</translation>
    </message>
    <message>
        <source>Журнал решения</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>«Вид → Журнал решения» (Ctrl+J) открывает рядом с окном список событий решения: «Шаг 1: выходит x4, входит x1», «Добавлено ограничение …», «Оптимум» и другие. Для выбранного события журнал показывает таблицу перед ним с отмеченными ведущей строкой, входящим столбцом и ведущим элементом, отношения, объяснение и таблицу после шага; для добавленного сечения — откуда оно. Журнал следует за окном: новый шаг появляется в нём сразу, а после «Назад» в нём остаются только события до показанного состояния.</source>
        <translation>“View → Journal” (Ctrl+J) opens beside the window the list of the solution’s events: “Step 1: x4 leaves, x1 enters”, “Constraint added: …”, “Optimum” and others. For the chosen event the journal shows the tableau before it with the pivot row, the entering column and the pivot element marked, the ratios, the explanation and the tableau after the step; for an added cut, where it comes from. The journal follows the window: a new step appears in it at once, and after “Back” it keeps only the events up to the state shown.</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>«Вид → График» рисует задачу с двумя переменными в плоскости x1–x2: прямые ограничений, область допустимых решений и путь метода — базисные решения, пронумерованные так же, как шаги журнала (0 — до первого шага, 3 — после шага 3), и оптимум. График следует за решением и за «Назад»; «Сохранить рисунок…» записывает его в PNG или SVG. Для задачи с другим числом переменных пункт меню недоступен, и подсказка над ним говорит почему.</source>
        <translation>“View → Graph” draws a problem with two variables in the x1–x2 plane: the lines of the constraints, the feasible region and the method’s path, the basic solutions numbered as the journal numbers the steps (0 before the first step, 3 after step 3), and the optimum. The graph follows the solution and “Back”; “Save picture…” writes it to PNG or SVG. For a problem with another number of variables the menu item is disabled, and its tooltip says why.</translation>
    </message>
    <message>
        <source>Отчёт и копирование</source>
        <translation>Report and copying</translation>
    </message>
    <message>
        <source>«Файл → Сохранить отчёт…» записывает всё решение в HTML или PDF. Ctrl+C копирует выделенные клетки любой таблицы, «Правка → Копировать таблицу целиком» (Ctrl+Shift+C) — всю текущую таблицу с заголовками; вставляются они таблицей в электронную таблицу и в текстовый редактор.</source>
        <translation>“File → Save report…” writes the whole solution to HTML or PDF. Ctrl+C copies the selected cells of any tableau, “Edit → Copy whole tableau” (Ctrl+Shift+C) the whole current tableau with its headers; they paste as a table into a spreadsheet and into a text editor.</translation>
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
    <message>
        <source>Правая часть строки %1 (столбец B) равна 0, а решение начинается только с ненулевыми правыми частями: впишите в неё число, отличное от нуля.</source>
        <translation>The right-hand side of row %1 (column B) is 0, but the solution starts only with nonzero right-hand sides: type a nonzero number into it.</translation>
    </message>
    <message>
        <source>Строка CP — это строка C над таблицей («C | П»): стоимость x%1 в ней отрицательна («%2»), а метод начинает с неотрицательных стоимостей — впишите 0 или больше.</source>
        <translation>Row CP is row C above the tableau (“C | П”): the cost of x%1 in it is negative (“%2”), but the method starts from nonnegative costs — type 0 or more.</translation>
    </message>
</context>
<context>
    <name>WindowHistory</name>
    <message>
        <source>Пауза: F9 или Pause — продолжить решение.</source>
        <translation>Pause: F9 or Pause resumes the solution.</translation>
    </message>
    <message>
        <source>Решение остановлено на этом состоянии: F9, Pause или «Пакетный режим» продолжат его отсюда.</source>
        <translation>The solution is paused at this state: F9, Pause or “Batch mode” resumes it from here.</translation>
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
    <name>WindowNextStep</name>
    <message>
        <source>Задача стёрта: «Назад» вернёт её, а новую можно вводить сразу.</source>
        <translation>The problem is erased: “Back” brings it back, and a new one can be entered at once.</translation>
    </message>
    <message>
        <source>Введите первое ограничение: коэффициенты — в нижнюю строку таблицы G, правую часть — в столбец B; выберите знак и нажмите «Добавить».</source>
        <translation>Enter the first constraint: the coefficients into the bottom row of table G, the right-hand side into column B; choose the sign and press “Add”.</translation>
    </message>
    <message>
        <source>Ограничений пока %1, а переменных %2: введите ещё %3 — в строку %4 таблицы G и столбца B, затем «Добавить».</source>
        <translation>Constraints so far: %1, variables: %2; enter %3 more, into row %4 of table G and column B, then press “Add”.</translation>
    </message>
    <message>
        <source>Ограничений %1, переменных %2: впишите стоимости в строку C и нажмите «Пошаговый режим» или «Пакетный режим» — или введите ещё ограничение.</source>
        <translation>Constraints: %1, variables: %2; type the costs into row C and press “Step by step” or “Batch mode”, or enter one more constraint.</translation>
    </message>
    <message>
        <source>Нажмите «Далее» — следующий шаг.</source>
        <translation>Press “Next” for the next step.</translation>
    </message>
    <message>
        <source>Пакетный режим: первый шаг — через 5 секунд, затем каждые 5 секунд; остановить — F9 или Pause.</source>
        <translation>Batch mode: the first step in 5 seconds, then every 5 seconds; F9 or Pause stops it.</translation>
    </message>
    <message>
        <source>Следующий шаг — через 5 секунд; остановить — F9 или Pause.</source>
        <translation>The next step in 5 seconds; F9 or Pause stops it.</translation>
    </message>
    <message>
        <source>Решение остановлено: F9, Pause или «Пакетный режим» продолжат его.</source>
        <translation>The solution is paused: F9, Pause or “Batch mode” resumes it.</translation>
    </message>
    <message>
        <source>Допустимого решения нет, и задача будет стёрта; «Назад» — к прежним шагам.</source>
        <translation>There is no feasible solution, and the problem will be erased; “Back” returns to the earlier steps.</translation>
    </message>
    <message>
        <source>Решение остановлено: шаг не удался. «Назад» — к прежним шагам, «С начала» — новая задача.</source>
        <translation>The solution has stopped: a step failed. “Back” returns to the earlier steps, “Start over” to a new problem.</translation>
    </message>
    <message>
        <source>Оптимум найден, но значения дробные: «Сечение Гомори» — к целочисленному решению, «Добавить ограничение» — своё ограничение.</source>
        <translation>The optimum is found, but the values are fractional: “Gomory cut” leads on to an integer solution, “Add constraint” adds a constraint of your own.</translation>
    </message>
    <message>
        <source>Оптимум найден: «Добавить ограничение» — ещё одно ограничение, «Вид → Анализ решения» — двойственная задача и диапазоны.</source>
        <translation>The optimum is found: “Add constraint” adds one more constraint, “View → Solution analysis” shows the dual problem and the ranges.</translation>
    </message>
    <message>
        <source>Впишите ограничение вида &lt;=: коэффициенты — в строку G группы «Дополнительное ограничение:», правую часть — в её клетку B, и нажмите «Добавить ограничение» ещё раз.</source>
        <translation>Type a constraint of the form &lt;=: the coefficients into row G of the group “Additional constraint:”, the right-hand side into its cell B, and press “Add constraint” again.</translation>
    </message>
    <message>
        <source>Ограничение добавлено: «Пошаговый режим» или «Пакетный режим» продолжат решение.</source>
        <translation>The constraint is added: “Step by step” or “Batch mode” goes on with the solution.</translation>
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
    <message>
        <source>Задача открыта из файла %1: %2, %3.</source>
        <extracomment>%2 and %3 are counts: &quot;3 переменные&quot;, &quot;2 ограничения&quot;.</extracomment>
        <translation>The problem is opened from file %1: %2, %3.</translation>
    </message>
    <message>
        <source>переменная</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>переменные</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>переменных</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>ограничение</source>
        <translation>constraint</translation>
    </message>
    <message>
        <source>ограничения</source>
        <translation>constraints</translation>
    </message>
    <message>
        <source>ограничений</source>
        <translation>constraints</translation>
    </message>
    <message>
        <source>Решение — «Пошаговый режим» или «Пакетный режим».</source>
        <translation>To solve it: “Step by step” or “Batch mode”.</translation>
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
<context>
    <name>WorkFile</name>
    <message>
        <source>Сохранённая работа не восстанавливается: ограничение %1 добавлено не в оптимуме</source>
        <translation>The saved work cannot be restored: constraint %1 was added away from an optimum</translation>
    </message>
    <message>
        <source>Сохранённая работа не восстанавливается: файл %1 повреждён</source>
        <translation>The saved work cannot be restored: the file %1 is damaged</translation>
    </message>
</context>
</TS>
