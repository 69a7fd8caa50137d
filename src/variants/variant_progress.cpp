#include "variants/variant_progress.h"

#include "variants/variant_batch.h"
#include "variants/variant_texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace {

// How often a long search lets the dialog show, draw and hear the button.
constexpr int EventsEveryMs = 50;

}  // namespace

std::optional<std::vector<TVariant>> MakeVariantsShowingProgress(QWidget* Parent,
                                                                 const TVariantSettings& Settings,
                                                                 int First, int Count) {
  QProgressDialog Progress(TVariantTexts::tr("Варианты составляются…"),
                           TVariantTexts::tr("Отменить"), 0, Count, Parent);
  Progress.setWindowTitle(TVariantTexts::tr("Варианты"));
  Progress.setWindowModality(Qt::ApplicationModal);
  Progress.setMinimumDuration(500);
  Progress.setAutoClose(false);
  Progress.setAutoReset(false);
  QElapsedTimer SinceEvents;
  SinceEvents.start();
  return MakeVariants(Settings, First, Count, [&](int Done) {
    if (Done != Progress.value()) {
      // A modal dialog handles the events itself when its value changes.
      Progress.setValue(Done);
      SinceEvents.restart();
    } else if (SinceEvents.elapsed() >= EventsEveryMs) {
      QCoreApplication::processEvents();
      SinceEvents.restart();
    }
    return !Progress.wasCanceled();
  });
}
