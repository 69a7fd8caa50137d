#pragma once

#include <QRect>

class QWidget;

// The window's zoom: its design size at 100 %, up to twice that.
constexpr int MinZoom = 100;
constexpr int MaxZoom = 200;
constexpr int ZoomStep = 25;

// A length of the design at Percent, rounded to the nearest pixel.
int Scaled(int Length, int Percent);

// A rectangle of the design at Percent. Its edges are scaled, not its size,
// so that controls that touch or line up at 100 % still do.
QRect ScaledRect(const QRect& Design, int Percent);

// Gives the control's font the character height Height (of the design) at Percent.
void ScaleFont(QWidget* Control, int Height, int Percent);
