<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
</TS>
