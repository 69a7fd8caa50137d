#pragma once

#include <QIcon>

// The program's own picture, drawn once when the program was built (tools/write_icon)
// and kept in its resources: a feasible polygon with the optimal vertex marked.
// Each size is read from the resources when something first asks for it; the
// window system is offered the small sizes only.
QIcon AppIcon();
