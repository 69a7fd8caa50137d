#pragma once

#include <QString>

// GLPK's reason for refusing a file, in Russian words; the names GLPK quotes
// are kept. A reason this table does not know is kept in English after a
// Russian lead-in.
QString RussianReason(const QString& GlpkReason);
