#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Texts with numbers of the run in labels such as the status line follow the
// view (decimals or fractions, the decimal separator): ShowInView writes Text
// into the label now, and when the view changes while the label still shows
// it, Again gives it in the new view.
void ShowInView(QLabel* Label, const QString& Text, std::function<QString()> Again);

// Writes every such text of the window's labels again, in the current view.
void ShowViewTextsAgain(QWidget* Window);
