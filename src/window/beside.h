#pragma once

class QWidget;

// Moves a window of its own to the right of the main one where the screen
// has room, else as far right as it goes, its top with the main window's.
void PlaceBeside(const QWidget& Main, QWidget& Window);
