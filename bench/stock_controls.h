#pragma once

#include <QString>

class QWidget;

// A yardstick for the start: a window of Qt's own controls in place of each
// of the program's (group boxes, labels, buttons, radio buttons, table views
// over a standard item model, the menu bar's titles) with the same texts,
// fonts, colours, places and visibility. Its start is what the controls cost
// before any of the program's own code runs.
//
// The description is written from the program's window by one process and
// read by another, so that the yardstick's process has made nothing before.
bool WriteControls(const QWidget& Window, const QString& Path);
bool BuildStockControls(QWidget& Window, const QString& Path);
