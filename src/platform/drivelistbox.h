// DriveListBox: the roots of the mounted file systems, one of them current.
#pragma once

#include <QComboBox>

namespace pelmora {

class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  // Lists the mounted roots; the one holding the process's current folder is current.
  explicit DriveListBox(QWidget* parent = nullptr);

  QString Drive() const { return currentText(); }
  // Makes a root current, adding it to the list when it isn't there.
  void setDrive(const QString& root);

  // The root of the file system that holds a folder.
  static QString RootOf(const QString& folder);

 signals:
  // The current drive changed.
  void Change();
};

}  // namespace pelmora
