#pragma once

#include <QString>
#include <QtGlobal>

class QFileDialog;

// Qt's own file dialog (the one shown where the desktop offers none) in the
// window's language whatever the user's locale: its Russian catalogue lacks
// the names of the size and type columns' texts, so a folder's type, a size
// and a date are written here; and each column is as wide as its texts once
// the folder is read. A native dialog is left as the desktop makes it.
void PrepareFileDialog(QFileDialog& Dialog);

// A file's size as the size column writes it: "1 байт", "3 байта", "12 байт",
// from 1024 on "2,0 кБ", "4,8 МБ" in the default locale.
QString FileSizeText(qint64 Bytes);
