#pragma once

// Z and the basic solution of the run into the label Z and TableBR.
void ShowBasicSolution();

// The basic solution that the last tick showed, written again in the current
// view; nothing when no tick of the run has shown one.
void ShowBasicSolutionAgain();

// The whole tableau of the run, NF and NB into the grids.
void ShowTableau();
