/*
 * Keeps each value under a text key in QSettings, with Read and Write as the one way in and out.
 * The Store functions write with little or no checking, so the checks sit in the Stored functions,
 * which replace an unusable value by a default. A new setting needs a key and such a pair.
 */
#include "window/app_settings.h"

#include "window/zoom.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Every key, in one place. The student's are those the program kept its
// first values under, so what a student typed then is read still.
namespace Key {
const QString Zoom = QStringLiteral("view/zoom");
const QString Numbers = QStringLiteral("view/numbers");
const QString Language = QStringLiteral("view/language");
const QString FilesFolder = QStringLiteral("folders/files");
const QString VariantsFolder = QStringLiteral("folders/variants");
const QString Geometry = QStringLiteral("window/geometry");
const QString StudentName = QStringLiteral("student/name");
const QString StudentGroup = QStringLiteral("student/group");
const QString RecentFiles = QStringLiteral("recent/files");
}  // namespace Key

const QString Fractions = QStringLiteral("fractions");
const QString Decimals = QStringLiteral("decimals");

// A key never written gives an invalid QVariant, which converts to 0 or to an empty text, list or
// byte array.
QVariant Read(const QString& Key) {
  return QSettings(SettingsName, SettingsName).value(Key);
}

void Write(const QString& Key, const QVariant& Value) {
  QSettings(SettingsName, SettingsName).setValue(Key, Value);
}

const QString& FolderKey(TFolderKind Kind) {
  return Kind == TFolderKind::Files ? Key::FilesFolder : Key::VariantsFolder;
}

}  // namespace

int StoredZoom() {
  bool IsNumber = false;
  const int Percent = Read(Key::Zoom).toInt(&IsNumber);
  // Steps are counted from MinZoom, so a number between two of them is refused, not rounded.
  const bool Reached =
      IsNumber && Percent >= MinZoom && Percent <= MaxZoom && (Percent - MinZoom) % ZoomStep == 0;
  return Reached ? Percent : MinZoom;
}

void StoreZoom(int Percent) {
  Write(Key::Zoom, Percent);
}

// Anything but the exact word for fractions, a missing value included, means decimals.
TNumberView StoredView() {
  return Read(Key::Numbers).toString() == Fractions ? TNumberView::Fractions
                                                    : TNumberView::Decimals;
}

void StoreView(TNumberView View) {
  Write(Key::Numbers, View == TNumberView::Fractions ? Fractions : Decimals);
}

QString StoredLanguage() {
  const QString Code = Read(Key::Language).toString();
  return Code == QLatin1String("ru") || Code == QLatin1String("en") ? Code : QString();
}

void StoreLanguage(const QString& Code) {
  Write(Key::Language, Code);
}

QString StoredFolder(TFolderKind Kind) {
  const QString Folder = Read(FolderKey(Kind)).toString();
  // A relative path would depend on the current directory, and a kept folder may have been deleted
  // since.
  return QDir::isAbsolutePath(Folder) && QFileInfo(Folder).isDir() ? Folder : QString();
}

void StoreFolder(TFolderKind Kind, const QString& Folder) {
  // Made absolute because StoredFolder refuses relative paths.
  Write(FolderKey(Kind), QFileInfo(Folder).absoluteFilePath());
}

QByteArray StoredGeometry() {
  return Read(Key::Geometry).toByteArray();
}

void StoreGeometry(const QByteArray& Geometry) {
  Write(Key::Geometry, Geometry);
}

TStudentData StoredStudentData() {
  return {Read(Key::StudentName).toString(), Read(Key::StudentGroup).toString()};
}

void StoreStudentData(const TStudentData& Student) {
  Write(Key::StudentName, Student.Name);
  Write(Key::StudentGroup, Student.Group);
}

QStringList StoredRecentFiles() {
  QStringList Files = Read(Key::RecentFiles).toStringList();
  // Drops relative paths only; files that no longer exist stay in the list.
  Files.removeIf([](const QString& File) { return !QDir::isAbsolutePath(File); });
  return Files;
}

void StoreRecentFiles(const QStringList& Files) {
  Write(Key::RecentFiles, Files);
}
