#include "window/recent_files.h"

#include "files/file_access.h"
#include "window/app_settings.h"
#include "window/dialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <set>

namespace {

// A file gone since keeps the path it was kept under.
QString CanonicalPath(const QString& Path) {
  const QFileInfo Info(Path);
  const QString Canonical = Info.canonicalFilePath();
  return Canonical.isEmpty() ? QDir::cleanPath(Info.absoluteFilePath()) : Canonical;
}

}  // namespace

QStringList WithRecentFile(const QStringList& Files, const QString& Path) {
  QStringList Recent{CanonicalPath(Path)};
  std::set<QString> Seen{Recent.front()};
  for (const QString& File : Files) {
    if (Recent.size() == MaxRecentFiles) {
      break;
    }
    const QString Canonical = CanonicalPath(File);
    if (Seen.insert(Canonical).second) {
      Recent << Canonical;
    }
  }
  return Recent;
}

void TMainForm::AddRecentFile(const QString& Path) {
  StoreRecentFiles(WithRecentFile(StoredRecentFiles(), Path));
  ShowRecentFiles();
}

void TMainForm::ShowRecentFiles() {
  const QStringList Files = StoredRecentFiles().mid(0, MaxRecentFiles);
  for (int k = 0; k < MaxRecentFiles; ++k) {
    QAction* Item = RecentItems[static_cast<std::size_t>(k)];
    Item->setVisible(k < Files.size());
    if (k >= Files.size()) {
      continue;
    }
    const QString Shown = QDir::toNativeSeparators(Files[k]);
    // Looked up each time the menu opens: a file may have gone, or come back, since.
    const QString Reason = UnreadableReason(Files[k]);
    //: A missing file's tip: its path, then why it does not open.
    const QString Tip = Reason.isEmpty() ? Shown : tr("%1: %2").arg(Shown, Reason);
    Item->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(
        QString(Shown).replace(QLatin1Char('&'), QStringLiteral("&&"))));
    Item->setData(Files[k]);
    Item->setEnabled(Reason.isEmpty());
    Item->setToolTip(Tip);
    Item->setStatusTip(Tip);
  }
  RecentMenu->menuAction()->setEnabled(!Files.isEmpty());
}

void TMainForm::ClearRecentClick(QObject*) {
  StoreRecentFiles({});
  ShowRecentFiles();
  Hint->setText(tr("Список недавних файлов очищен."));
}
