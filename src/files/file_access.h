#pragma once

#include <QByteArray>
#include <QString>

// Whole files through Qt: problem files and the report. Every failure raises
// the program's error: a Russian message naming the file.

// No problem file of this program comes near this size; a larger file is
// refused before it is read, so a wrong file cannot fill the memory.
constexpr qint64 MaxProblemFileBytes = 16 * 1024 * 1024;

QByteArray ReadWholeFile(const QString& Path);

// Writes a temporary file in the same folder and renames it over the path, so
// a failure leaves an existing file as it was. A failure's message begins
// with Failure: what was not saved.
void WriteWholeFile(const QString& Path, const QByteArray& Bytes,
                    const QString& Failure = QStringLiteral("Задача не сохранена"));
