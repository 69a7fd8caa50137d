#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Texts with numbers of the run in labels such as the status line follow the
// view (decimals or fractions): written through ShowInView, each is written
// again when the view changes, unless the label has been given another text since.
void ShowInView(QLabel* Label, std::function<QString()> Text);

// Writes every such text of the window's labels again, in the current view.
void ShowViewTextsAgain(QWidget* Window);
