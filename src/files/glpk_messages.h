#pragma once

#include <QString>

// GLPK's reason for refusing a file, in the program's words (Russian unless
// translated); the names GLPK quotes are kept. A reason this table does not
// know is kept in GLPK's English after a lead-in.
QString RussianReason(const QString& GlpkReason);
