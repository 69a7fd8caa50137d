#pragma once

#include "picture/picture_scene.h"

#include <QImage>
#include <QSize>
#include <QString>

// The picture painted into an image of the given size.
QImage PictureImage(const TPictureScene& Scene, const QSize& Size);

// Writes the picture into the file as PNG or SVG, by the file's suffix (in any
// case), at the given size; the file appears whole or is left as it was. Raises
// EProgramError with a message that names the file when it cannot be written.
void SavePicture(const TPictureScene& Scene, const QString& Path, const QSize& Size);

// The file dialog's filter for the picture files.
QString PictureFileFilter();
