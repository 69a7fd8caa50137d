/*
 * Both commands follow one path: ask for a choice, remember it, make the variants under a progress
 * display, then use them. The group command writes them to a folder, the other enters a single
 * problem into the window. Cancelling the dialog changes nothing, while cancelling the making
 * keeps the new choice but writes or opens nothing.
 */
#include "variants/variant_files.h"
#include "variants/variant_progress.h"
#include "variants/variant_texts.h"
#include "variants/variants_dialog.h"
#include "window/app_settings.h"
#include "window/dialog.h"
#include "window/file_entry.h"

#include <QDir>
#include <QLabel>

// Файл → «Варианты для группы…» and «Открыть вариант…»: the dialog of the
// settings, the variants made with progress, then the files or the window.

namespace {

// The dialog's choice, or nothing when it was cancelled.
std::optional<TVariantChoice> AskVariants(TVariantsDialog::TPurpose Purpose,
                                          const TVariantChoice& Last, QWidget* Parent) {
  TVariantsDialog Dialog(Purpose, Last, Parent);
  if (Dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return Dialog.Choice();
}

}  // namespace

void TMainForm::VariantsClick(QObject*) {
  const std::optional<TVariantChoice> Choice =
      AskVariants(TVariantsDialog::TPurpose::Group, FVariants, this);
  if (!Choice) {
    return;
  }
  // Stored before the making starts, so the next dialog of either command begins with these
  // settings even if the making is cancelled.
  FVariants = *Choice;
  const std::optional<std::vector<TVariant>> Variants =
      MakeVariantsShowingProgress(this, Choice->Settings, Choice->First, Choice->Count);
  if (!Variants) {
    Hint->setText(tr("Составление вариантов отменено: ничего не записано."));
    return;
  }
  WriteVariantFiles(Choice->Folder, *Variants, Choice->Settings);
  StoreFolder(TFolderKind::Variants, Choice->Folder);
  // The last arg() fills %3 to %5 in one pass, so a folder name that itself contains "%4" is not
  // taken for a marker.
  Hint->setText(tr("Варианты %1–%2 записаны в папку «%3»: задания %4, ответы %5 и файл задачи "
                   "каждого варианта.")
                    .arg(Variants->front().Number)
                    .arg(Variants->back().Number)
                    .arg(QDir::toNativeSeparators(Choice->Folder), TasksFileName, AnswersFileName));
}

void TMainForm::OpenVariantClick(QObject*) {
  const std::optional<TVariantChoice> Choice =
      AskVariants(TVariantsDialog::TPurpose::OneVariant, FVariants, this);
  if (!Choice) {
    return;
  }
  FVariants = *Choice;
  // A count of 1 from the chosen number: front() below is that variant.
  const std::optional<std::vector<TVariant>> Variants =
      MakeVariantsShowingProgress(this, Choice->Settings, Choice->Number, 1);
  if (!Variants) {
    Hint->setText(tr("Вариант не открыт: составление отменено."));
    return;
  }
  EnterProblemFile(*this, VariantProblemFile(Variants->front()));
  Hint->setText(tr("Открыт %1 (%2): нажмите «Пошаговый режим» или «Пакетный режим».")
                    .arg(VariantTitle(Choice->Number).toLower(), SettingsText(Choice->Settings)));
}
