#pragma once

#include "method/rational_text.h"
#include "report/lab_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program keeps between starts, in the platform's own place for
// settings (QSettings). Each Stored… gives the value as it was kept, or its
// default when none was kept or the one kept does not read as it should (a
// hand-edited file, an older or newer program): nothing here fails.

// The name QSettings files the values under, as organisation and program:
// the same file whatever the program's binary is called.
inline constexpr char SettingsName[] = "dualsimplex";

// Вид → Крупнее / Мельче: a zoom the menu reaches (window/zoom.h); else 100.
int StoredZoom();
void StoreZoom(int Percent);

// Вид → Дроби.
TNumberView StoredView();
void StoreView(TNumberView View);

// Вид → Язык: "ru", "en", or empty when the user never chose one.
QString StoredLanguage();
void StoreLanguage(const QString& Code);

// Where the dialogs open: problem files and reports share the student's
// folder; the variants for a class go to a folder of their own. An existing
// folder, or empty.
enum class TFolderKind { Files, Variants };
QString StoredFolder(TFolderKind Kind);
void StoreFolder(TFolderKind Kind, const QString& Folder);

// The window's place and size as QWidget::saveGeometry gives them.
QByteArray StoredGeometry();
void StoreGeometry(const QByteArray& Geometry);

// Whom the report names.
TStudentData StoredStudentData();
void StoreStudentData(const TStudentData& Student);

// Файл → Недавние файлы, most recent first: absolute paths only.
QStringList StoredRecentFiles();
void StoreRecentFiles(const QStringList& Files);
