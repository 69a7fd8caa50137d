#pragma once

struct TSession;

// Which cells of the matrix and the cost row belong to the program, by the
// column and the counts as they stand: the guard undoes typing there, and the
// grids draw them in the locked shade. While a student types the new values
// of a step («Решаю сам») every cell the step changes is open; before an
// added constraint the structural block of the matrix is not one of them.
bool MatrixCellLocked(const TSession& Session, int ACol);
bool CostCellLocked(const TSession& Session, int ACol);
