#pragma once

// Which cells of the matrix and the cost row belong to the program, by the
// column and the counts as they stand: the guard undoes typing there, and the
// grids draw them in the locked shade.
bool MatrixCellLocked(int ACol);
bool CostCellLocked(int ACol);
