#pragma once

#include <QThread>

#include <memory>

// Reads the system's list of fonts on a thread of its own while the window's
// controls are being made: the first caption that needs a font then finds the
// list read, or waits only for the rest of it. Waits for the thread when it goes.
class TFontWarmUp {
 public:
  TFontWarmUp();
  ~TFontWarmUp();
  TFontWarmUp(const TFontWarmUp&) = delete;
  TFontWarmUp& operator=(const TFontWarmUp&) = delete;

 private:
  std::unique_ptr<QThread> FThread;
};
