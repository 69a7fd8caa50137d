#pragma once

// Z and the basic solution of the current state into the label Z and TableBR.
void ShowBasicSolution();

// The whole tableau, NF and NB into the grids.
void ShowTableau();
