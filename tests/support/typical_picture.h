#pragma once

#include "picture/picture_model.h"

// The typical problem: minimise x1 + x2 with x1 + 2 x2 >= 4 and 3 x1 + x2 >= 6.
// Its dual simplex path, worked by hand: the slack basis gives (0, 0); the row
// with the smaller right-hand side, -6, leaves and x1 enters (ratios 1/3 < 1),
// giving (2, 0); then row 1, at 2 - 4 = -2, leaves and x2 enters, giving
// (8/5, 6/5) with Z = 14/5, the optimum.
TPictureModel TypicalPicture();

// The same after x1 <= 1 is added at the optimum: it cuts (8/5, 6/5) off and
// one step leads along 3 x1 + x2 = 6 to (1, 3) with Z = 4, the new optimum.
TPictureModel TypicalPictureWithAddedRow();
