<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <source>Ограничения %1 кнопка «Добавить ограничение» предложит по одному после оптимумов.</source>
        <translation>The “Add constraint” button will offer the constraints %1 one at a time, after optima.</translation>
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
</TS>
