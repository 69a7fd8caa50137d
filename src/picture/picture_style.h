#pragma once

#include <QColor>

// The colours of the picture, one meaning each; tests look for them in the pixels.
inline const QColor PictureBackground(255, 255, 255);
inline const QColor GridColour(225, 225, 225);
inline const QColor AxisColour(0, 0, 0);
inline const QColor RegionFill(0, 0, 128, 50);
inline const QColor RowLineColour(0, 0, 160);
inline const QColor AddedLineColour(0, 140, 0);
inline const QColor LevelLineColour(200, 0, 0);
inline const QColor PathColour(230, 110, 0);
inline const QColor PathTextColour(150, 70, 0);
inline const QColor OptimumColour(220, 0, 0);
