#pragma once

#include "files/problem_file.h"
#include "method/variant_settings.h"
#include "method/variant_solution.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The files of the variants: a problem file per variant, the tasks and the answer key.

// "variant-7.lp".
QString VariantFileName(int Number);

// The variant's LP file as Файл → Сохранить writes it: the rows r1 … rm, the
// added row of the second part as dop1, the integer marks.
QByteArray VariantFileText(const TVariant& Variant);

// The variant as opening its file gives it: the rows, the added row to
// offer at the first optimum, the integer marks.
TProblemFile VariantProblemFile(const TVariant& Variant);

// The problem files, tasks.pdf and answers.pdf in Folder, which is made when
// it does not exist. Everything is made before the first file is written; an
// existing file of the same name is replaced. Raises the program's error
// naming the file that could not be written.
void WriteVariantFiles(const QString& Folder, const std::vector<TVariant>& Variants,
                       const TVariantSettings& Settings);

// The names of the two documents in the folder.
extern const QString TasksFileName;
extern const QString AnswersFileName;
