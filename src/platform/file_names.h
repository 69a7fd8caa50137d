#pragma once

#include <QString>

class QWidget;

// A name chosen in a save dialog without a suffix gets the one its filter
// names ("Рисунок SVG (*.svg)" gives ".svg"); a name with a suffix stays.
QString PathWithFilterSuffix(const QString& Path, const QString& SelectedFilter);

// The save dialog: starts in Folder with the suggested name, and gives the
// chosen path with the suffix of the chosen filter (see above), or an empty
// text when it was cancelled. Folder becomes the chosen file's folder; the
// filter chosen goes into ChosenFilter when it is given.
QString AskSavePath(QWidget* Parent, const QString& Caption, QString& Folder, const QString& Name,
                    const QString& Filters, QString* ChosenFilter = nullptr);

// The open dialog: starts in Folder, gives the chosen existing file or an
// empty text when cancelled; Folder becomes the chosen file's folder.
QString AskOpenPath(QWidget* Parent, const QString& Caption, QString& Folder,
                    const QString& Filters);
