// DirListBox: a folder list that can be walked: the folders from the root
// down to the current one, then the folders inside it. Activating a folder
// makes it current. It never changes the process's current folder.
#pragma once

#include <QListWidget>

namespace pelmora {

class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  // Starts at the process's current folder.
  explicit DirListBox(QWidget* parent = nullptr);

  // The current folder: absolute, ending in "/" only at the root.
  QString Path() const { return path_; }
  // Fails with path not found (76) for a folder that can't be read; the list
  // then stays as it was.
  void setPath(const QString& path);

 private:
  void Fill();

  QString path_;
};

}  // namespace pelmora
