// The container application's main window: hosts one Pelmora control, with
// a toolbar for its methods and a status line for FindError and its events.
#pragma once

#include <QMainWindow>

class QComboBox;
class QLabel;

namespace pelmora {

class Pelmora;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  Pelmora& Control() const { return *control_; }
  // Sets the database, the record source and the record-set type, then Refresh.
  void OpenDatabase(const QString& path, const QString& recordSource);
  QString LastEvent() const { return lastEvent_; }

 private:
  void BuildActions();
  void RelayEvents();
  void ChooseDatabase();
  void ShowStatus();
  void Call(const QString& name, void (Pelmora::*method)());

  Pelmora* control_ = nullptr;
  QComboBox* typeChooser_ = nullptr;
  QLabel* status_ = nullptr;
  QString lastEvent_;
};

}  // namespace pelmora
