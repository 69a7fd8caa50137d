#pragma once

#include <QString>

class QWidget;

// «Справка → Как пользоваться»: a short guide in a window of its own, owned by Parent.
QWidget* NewHelpWindow(QWidget* Parent);

// «Справка → О программе».
QString AboutText();
