#pragma once

#include "history/student_record.h"

#include <QString>

// How a student made a step of «Решаю сам», for the journal and the report:
// «строка — со 2-й попытки; столбец — верно; расчёт — 2 ошибки: строка 1, x4;
// −Z», the cells named in a tableau of n structural variables and m rows.
// Empty for a step the program made.
QString StudentLine(const TStudentRecord& Record, int n, int m);
