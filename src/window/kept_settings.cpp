#include "window/app_settings.h"
#include "window/dialog.h"

#include <QAction>
#include <QLabel>
#include <QSignalBlocker>

// The window's side of what is kept between starts: read back at start,
// stored as the user chooses it in the menu. A zoom or a view that the
// program sets on its own is not the user's choice and is not stored.

void TMainForm::RestoreSettings() {
  FSession.View = StoredView();
  {
    const QSignalBlocker Quiet(ActFractions);
    ActFractions->setChecked(FSession.View == TNumberView::Fractions);
  }
  const QString Language = StoredLanguage();
  ActRussian->setChecked(Language == QLatin1String("ru"));
  ActEnglish->setChecked(Language == QLatin1String("en"));
  FSession.StudentData = StoredStudentData();
  FVariants.Folder = StoredFolder(TFolderKind::Variants);
  // A place on no screen now is moved onto one; a geometry that does not read is ignored.
  FPlaced = restoreGeometry(StoredGeometry());
  ShowRecentFiles();
}

void TMainForm::ChooseZoom(int Percent) {
  SetZoom(Percent);
  StoreZoom(FZoom);
}

void TMainForm::ChooseFractions(bool Fractions) {
  ShowFractions(Fractions);
  StoreView(FSession.View);
}

void TMainForm::ChooseLanguage(const QString& Code) {
  StoreLanguage(Code);
  const QAction* Chosen = Code == QLatin1String("en") ? ActEnglish : ActRussian;
  Hint->setText(tr("Язык «%1» вступит в силу при следующем запуске программы.")
                    .arg(Chosen->text().remove(QLatin1Char('&'))));
}
