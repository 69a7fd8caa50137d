#pragma once

#include <QString>

// A name chosen in a save dialog without a suffix gets the one its filter
// names ("Рисунок SVG (*.svg)" gives ".svg"); a name with a suffix stays.
QString PathWithFilterSuffix(const QString& Path, const QString& SelectedFilter);
