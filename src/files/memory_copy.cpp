/*
 * Copies bytes into an anonymous in-memory file and publishes its /proc/self/fd path as the name,
 * which depends on the descriptor staying open.
 */
#include "files/memory_copy.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

TMemoryCopy::~TMemoryCopy() {
  if (FDescriptor >= 0) {
    close(FDescriptor);
  }
}

bool TMemoryCopy::Hold(const QByteArray& Bytes) {
  FDescriptor = memfd_create("dualsimplex-problem", MFD_CLOEXEC);
  if (FDescriptor < 0) {
    return false;
  }
  const char* Next = Bytes.constData();
  qsizetype Left = Bytes.size();
  while (Left > 0) {
    const ssize_t Written = write(FDescriptor, Next, static_cast<std::size_t>(Left));
    if (Written < 0 && errno == EINTR) {
      continue;
    }
    // Giving up here leaves the name unset; the descriptor is still closed by the destructor.
    if (Written <= 0) {
      return false;
    }
    Next += Written;
    Left -= Written;
  }
  // The system's own name of the open file: opening it opens the file anew.
  FName = "/proc/self/fd/" + std::to_string(FDescriptor);
  return true;
}
