#pragma once

#include <string>

// GLPK reads and writes numbers through the C library, whose numeric locale the
// toolkit sets to the user's at start: where the separator is a comma, "0.1" in a
// problem file would not be read as a number. Holds the C numeric locale while it
// lives and puts the previous one back.
class TCNumberLocale {
 public:
  TCNumberLocale();
  ~TCNumberLocale();
  TCNumberLocale(const TCNumberLocale&) = delete;
  TCNumberLocale& operator=(const TCNumberLocale&) = delete;

 private:
  std::string FSaved;
};
