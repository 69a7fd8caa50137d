#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <functional>

// Whole files through Qt: problem files and the report. Every failure raises
// the program's error: a message naming the file.

// The largest problem this program takes (50 x 50 with 15-digit numbers)
// is about 60 kB as an LP file; a larger file than this is refused by its
// size before GLPK builds its problem, so a wrong file cannot fill the memory.
constexpr qint64 MaxProblemFileBytes = 1024 * 1024;

// A regular file's bytes; anything else (a folder, a FIFO, a socket, a
// device, a loop of links) is refused by its kind before it is opened, so
// nothing here waits for a writer.
QByteArray ReadWholeFile(const QString& Path);

// Why a problem file cannot be read now, in a few words («файл не найден»,
// «нет доступа»), found without opening it; empty when it can be.
QString UnreadableReason(const QString& Path);

// Writes a temporary file in the same folder and renames it over the path, so
// a failure leaves an existing file as it was (and says so when there was
// one). A failure's message begins with Failure: what was not saved.
void WriteWholeFile(const QString& Path, const QByteArray& Bytes,
                    const QString& Failure = QCoreApplication::translate("FileAccess",
                                                                         "Задача не сохранена"));

// The same for a file written as it is made, never held whole: Write writes
// into File and returns false when a write came short.
void WriteFileAsItGoes(const QString& Path, const std::function<bool(QIODevice& File)>& Write,
                       const QString& Failure);
