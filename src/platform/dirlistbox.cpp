/*
 * Shows a folder's ancestors and subfolders as an indented list. setPath checks the folder, stores
 * its cleaned absolute path in path_ and has Fill rebuild every row from that path. Activating a
 * row feeds its stored path back into setPath, with a failure shown in a box.
 */
#include "platform/dirlistbox.h"

#include "platform/failure.h"
#include "platform/messagebox.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kPathNotFound = 76;

}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  setPath(QDir::currentPath());
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Copied out first: setPath ends in clear(), which deletes the item.
    const QString target = item->data(kPathRole).toString();
    RunGuarded([this, target] { setPath(target); });
  });
}

void DirListBox::setPath(const QString& path) {
  const QFileInfo folder(path);
  // Checked before path_ or the list changes, so a failure leaves both as they were.
  if (path.isEmpty() || !folder.isDir() || !QDir(path).isReadable()) throw Failure(kPathNotFound, QStringLiteral("Path not found"));
  path_ = QDir::cleanPath(folder.absoluteFilePath());
  Fill();
}

void DirListBox::Fill() {
  clear();
  QStringList chain;
  QDir up(path_);
  chain.prepend(up.absolutePath());
  while (!up.isRoot() && up.cdUp()) chain.prepend(up.absolutePath());
  int depth = 0;
  // For /usr/lib the rows are "/", "usr" after two spaces and "lib" after four; its subfolders
  // follow after six.
  for (const QString& folder : chain) {
    const QString name = QDir(folder).isRoot() ? folder : QDir(folder).dirName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(kPathRole, folder);
    if (folder == path_) setCurrentItem(item);
    ++depth;
  }
  const QDir here(path_);
  for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(kPathRole, here.absoluteFilePath(name));
  }
}

}  // namespace pelmora
