#pragma once

#include <QString>
#include <QStringList>

// Файл → «Недавние файлы»: the problem files opened or saved last.
constexpr int MaxRecentFiles = 8;

// Files with Path at their head: each file once, told by its canonical path
// (a link or "a/../b" is the file it names), at most MaxRecentFiles of them.
QStringList WithRecentFile(const QStringList& Files, const QString& Path);
