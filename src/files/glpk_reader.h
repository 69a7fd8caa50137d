#pragma once

#include "files/file_format.h"

#include <QByteArray>
#include <QString>

#include <glpk.h>

#include <memory>

struct TGlpkDelete {
  void operator()(glp_prob* Lp) const { glp_delete_prob(Lp); }
};
using TGlpkProblem = std::unique_ptr<glp_prob, TGlpkDelete>;

// The problem GLPK's reader makes of a file's text (MPS: the free format, then
// the fixed one), read from a copy in memory (TMemoryCopy). A text that GLPK
// refuses raises the program's error naming the file (Path) with GLPK's line
// number and its reason in Russian.
TGlpkProblem ReadWithGlpk(const QByteArray& Text, TFileFormat Format, const QString& Path);
