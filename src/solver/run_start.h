#pragma once

// Checks the entered problem and loads it into the problem state (or, after an
// added constraint, only switches the buttons); starts the timer as its last
// action when no check failed.
void StartSolving();
