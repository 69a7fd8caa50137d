#pragma once

// Z and the basic solution of the run into the label Z and TableBR.
void ShowBasicSolution();

// The whole tableau of the run, NF and NB into the grids.
void ShowTableau();
