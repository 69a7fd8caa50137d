/*
 * Rewrites the size, folder type and date texts of Qt's file dialog through a proxy over its file
 * system model. PrepareFileDialog installs the proxy and refits the columns after each folder
 * load. Other roles and columns pass through unchanged.
 */
#include "platform/file_dialog_texts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The columns of the dialog's file system model: name, size, type, date.
enum TColumn { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

class TFileColumnTexts : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& Index, int Role) const override {
    const auto* Files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (Role != Qt::DisplayRole || !Files) {
      return QIdentityProxyModel::data(Index, Role);
    }
    // The file system model knows only its own indexes, so the proxy's index is mapped before
    // isDir, size or lastModified is asked.
    const QModelIndex Source = mapToSource(Index);
    const bool Folder = Files->isDir(Source);
    switch (Index.column()) {
      case SizeColumn:
        return Folder ? QVariant() : QVariant(FileSizeText(Files->size(Source)));
      case TypeColumn:
        return Folder ? QVariant(QFileDialog::tr("Folder"))
                      : QIdentityProxyModel::data(Index, Role);
      case DateColumn:
        return QLocale().toString(Files->lastModified(Source), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(Index, Role);
    }
  }
};

}  // namespace

QString FileSizeText(qint64 Bytes) {
  if (Bytes >= 1024) {
    return QLocale().formattedDataSize(Bytes, 1, QLocale::DataSizeTraditionalFormat);
  }
  // The form "байта" follows a last digit of 2 to 4, except after 12 to 14: 22 gives "22 байта",
  // 13 and 112 give "байт".
  const qint64 Last = Bytes % 10;
  const qint64 LastTwo = Bytes % 100;
  const bool Few = Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14);
  return Few ? QCoreApplication::translate("FileDialog", "%1 байта").arg(Bytes)
             : QCoreApplication::translate("FileDialog", "%1 байт").arg(Bytes);
}

void PrepareFileDialog(QFileDialog& Dialog) {
  auto* Files = Dialog.findChild<QFileSystemModel*>();
  auto* Details = Dialog.findChild<QTreeView*>();
  // Without Qt's own model and tree view there is nothing to adapt.
  if (!Files || !Details) {
    return;
  }
  Dialog.setProxyModel(new TFileColumnTexts(&Dialog));
  // With Details as context the connection ends when the tree is destroyed, so the lambda never
  // uses a dead view.
  QObject::connect(Files, &QFileSystemModel::directoryLoaded, Details,
                   [Details] { Details->header()->resizeSections(QHeaderView::ResizeToContents); });
}
