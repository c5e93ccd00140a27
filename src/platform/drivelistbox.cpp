/*
 * Offers the mounted roots as sorted combo box entries and reports a change of the current one
 * through Change.
 */
#include "platform/drivelistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStringList>

namespace pelmora {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && QFileInfo(volume.rootPath()).isDir() && !roots.contains(volume.rootPath()))
      roots << volume.rootPath();
  roots.sort();
  addItems(roots);
  setDrive(RootOf(QDir::currentPath()));
  // Connected last, so that filling the list and choosing the first drive emit no Change.
  connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::Change);
}

void DriveListBox::setDrive(const QString& root) {
  // Added at the end, outside the sorted order.
  if (findText(root) < 0) addItem(root);
  setCurrentIndex(findText(root));
}

QString DriveListBox::RootOf(const QString& folder) {
  const QStorageInfo volume(folder);
  return volume.isValid() ? volume.rootPath() : QStringLiteral("/");
}

}  // namespace pelmora
