// Chooses a database file and one of its tables or views.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace pelmora {

class OpenDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts at the file and the record source that are open.
  OpenDialog(const QString& path, const QString& recordSource, QWidget* parent = nullptr);

  QString DatabasePath() const;
  QString RecordSource() const;

 private:
  void Browse();
  void ListSources();

  QLineEdit* path_ = nullptr;
  QComboBox* source_ = nullptr;
  QString listedPath_;
};

}  // namespace pelmora
