#pragma once

#include "window/shown_state.h"

class TMainForm;

// The problem as the entry grids hold it, with the counts and the signs
// that the problem state keeps for it.
TEntryTexts EntryTextsOf(const TMainForm& Form);

// Puts those texts and counts back into the grids; every other field of the
// problem state is the caller's to write.
void ShowEntryTexts(TMainForm& Form, const TEntryTexts& Entry);
