#pragma once

class TMainForm;

// What the first press of "Добавить ограничение" does: shows the group in
// which the constraint is typed, with a cell for each structural variable.
void OpenAddedConstraint(TMainForm& Form);
