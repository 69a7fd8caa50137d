#pragma once

#include "picture/picture_model.h"

class TMainForm;

// The picture of what the window shows: during and after a run the run's
// problem with its added constraints and the basic solutions the ticks have
// shown so far, in order; before a run the rows entered so far. Empty when
// the problem is not in two variables or a cell of the entry does not read.
TPictureModel PictureModel(const TMainForm& Form);
