/*
 * Loads the font list on a second thread, joined at destruction.
 */
#include "window/font_warm_up.h"

#include <QFontDatabase>

TFontWarmUp::TFontWarmUp() : FThread(QThread::create([] { QFontDatabase::families(); })) {
  FThread->start();
}

TFontWarmUp::~TFontWarmUp() {
  FThread->wait();
}
