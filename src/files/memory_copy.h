#pragma once

#include <QByteArray>

#include <string>

// Bytes that GLPK is to read, under a name that its reader opens, and kept in
// memory rather than on a disk: an anonymous file of the system's, which goes
// when it is closed or when the program ends in any way. So a signal while a
// file loads leaves nothing behind, a full temporary folder refuses nothing,
// and no name from outside decides what GLPK opens or how (it unpacks a name
// ending in ".gz", for one). Each opening of the name reads from the start.
class TMemoryCopy {
 public:
  TMemoryCopy() = default;
  ~TMemoryCopy();
  TMemoryCopy(const TMemoryCopy&) = delete;
  TMemoryCopy& operator=(const TMemoryCopy&) = delete;

  // False when the system gives no room for the copy.
  bool Hold(const QByteArray& Bytes);
  const std::string& Name() const { return FName; }

 private:
  int FDescriptor = -1;
  std::string FName;
};
