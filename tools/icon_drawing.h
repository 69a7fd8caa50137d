#pragma once

#include <QImage>

// The program's own picture: a feasible polygon with the optimal vertex marked.
QImage DrawAppIcon(int Size);
